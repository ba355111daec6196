// The names of the backups a save in place keeps in the user's own folder: each file's whole
// path, written so that no two paths share a name ("w/a/b.ocn" and "w/a%b.ocn" differ only in
// a "%" for a "/"). A backup under the name earlier versions gave it, each "/" a "%", is still
// the file's, but only where no other file's path reads so.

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
using testing_support::Bytes;
using testing_support::EntriesIn;
using testing_support::kBodyTrue;
using testing_support::kNobody;
using testing_support::Pattern;
using testing_support::ReadBytes;
using testing_support::SaveBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

using Names = std::vector<std::string>;

// "w/a/b.ocn" in a folder the ordinary user may not write, and "w/a%b.ocn" beside that
// folder, both the user's: a save in place of either keeps its backup in the user's own folder.
class OwnFolderNamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::chmod(dir_.Path().c_str(), 0755), 0);
        std::filesystem::create_directories(dir_.Path() / "w" / "a");
        ASSERT_EQ(::chmod(dir_.File("w").c_str(), 0777), 0);
        PutBack(slash_, slashOld_);
        PutBack(percent_, percentOld_);
        ASSERT_EQ(::chmod(dir_.File("w/a").c_str(), 0555), 0);
    }

    // Writes the document anew, the ordinary user's.
    static void PutBack(const std::string& path, const Bytes& bytes) {
        WriteBytes(path, bytes);
        if (testing_support::RunAsRoot()) {
            ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
        }
    }

    // As the ordinary user: a save of `path` failing on a disk that goes bad in its new bytes,
    // which leaves the old ones in the backup, and then `check`.
    static bool FailedSaveThen(const std::string& path, const std::function<bool()>& check) {
        return AsOrdinaryUser([&] {
                   {
                       testing_support::InstalledFileCalls<testing_support::DiskFailsAfter> calls(
                           ReadBytes(path).size() + 10);
                       if (SaveBytes(path, Pattern(9000, 9))) return false;
                   }
                   return check();
               }) == kBodyTrue;
    }

    // The backup's name in the user's own folder: the whole path with "%" as "%25" and "/" as
    // "%2F", or with each "/" a "%" as earlier versions named it.
    std::string OwnName(const std::string& path) const {
        std::string name;
        for (const char c : std::filesystem::weakly_canonical(path).string())
            name += c == '%'   ? std::string("%25")
                    : c == '/' ? std::string("%2F")
                               : std::string(1, c);
        return (own_ / (name + ".poprzedni")).string();
    }
    std::string EarlierName(const std::string& path) const {
        std::string name = std::filesystem::weakly_canonical(path).string();
        for (char& c : name)
            if (c == '/') c = '%';
        return (own_ / (name + ".poprzedni")).string();
    }

    TempDir dir_;
    TempDir state_;
    testing_support::OwnBackupFolderIn ownFolder_{state_.Path()};
    std::filesystem::path own_ = state_.Path() / "quirvale";
    std::string slash_ = dir_.File("w/a/b.ocn");
    std::string percent_ = dir_.File("w/a%b.ocn");
    Bytes slashOld_ = Pattern(3000, 1);
    Bytes percentOld_ = Pattern(3000, 2);
};

TEST_F(OwnFolderNamesTest, TwoPathsThatDifferInAPercentForASlashKeepTheirBackupsApart) {
    ASSERT_EQ(::chmod(dir_.File("w").c_str(), 0555), 0);
    const std::string slashBackup = OwnName(slash_), percentBackup = OwnName(percent_);
    EXPECT_TRUE(FailedSaveThen(slash_, [&] {
        return platform::BackupsOf(slash_) == Names{slashBackup} &&
               platform::BackupsOf(percent_).empty();
    }));
    EXPECT_TRUE(FailedSaveThen(percent_, [&] {
        return platform::BackupsOf(slash_) == Names{slashBackup} &&
               platform::BackupsOf(percent_) == Names{percentBackup};
    }));
    EXPECT_TRUE(ReadBytes(slashBackup) == slashOld_);
    EXPECT_TRUE(ReadBytes(percentBackup) == percentOld_);
    // A whole save of "w/a%b.ocn", made new and renamed over it, leaves the backup of
    // "w/a/b.ocn", the only copy of its old bytes.
    ASSERT_EQ(::chmod(dir_.File("w").c_str(), 0777), 0);
    EXPECT_EQ(AsOrdinaryUser([&] { return SaveBytes(percent_, {5}); }), kBodyTrue);
    EXPECT_FALSE(std::filesystem::exists(percentBackup));
    EXPECT_TRUE(ReadBytes(slashBackup) == slashOld_);
    EXPECT_EQ(AsOrdinaryUser([&] { return SaveBytes(slash_, {6}); }), kBodyTrue);
    EXPECT_EQ(EntriesIn(own_), 0);
}

TEST_F(OwnFolderNamesTest, ABackupUnderItsEarlierNameIsTheFilesWhereNoOtherPathReadsSo) {
    const std::string earlier = EarlierName(slash_);
    // As earlier versions left it: no "w/a%b.ocn" then, so the name is "w/a/b.ocn"'s alone.
    std::filesystem::remove(percent_);
    EXPECT_EQ(AsOrdinaryUser([&] {
                  if (platform::OwnBackupFolder(/*make=*/true) != own_.string()) return false;
                  WriteBytes(earlier, {1});
                  return platform::BackupsOf(slash_) == Names{earlier};
              }),
              kBodyTrue);
    // With "w/a%b.ocn" there, the name may be either file's: neither names it, and neither's
    // whole save removes it.
    PutBack(percent_, percentOld_);
    EXPECT_EQ(AsOrdinaryUser([&] {
                  return platform::BackupsOf(slash_).empty() &&
                         platform::BackupsOf(percent_).empty() && SaveBytes(percent_, {5}) &&
                         SaveBytes(slash_, {6});
              }),
              kBodyTrue);
    EXPECT_EQ(ReadBytes(earlier), (Bytes{1}));
    // Alone again, the file's whole save removes it.
    std::filesystem::remove(percent_);
    EXPECT_EQ(AsOrdinaryUser([&] { return SaveBytes(slash_, {7}); }), kBodyTrue);
    EXPECT_FALSE(std::filesystem::exists(earlier));
}

}  // namespace
