/*
 * Tests SaveReportFile against files in a temporary folder. A save over an existing file must
 * replace its bytes exactly and leave nothing beside it; a save that fails must return false and
 * show the one stop box that ScriptedMessageBoxes expects, with the same text, caption and
 * buttons. The last two tests give the page a hard link so it is rewritten in place, and run the
 * failing save in a block that installs DiskFailsAfter file calls, so the next save in each test
 * runs without them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/DataFile.h"
#include "reports/ReportFile.h"
#include "tests/support/Environment.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using testing_support::ScriptedMessageBoxes;
using testing_support::TempDir;

// Counts every entry directly in the folder, subfolders as one entry each. The tests use it to see
// that no temporary or backup file is left behind.
int FilesIn(const std::filesystem::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

TEST(ReportFileTest, ASavedReportReplacesTheFileSilently) {
    ScriptedMessageBoxes noBoxes;
    TempDir dir;
    const std::string path = dir.File("raport.htm");
    // The old file is 100 bytes, longer than either new page, so a save that did not shorten the
    // file would leave trailing 'x' bytes for the checks to see.
    testing_support::WriteBytes(path, std::vector<std::uint8_t>(100, 'x'));
    // The length 6 keeps the zero byte inside the string, where a plain literal would end at it;
    // the check below expects the CR LF pair and the zero written byte for byte.
    EXPECT_TRUE(SaveReportFile(path, std::string("a\r\nb\0c", 6)));
    EXPECT_EQ(testing_support::ReadBytes(path),
              (std::vector<std::uint8_t>{'a', '\r', '\n', 'b', 0, 'c'}));
    // An empty page is saved, not refused, and leaves a zero-length file.
    EXPECT_TRUE(SaveReportFile(path, ""));
    EXPECT_TRUE(testing_support::ReadBytes(path).empty());
    // Only raport.htm remains, so neither save left a copy or a temporary file.
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

// Two targets that cannot be written: a folder standing at the file's name, and a file under
// folders that do not exist. Each box is expected in the order of the saves, with the failing path
// on its own line after the message.
TEST(ReportFileTest, AFailedSaveTellsTheUserAndKeepsTheOldFile) {
    TempDir dir;
    const std::string blocked = dir.File("folder.htm");
    std::filesystem::create_directory(blocked);
    const std::string missing = dir.File("no/such/raport.txt");
    ScriptedMessageBoxes boxes;
    boxes.Expect(std::string(kSaveFailedMessage) + "\n" + blocked, kDocumentCaption,
                 platform::mb::Ok | platform::mb::IconStop, platform::answer::Ok);
    boxes.Expect(std::string(kSaveFailedMessage) + "\n" + missing, kDocumentCaption,
                 platform::mb::Ok | platform::mb::IconStop, platform::answer::Ok);
    EXPECT_FALSE(SaveReportFile(blocked, "page"));
    EXPECT_FALSE(SaveReportFile(missing, "page"));
    // The folder at the blocked name is still there after the failed save.
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_EQ(FilesIn(dir.Path()), 1);  // no partial file left beside it
}

// The expected box names the path of the kept copy, the page's path with ".poprzedni" added,
// between kBackupKeptMessage and kBackupRemovedNote.
TEST(ReportFileTest, AFailedSaveThatCouldNotPutTheOldPageBackNamesTheCopyOfIt) {
    TempDir dir;
    const std::string path = dir.File("raport.htm");
    const std::vector<std::uint8_t> old(3000, 'x');
    testing_support::WriteBytes(path, old);
    // A page with a second name is rewritten in place.
    std::filesystem::create_hard_link(path, dir.File("kopia.htm"));
    ScriptedMessageBoxes boxes;
    boxes.Expect(std::string(kSaveFailedMessage) + "\n" + path + "\n\n" + kBackupKeptMessage +
                     "\n" + path + ".poprzedni\n" + kBackupRemovedNote,
                 kDocumentCaption, platform::mb::Ok | platform::mb::IconStop, platform::answer::Ok);
    {
        // The limit 3010 is old.size() + 10: above the 3000 old bytes and below the 5000 new ones.
        // The test expects the copy of the old page to be complete while the new page fails.
        testing_support::InstalledFileCalls<testing_support::DiskFailsAfter> calls(old.size() + 10);
        EXPECT_FALSE(SaveReportFile(path, std::string(5000, 'y')));
    }
    EXPECT_EQ(old, testing_support::ReadBytes(path + ".poprzedni"));
    EXPECT_TRUE(SaveReportFile(path, "page"));
    // Three entries after the failed save (the page, its link and the copy) become two after this
    // successful save.
    EXPECT_EQ(FilesIn(dir.Path()), 2);
}

TEST(ReportFileTest, AFailedSaveThatCouldKeepNoCopyOfTheOldPageSaysWhy) {
    TempDir dir;
    testing_support::OwnBackupFolderIn ownFolder(dir.Path() / "stan");
    const std::string path = dir.File("raport.htm");
    const std::vector<std::uint8_t> old(3000, 'x');
    testing_support::WriteBytes(path, old);
    // A page with a second name is rewritten in place, once its old bytes are kept.
    std::filesystem::create_hard_link(path, dir.File("kopia.htm"));
    ScriptedMessageBoxes boxes;
    boxes.Expect(std::string(kSaveFailedMessage) + "\n" + path +
                     "\nNie można zachować kopii zawartości pliku.",
                 kDocumentCaption, platform::mb::Ok | platform::mb::IconStop, platform::answer::Ok);
    {
        // With the limit 0 the test expects even the copy to fail. The page then keeps its old
        // 3000 bytes, as the check below it shows.
        testing_support::InstalledFileCalls<testing_support::DiskFailsAfter> calls(0);
        EXPECT_FALSE(SaveReportFile(path, std::string(5000, 'y')));
    }
    EXPECT_EQ(old, testing_support::ReadBytes(path));
    EXPECT_EQ(FilesIn(dir.Path()), 3);
}

}  // namespace
