// Copies kept beside a file: whole, flushed, never in place of anything already there, and
// open to no one the file is not.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/KeptCopies.h"
#include "tests/support/Environment.h"
#include "tests/support/FileFaults.h"
#include "tests/support/OtherUsers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testing_support::AsUser;
using testing_support::EntriesIn;
using testing_support::kBodyTrue;
using testing_support::kFamily;
using testing_support::kParent;
using testing_support::kTeacher;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Every call passes this suffix, but the expected names below spell it out, so a change here must
// be made there too.
constexpr char kSuffix[] = ".uszkodzony";

// Byte i is (i * 31 + seed) mod 256 over 1733 bytes. For seed 1 that gives 1, 32, 63 and so on,
// and seeds 1 and 2 differ at every byte.
Bytes Document(std::uint8_t seed) {
    Bytes bytes;
    for (int i = 0; i < 1733; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 31 + seed));
    return bytes;
}

// The check uses EXPECT rather than ASSERT because gtest's ASSERT needs a void function. A failed
// stat leaves info zeroed, so the result is 0.
mode_t PermissionBits(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(0, ::stat(path.c_str(), &info)) << path;
    return info.st_mode & 0777;
}

TEST(KeepCopyBesideTest, CopiesEveryByteAndThePermissionBitsUnderTheSuffix) {
    TempDir dir;
    const std::string path = dir.File("klasa.ocn");
    WriteBytes(path, Document(1));
    // The copy must reproduce this mode exactly, as checked at 52.
    ASSERT_EQ(0, ::chmod(path.c_str(), 0640));
    const std::string copy = platform::KeepCopyBeside(path, kSuffix);
    EXPECT_EQ(path + ".uszkodzony", copy);
    EXPECT_EQ(Document(1), ReadBytes(copy));
    EXPECT_EQ(0640u, PermissionBits(copy));
    EXPECT_EQ(Document(1), ReadBytes(path));
    EXPECT_EQ(2, EntriesIn(dir.Path()));  // nothing else left behind
}

TEST(KeepCopyBesideTest, ACopyHoldingTheSameBytesIsKeptAgainAsItIs) {
    TempDir dir;
    const std::string path = dir.File("klasa.ocn");
    WriteBytes(path, Document(1));
    const std::string first = platform::KeepCopyBeside(path, kSuffix);
    ASSERT_FALSE(first.empty());
    // The second call returns the existing name because that copy holds the same bytes. The entry
    // count shows that no ".2" was made.
    EXPECT_EQ(first, platform::KeepCopyBeside(path, kSuffix));
    EXPECT_EQ(2, EntriesIn(dir.Path()));
}

TEST(KeepCopyBesideTest, NothingUnderATakenNameIsReplacedOrWrittenThrough) {
    TempDir dir;
    const std::string path = dir.File("klasa.ocn");
    WriteBytes(path, Document(1));
    WriteBytes(path + ".uszkodzony", Document(2));
    // Among the taken names, the bare suffix holds other bytes, ".2" is a folder, ".3" is a
    // dangling link and ".4" is a link to identical bytes. None of them is used, so the first free
    // name is ".5".
    std::filesystem::create_directory(path + ".uszkodzony.2");
    // A link, even to nothing, is no copy and is not followed.
    std::filesystem::create_symlink(dir.File("nowhere"), path + ".uszkodzony.3");
    WriteBytes(dir.File("same"), Document(1));
    // Unlike the plain file at 63, a link to the same bytes is not reused as the copy.
    std::filesystem::create_symlink(dir.File("same"), path + ".uszkodzony.4");

    EXPECT_EQ(path + ".uszkodzony.5", platform::KeepCopyBeside(path, kSuffix));
    EXPECT_EQ(Document(1), ReadBytes(path + ".uszkodzony.5"));
    EXPECT_EQ(Document(2), ReadBytes(path + ".uszkodzony"));
    EXPECT_TRUE(std::filesystem::is_empty(path + ".uszkodzony.2"));
    // The link target was never created, so the link was not followed.
    EXPECT_FALSE(std::filesystem::exists(dir.File("nowhere")));
}

TEST(KeepCopyBesideTest, WithEveryNameTakenNoCopyIsKept) {
    TempDir dir;
    const std::string path = dir.File("klasa.ocn");
    WriteBytes(path, Document(1));
    WriteBytes(path + ".uszkodzony", Document(2));
    // The candidate names are the bare suffix and then ".2" through ".99".
    for (int number = 2; number <= 99; ++number)
        WriteBytes(path + ".uszkodzony." + std::to_string(number), Document(2));
    EXPECT_EQ("", platform::KeepCopyBeside(path, kSuffix));
    // The 100 entries are the document and its 99 taken names.
    EXPECT_EQ(100, EntriesIn(dir.Path()));
}

TEST(KeepCopyBesideTest, ACopyThatCannotBeWrittenWholeLeavesNothingBehind) {
    TempDir dir;
    const std::string path = dir.File("klasa.ocn");
    WriteBytes(path, Document(1));
    {
        // 1000 is below the document's 1733 bytes, so the copy cannot be finished. The block ends
        // the installed calls before the checks.
        testing_support::InstalledFileCalls<testing_support::DiskFullAfter> calls(1000);
        EXPECT_EQ("", platform::KeepCopyBeside(path, kSuffix));
    }
    EXPECT_EQ(1, EntriesIn(dir.Path()));
    EXPECT_EQ(Document(1), ReadBytes(path));
}

TEST(KeepCopyBesideTest, AMissingFileOrANameTooLongForTheFolderKeepsNoCopy) {
    TempDir dir;
    EXPECT_EQ("", platform::KeepCopyBeside(dir.File("brak.ocn"), kSuffix));
    // The 254-byte name plus the 11-byte suffix comes to 265 bytes, past the usual 255-byte limit
    // on a file name.
    const std::string longest = dir.File(std::string(250, 'a') + ".ocn");
    WriteBytes(longest, Document(1));
    EXPECT_EQ("", platform::KeepCopyBeside(longest, kSuffix));
    EXPECT_EQ(1, EntriesIn(dir.Path()));
}

// A file of the parent's group, read by a member and by someone outside it.
TEST(KeepCopyBesideTest, ACopyHasTheFilesGroupAndWhereItCannotNoneIsKept) {
    SKIP_UNLESS_ROOT();
    TempDir dir;
    // The folder is opened to everyone so that users other than root can create their copies in
    // it.
    ASSERT_EQ(0, ::chmod(dir.Path().c_str(), 0777));
    const std::string path = dir.File("klasa.ocn");
    WriteBytes(path, Document(1));
    ASSERT_EQ(0, ::chown(path.c_str(), kParent, kFamily));
    ASSERT_EQ(0, ::chmod(path.c_str(), 0644));
    // The teacher runs with the family as a further group, so the copy can be given the document's
    // group.
    const int status = AsUser(kTeacher, kTeacher, {kFamily}, [&] {
        return platform::KeepCopyBeside(path, kSuffix) == path + ".uszkodzony";
    });
    if (status == testing_support::kNoOtherUser) GTEST_SKIP() << "no process as another user";
    EXPECT_EQ(status, kBodyTrue);
    struct stat info {};
    ASSERT_EQ(0, ::stat((path + ".uszkodzony").c_str(), &info));
    EXPECT_EQ(kTeacher, info.st_uid);
    EXPECT_EQ(kFamily, info.st_gid);
    EXPECT_EQ(0644u, info.st_mode & 0777);
    // Someone outside the group could give the copy no group but their own.
    EXPECT_EQ(AsUser(testing_support::kStranger, testing_support::kStranger, {},
                     [&] { return platform::KeepCopyBeside(path, ".inna").empty(); }),
              kBodyTrue);
    // The two entries are the document and the teacher's copy, so the stranger's attempt left
    // nothing.
    EXPECT_EQ(2, EntriesIn(dir.Path()));
}

}  // namespace
