// Saves of files shared between users keep each file's owner, group and mode: where the new
// file could not be given them, the file is rewritten in place instead of replaced. The backup
// of the old bytes such a save keeps is the saver's own file and opens the old bytes to no one
// the file does not: beside the file it has the file's group, or else it goes to the saver's
// own folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Backups.h"
#include "tests/support/Environment.h"
#include "tests/support/FileFaults.h"
#include "tests/support/OtherUsers.h"
#include "tests/support/SavedFiles.h"

namespace {

using testing_support::AsOrdinaryUser;
using testing_support::AsUser;
using testing_support::Bytes;
using testing_support::EntriesIn;
using testing_support::kBodyTrue;
using testing_support::kFamily;
using testing_support::kNobody;
using testing_support::kParent;
using testing_support::kStranger;
using testing_support::kTeacher;
using testing_support::Pattern;
using testing_support::ReadBytes;
using testing_support::SaveBytes;
using testing_support::StatOf;
using testing_support::TempDir;
using testing_support::WriteBytes;

// A folder several users may write, not sticky, holding a document of the parent's.
class SharedFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::chmod(dir_.Path().c_str(), 0777), 0);
        WriteBytes(path_, {9, 9, 9});
    }

    void GiveTo(uid_t owner, gid_t group, mode_t mode) {
        ASSERT_EQ(::chown(path_.c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(path_.c_str(), mode), 0);
    }

    void ExpectOwnedBy(uid_t owner, gid_t group, mode_t mode) {
        const struct stat info = StatOf(path_);
        EXPECT_EQ(info.st_uid, owner);
        EXPECT_EQ(info.st_gid, group);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(EntriesIn(dir_.Path()), 1);
    }

    // Saves `content` over the document as `uid` with the primary group `gid` and the further
    // `groups`, on a disk that goes bad a little into the document's new bytes: the save fails
    // with its backup left. Then `check` runs as the saver; true when it held.
    int FailedSave(uid_t uid, gid_t gid, const std::vector<gid_t>& groups, const Bytes& content,
                   const std::function<bool()>& check) {
        return AsUser(uid, gid, groups, [&] {
            {
                testing_support::InstalledFileCalls<testing_support::DiskFailsAfter> calls(
                    ReadBytes(path_).size() + 10);
                if (SaveBytes(path_, content)) return false;
            }
            return check();
        });
    }

    TempDir dir_;
    std::string path_ = dir_.File("plan.ocn");
    std::string backup_ = path_ + ".poprzedni";
    // The savers' own folder for backups, elsewhere.
    TempDir state_;
    testing_support::OwnBackupFolderIn ownFolder_{state_.Path()};
    std::filesystem::path own_ = state_.Path() / "quirvale";
};

TEST_F(SharedFolderTest, AnotherUsersDocumentAnyoneMayWriteKeepsItsOwner) {
    SKIP_UNLESS_ROOT();
    GiveTo(kParent, kParent, 0666);
    const ino_t inode = StatOf(path_).st_ino;
    const int status = AsOrdinaryUser([&] { return SaveBytes(path_, {7}); });
    SKIP_IF_NO_OTHER_USER(status);
    EXPECT_EQ(status, kBodyTrue);
    EXPECT_EQ(ReadBytes(path_), (Bytes{7}));
    EXPECT_EQ(StatOf(path_).st_ino, inode);
    ExpectOwnedBy(kParent, kParent, 0666);
    // Its owner still writes it as before.
    EXPECT_EQ(AsUser(kParent, kParent, {}, [&] { return SaveBytes(path_, {1, 2}); }), kBodyTrue);
    EXPECT_EQ(ReadBytes(path_), (Bytes{1, 2}));
    ExpectOwnedBy(kParent, kParent, 0666);
}

TEST_F(SharedFolderTest, AGroupsDocumentKeepsItsOwnerAndGroupWhenAnotherMemberSavesIt) {
    SKIP_UNLESS_ROOT();
    GiveTo(kParent, kFamily, 0664);
    const int status = AsUser(kTeacher, kTeacher, {kFamily}, [&] { return SaveBytes(path_, {7}); });
    SKIP_IF_NO_OTHER_USER(status);
    EXPECT_EQ(status, kBodyTrue);
    EXPECT_EQ(ReadBytes(path_), (Bytes{7}));
    ExpectOwnedBy(kParent, kFamily, 0664);
    EXPECT_EQ(AsUser(kParent, kParent, {kFamily}, [&] { return SaveBytes(path_, {8}); }),
              kBodyTrue);
    EXPECT_EQ(ReadBytes(path_), (Bytes{8}));
    ExpectOwnedBy(kParent, kFamily, 0664);
}

TEST_F(SharedFolderTest, TheUsersOwnDocumentOfAGroupTheUserIsNotInKeepsTheGroup) {
    SKIP_UNLESS_ROOT();
    // The group's members may read it; the saver's own group may not.
    GiveTo(kNobody, kFamily, 0640);
    const int status = AsOrdinaryUser([&] { return SaveBytes(path_, {7}); });
    SKIP_IF_NO_OTHER_USER(status);
    EXPECT_EQ(status, kBodyTrue);
    EXPECT_EQ(ReadBytes(path_), (Bytes{7}));
    ExpectOwnedBy(kNobody, kFamily, 0640);
}

TEST_F(SharedFolderTest, RootKeepsTheOwnerAndGroupOfTheFileItReplaces) {
    SKIP_UNLESS_ROOT();
    GiveTo(kParent, kFamily, 0664);
    EXPECT_TRUE(SaveBytes(path_, {3}));
    EXPECT_EQ(ReadBytes(path_), (Bytes{3}));
    ExpectOwnedBy(kParent, kFamily, 0664);
}

TEST_F(SharedFolderTest, AnotherUsersDocumentInAStickyFolderIsRewrittenInPlace) {
    SKIP_UNLESS_ROOT();
    ASSERT_EQ(::chmod(dir_.Path().c_str(), 01777), 0);  // as /tmp
    GiveTo(0, 0, 0666);
    const ino_t inode = StatOf(path_).st_ino;
    const int status = AsOrdinaryUser([&] { return SaveBytes(path_, {7}); });
    SKIP_IF_NO_OTHER_USER(status);
    EXPECT_EQ(status, kBodyTrue);
    EXPECT_EQ(ReadBytes(path_), (Bytes{7}));
    EXPECT_EQ(StatOf(path_).st_ino, inode);
    ExpectOwnedBy(0, 0, 0666);
}

TEST_F(SharedFolderTest, AGroupsDocumentsBackupBesideItHasTheGroupAndNoWiderMode) {
    SKIP_UNLESS_ROOT();
    // A folder of the group's, which the teacher may write as one of it.
    ASSERT_EQ(::chown(dir_.Path().c_str(), kParent, kFamily), 0);
    ASSERT_EQ(::chmod(dir_.Path().c_str(), 0770), 0);
    const Bytes old = Pattern(3000, 1);
    WriteBytes(path_, old);
    GiveTo(kParent, kFamily, 0660);
    const int status = FailedSave(kTeacher, kTeacher, {kFamily}, Pattern(9000, 2), [&] {
        return platform::BackupsOf(path_) == std::vector<std::string>{backup_};
    });
    SKIP_IF_NO_OTHER_USER(status);
    EXPECT_EQ(status, kBodyTrue);
    const struct stat backup = StatOf(backup_);
    EXPECT_EQ(backup.st_uid, kTeacher);
    // Not the teacher's own group, which the old bytes are not for.
    EXPECT_EQ(backup.st_gid, kFamily);
    EXPECT_EQ(backup.st_mode & 07777, 0660u);
    EXPECT_TRUE(ReadBytes(backup_) == old);
    EXPECT_FALSE(std::filesystem::exists(own_));
    // The next whole save takes it away.
    EXPECT_EQ(AsUser(kTeacher, kTeacher, {kFamily}, [&] { return SaveBytes(path_, {7}); }),
              kBodyTrue);
    ExpectOwnedBy(kParent, kFamily, 0660);
}

TEST_F(SharedFolderTest, ABackupThatCannotHaveTheDocumentsGroupIsKeptInTheSaversOwnFolder) {
    SKIP_UNLESS_ROOT();
    // The user's own document of a group the user is not in: beside it, a backup would have
    // the user's group, which may not read the document.
    const Bytes old = Pattern(3000, 1);
    WriteBytes(path_, old);
    GiveTo(kNobody, kFamily, 0640);
    const int status = FailedSave(kNobody, kNobody, {}, Pattern(9000, 2), [&] {
        const std::vector<std::string> backups = platform::BackupsOf(path_);
        return backups.size() == 1 && std::filesystem::path(backups[0]).parent_path() == own_;
    });
    SKIP_IF_NO_OTHER_USER(status);
    EXPECT_EQ(status, kBodyTrue);
    EXPECT_FALSE(std::filesystem::exists(backup_));
    ASSERT_EQ(EntriesIn(own_), 1);
    const std::string backup = std::filesystem::directory_iterator(own_)->path().string();
    EXPECT_TRUE(ReadBytes(backup) == old);
    EXPECT_EQ(StatOf(backup).st_mode & 07777, 0640u);
    EXPECT_EQ(AsOrdinaryUser([&] { return SaveBytes(path_, {7}); }), kBodyTrue);
    EXPECT_EQ(EntriesIn(own_), 0);
    ExpectOwnedBy(kNobody, kFamily, 0640);
}

TEST_F(SharedFolderTest, InAStickyFolderOnlyAFileOfTheSaversOwnWithOneNameIsTakenForTheBackup) {
    SKIP_UNLESS_ROOT();
    ASSERT_EQ(::chmod(dir_.Path().c_str(), 01777), 0);  // as /tmp
    const Bytes old = Pattern(3000, 1);
    WriteBytes(path_, old);
    GiveTo(kParent, kFamily, 0660);
    // Under the backup's names: another user's copy of the old bytes, another user's other
    // bytes, and the teacher's own copy with a second name, which another user could be given.
    const auto put = [&](const std::string& name, const Bytes& bytes, uid_t owner) {
        WriteBytes(name, bytes);
        ASSERT_EQ(::chown(name.c_str(), owner, kFamily), 0);
        ASSERT_EQ(::chmod(name.c_str(), 0660), 0);
    };
    put(backup_, old, kStranger);
    put(backup_ + ".2", {1, 2, 3}, kStranger);
    put(backup_ + ".3", old, kTeacher);
    std::filesystem::create_hard_link(backup_ + ".3", dir_.File("zachowana"));
    const int status = FailedSave(kTeacher, kTeacher, {kFamily}, Pattern(9000, 2), [&] {
        // Told only of the teacher's own backup.
        return platform::BackupsOf(path_) == std::vector<std::string>{backup_ + ".4"};
    });
    SKIP_IF_NO_OTHER_USER(status);
    EXPECT_EQ(status, kBodyTrue);
    EXPECT_EQ(StatOf(backup_ + ".4").st_uid, kTeacher);
    EXPECT_EQ(StatOf(backup_ + ".4").st_nlink, 1u);
    EXPECT_TRUE(ReadBytes(backup_ + ".4") == old);
    // The next whole save takes away the teacher's backup and nothing else.
    EXPECT_EQ(AsUser(kTeacher, kTeacher, {kFamily}, [&] { return SaveBytes(path_, {7}); }),
              kBodyTrue);
    EXPECT_FALSE(std::filesystem::exists(backup_ + ".4"));
    EXPECT_EQ(StatOf(backup_).st_uid, kStranger);
    EXPECT_TRUE(ReadBytes(backup_) == old);
    EXPECT_EQ(ReadBytes(backup_ + ".2"), (Bytes{1, 2, 3}));
    EXPECT_TRUE(ReadBytes(backup_ + ".3") == old);
    EXPECT_EQ(ReadBytes(path_), (Bytes{7}));
}

}  // namespace
