// The document's lifecycle: clearing, saving, loading and the commands with the save question.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include "core/DataFile.h"
#include "core/DocumentLimits.h"
#include "platform/Dates.h"
#include "platform/Files.h"
#include "tests/support/Environment.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using testing_support::ReadBytes;
using testing_support::SamplePath;
namespace answer = platform::answer;

constexpr char kFilter[] = "Plik programu Quirvale 2  (*.ocn)|*.ocn";

// Each test gets a fresh document, a scratch folder, a fixed today, and scripted message boxes and
// file dialogs whose expected requests and replies the test queues before the call that shows
// them.
class DataFileTest : public ::testing::Test {
  protected:
    // A change made through a window: one more subject, and the document marked modified.
    void Change() {
        // No test deletes the subject itself; it leaves the list only through Subjects.Delete,
        // Clear or the document's own clearing.
        auto* subject = new TSubject;
        subject->Name = "Fizyka";
        document_.Subjects.Add(subject);
        // Set by hand, as a window would; without it New and Close clear the document without
        // asking, which the New defaults test relies on.
        document_.Modified = true;
    }

    // Queues the yes/no/cancel question asked before New, Close or Open discards a modified
    // document, with the reply the user gives.
    void ExpectSaveQuestion(int reply) {
        boxes_.Expect("Czy zachować zmiany?", "Quirvale", platform::mb::YesNoCancel, reply);
    }

    // Queues the failure box: the message, the path on its own line, an Ok button and a stop icon,
    // answered Ok.
    void ExpectSaveFailed(const std::string& path) {
        boxes_.Expect("Nie udało się zapisać pliku.\n" + path, "Quirvale",
                      platform::mb::Ok | platform::mb::IconStop, answer::Ok);
    }

    // The boxes shown had no owner window.
    void ExpectUnowned() {
        // Checks every box shown so far, not only the last one.
        for (const platform::MessageRequest& box : boxes_.Shown()) EXPECT_FALSE(box.owned);
    }

    // Pair order is (Named, Modified): {false, true} is a changed document never saved to a file.
    std::pair<bool, bool> State() const { return {document_.Named, document_.Modified}; }
    // The save is refused with `why` after the usual failure message: the file keeps `saved`
    // and the document stays named and modified.
    void ExpectSaveRefused(const std::string& path, const std::vector<std::uint8_t>& saved,
                           const std::string& why) {
        // Forced on, so the final state check proves the refusal itself left the document
        // modified.
        document_.Modified = true;
        // Only one box is queued for the two saves below: Save, already bound to `path`, shows it
        // without running a dialog, while SaveToFile is judged here only by its -1.
        boxes_.Expect("Nie udało się zapisać pliku.\n" + path + "\n" + why, "Quirvale",
                      platform::mb::Ok | platform::mb::IconStop, answer::Ok);
        EXPECT_EQ(-1, document_.Save(saveDialog_));
        EXPECT_EQ(-1, document_.SaveToFile(path));
        // The file must still hold the last good save byte for byte: a refused save writes none of
        // it.
        EXPECT_EQ(saved, ReadBytes(path));
        // Named stays true because the earlier SaveToFile bound the document, and a refusal does
        // not unbind it.
        EXPECT_EQ(std::pair(true, true), State());
    }

    // Fixes what the document reads as today, so the school year the constructor derives is the
    // same on every run.
    testing_support::FixedToday today_{2005, 10, 1};
    // Scratch folder for the files the tests write; some tests count its entries, so it must start
    // empty.
    testing_support::TempDir dir_;
    testing_support::ScriptedMessageBoxes boxes_;
    testing_support::ScriptedFileDialogs dialogs_;
    // Open and save dialogs share the filter and the default ".ocn" extension; the commands take
    // them as arguments.
    platform::FileDialog openDialog_{platform::FileDialogKind::Open, kFilter, ".ocn"};
    platform::FileDialog saveDialog_{platform::FileDialogKind::Save, kFilter, ".ocn"};
    // Declared last, so it is built after the fixed today and the scripted boxes and dialogs, and
    // destroyed before them.
    TDataFile document_;
};

// --- Clearing and the states ---

TEST_F(DataFileTest, ConstructedDocumentIsClearedWithZeroSettingsAndHeader) {
    EXPECT_EQ(std::pair(false, false), State());
    // The school year comes from the fixed today: its start year, and an end in the following
    // calendar year.
    EXPECT_EQ(platform::EncodeDate(2006, 6, 30), document_.Student.EndOfSchoolYear);
    EXPECT_EQ(2005, document_.Student.SchoolYear);
    EXPECT_EQ(' ', document_.Student.ClassChar);
    EXPECT_EQ(0.0, document_.Settings.MarksValues[0]);
    EXPECT_EQ((std::array<std::uint8_t, 92>{}), document_.Header);
    // The four verification tags are compared joined with spaces, in one check.
    const TClVerificationStrings& tags = document_.VerificationStrings;
    EXPECT_EQ("DAY MONTH YEAR CALENDAR",
              tags.Day + " " + tags.Month + " " + tags.Year + " " + tags.Calendar);
}

TEST_F(DataFileTest, ClearEmptiesEverythingButSettingsAndHeader) {
    // A sample with content gives Clear something to empty; 0 means success.
    ASSERT_EQ(0, document_.LoadFromFile(SamplePath("rich_00.ocn")));
    // Settings and Header are copied first to show Clear leaves both untouched.
    const TDocumentSettings settings = document_.Settings;
    const auto header = document_.Header;
    document_.Student.Comment = "uwaga";
    document_.Modified = true;
    document_.Clear();
    EXPECT_EQ(std::pair(false, false), State());
    EXPECT_TRUE(document_.FileName.empty());
    // Subjects, calendar entries and event categories are summed and checked in one expectation.
    EXPECT_EQ(0, document_.Subjects.Count + document_.Calendar.Count() +
                     document_.Calendar.CategoriesCount());
    EXPECT_TRUE(document_.Student.Comment.empty() && document_.Student.Name.empty());
    EXPECT_EQ(0, document_.Student.Class);
    for (const std::string& day : document_.LessonPlan.Days) EXPECT_TRUE(day.empty());
    // TimeTableColors stands as the witness that the settings survive Clear.
    EXPECT_EQ(settings.TimeTableColors, document_.Settings.TimeTableColors);
    EXPECT_EQ(header, document_.Header);
}

// Walks the states: unnamed and modified, then SaveToFile to named and clean, a change, a bound
// Save, a refused load, Close to unnamed, a load, and New.
TEST_F(DataFileTest, NamedAndModifiedFollowTheStateTable) {
    const std::string path = dir_.File("plan.ocn");
    Change();
    EXPECT_EQ(std::pair(false, true), State());
    ASSERT_EQ(0, document_.SaveToFile(path));
    EXPECT_EQ(std::pair(true, false), State());
    EXPECT_EQ(path, document_.FileName);
    Change();
    EXPECT_EQ(std::pair(true, true), State());
    // The document is named, so Save writes to FileName and never runs the save dialog; Runs is
    // still 0 at the end.
    ASSERT_EQ(0, document_.Save(saveDialog_));  // bound: no dialog
    EXPECT_EQ(std::pair(true, false), State());
    // While bound, LoadFromFile returns -1 and keeps the two subjects; a Close must come first.
    EXPECT_EQ(-1, document_.LoadFromFile(SamplePath("rich_00.ocn")));  // refused while bound
    EXPECT_EQ(2, document_.Subjects.Count);
    // Close of an unmodified document asks nothing, so no box is queued.
    ASSERT_EQ(0, document_.Close(saveDialog_));
    EXPECT_EQ(std::pair(false, false), State());
    ASSERT_EQ(0, document_.LoadFromFile(path));
    EXPECT_EQ(std::pair(true, false), State());
    EXPECT_EQ(2, document_.Subjects.Count);
    ASSERT_EQ(0, document_.New(saveDialog_));
    EXPECT_EQ(std::pair(false, false), State());
    EXPECT_EQ(0, dialogs_.Runs());
}

// --- New and the save question ---

TEST_F(DataFileTest, NewSetsTheDefaultsAndKeepsTheUsersChoices) {
    // Three choices of the user that New must keep while it resets the rest to defaults.
    document_.Settings.LessonPlanDay = 2;
    document_.Settings.TimeTableFormRange = 1;
    document_.Settings.Reserved[0] = 9;
    Change();
    document_.Modified = false;  // an unmodified document is cleared without a question
    ASSERT_EQ(0, document_.New(saveDialog_));
    EXPECT_EQ(0, document_.Subjects.Count);
    // The expected marks values come from the same SetDefaultMarksValues, filled into
    // value-initialised storage.
    TMarksValues defaults{};
    SetDefaultMarksValues(defaults);
    EXPECT_EQ(defaults, document_.Settings.MarksValues);
    EXPECT_EQ(2.0, document_.Settings.AlarmThreshold);
    EXPECT_EQ(0xF0CAA6u, document_.Settings.TimeTableColors[ttSelection]);
    EXPECT_EQ(2, document_.Settings.LessonPlanDay);
    EXPECT_EQ(1, document_.Settings.TimeTableFormRange);
    EXPECT_EQ(9, document_.Settings.Reserved[0]);
    // New puts exactly two event categories in, in this order.
    ASSERT_EQ(2, document_.Calendar.CategoriesCount());
    const TClEventCategory& first = *document_.Calendar.Categories.Get(0);
    const TClEventCategory& second = *document_.Calendar.Categories.Get(1);
    EXPECT_EQ("Kartkówka", first.Name);
    EXPECT_EQ(0xC0C0C0u, first.Color);
    EXPECT_EQ(0xFF0000u, first.TextColor);
    EXPECT_EQ("Sprawdzian", second.Name);
    EXPECT_EQ(0xC0C0C0u, second.Color);
    EXPECT_EQ(0x0000FFu, second.TextColor);
    // No box at all: New of an unmodified document does not ask.
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(DataFileTest, SaveQuestionCancelledKeepsEverything) {
    Change();
    ExpectSaveQuestion(answer::Cancel);
    // New returns 2 when the question is cancelled, and clears nothing.
    EXPECT_EQ(2, document_.New(saveDialog_));
    EXPECT_EQ(1, document_.Subjects.Count);
    EXPECT_EQ(std::pair(false, true), State());
    ExpectUnowned();
}

TEST_F(DataFileTest, SaveQuestionAnsweredNoDiscards) {
    Change();
    ExpectSaveQuestion(answer::No);
    // Answering No, Close returns 0 and discards the change without running any dialog.
    EXPECT_EQ(0, document_.Close(saveDialog_));
    EXPECT_EQ(0, document_.Subjects.Count);
    EXPECT_EQ(std::pair(false, false), State());
    EXPECT_EQ(0, dialogs_.Runs());
}

TEST_F(DataFileTest, SaveQuestionAnsweredYesSavesThroughTheDialogOrTheFile) {
    const std::string path = dir_.File("zapis.ocn");
    Change();
    ExpectSaveQuestion(answer::Yes);
    // The document is unnamed, so Yes leads to the save dialog, scripted to pick `path`.
    dialogs_.ExpectSave(path);
    EXPECT_EQ(0, document_.New(saveDialog_));
    EXPECT_EQ(0, document_.Subjects.Count);

    // Loading the saved file proves the Yes saved it, and binds the document to `path`.
    ASSERT_EQ(0, document_.LoadFromFile(path));
    EXPECT_EQ(1, document_.Subjects.Count);
    Change();
    ExpectSaveQuestion(answer::Yes);
    // One dialog run in all, the first save's; this Close wrote to the bound file.
    EXPECT_EQ(0, document_.Close(saveDialog_));  // bound: written without a dialog
    EXPECT_EQ(1, dialogs_.Runs());
    ASSERT_EQ(0, document_.LoadFromFile(path));
    // Two subjects: the one saved first plus the change made before Close.
    EXPECT_EQ(2, document_.Subjects.Count);
}

TEST_F(DataFileTest, SaveDialogCancelledAfterYesKeepsEverything) {
    Change();
    ExpectSaveQuestion(answer::Yes);
    // Yes and then a cancelled save dialog counts as a cancel: New returns 2.
    dialogs_.ExpectSaveCancelled();
    EXPECT_EQ(2, document_.New(saveDialog_));
    EXPECT_EQ(1, document_.Subjects.Count);
    EXPECT_EQ(std::pair(false, true), State());
}

TEST_F(DataFileTest, CloseTellsOfTheSaveItMadeWhileTheDocumentNamesItsFile) {
    std::vector<std::string> named;
    // Records FileName while the callback runs, so it shows the callback comes before Close
    // unbinds the document.
    const auto saved = [&] { named.push_back(document_.FileName); };
    Change();
    ExpectSaveQuestion(answer::No);
    EXPECT_EQ(0, document_.Close(saveDialog_, saved));
    Change();
    ExpectSaveQuestion(answer::Yes);
    dialogs_.ExpectSaveCancelled();
    // The cancelled dialog made no save, so the callback is not called.
    EXPECT_EQ(2, document_.Close(saveDialog_, saved));
    EXPECT_TRUE(named.empty());

    const std::string path = dir_.File("zapis.ocn");
    // The document is still modified from the earlier change, so the question comes again.
    ExpectSaveQuestion(answer::Yes);
    dialogs_.ExpectSave(path);
    EXPECT_EQ(0, document_.Close(saveDialog_, saved));
    EXPECT_EQ(named, std::vector<std::string>{path});
    // After the callback, Close leaves the document unnamed.
    EXPECT_TRUE(document_.FileName.empty());
}

TEST_F(DataFileTest, FailedSaveAfterYesTellsTheUserAndKeepsTheDocument) {
    Change();
    // The folder does not exist, so writing there fails.
    const std::string path = dir_.File("brak/plan.ocn");
    ExpectSaveQuestion(answer::Yes);
    dialogs_.ExpectSave(path);
    ExpectSaveFailed(path);
    // After a failed save Close returns 2, as for a cancel, and the failure box follows the
    // question.
    EXPECT_EQ(2, document_.Close(saveDialog_));
    EXPECT_EQ(1, document_.Subjects.Count);
    EXPECT_EQ(std::pair(false, true), State());
    // FileName is set only by a save that succeeded, so the document stays unnamed.
    EXPECT_TRUE(document_.FileName.empty());
    ExpectUnowned();
}

// A document the program could not open again is not saved: the file keeps the last year
// saved, the document stays modified and the user is told what is too large.
TEST_F(DataFileTest, ADocumentPastTheLimitsIsNotSaved) {
    Change();
    const std::string path = dir_.File("rok.ocn");
    ASSERT_EQ(0, document_.SaveToFile(path));
    const std::vector<std::uint8_t> saved = ReadBytes(path);
    // One character past kLongestText; the message names subject 1 for Get(0), so subjects are
    // numbered from one.
    document_.Subjects.Get(0)->Comment = std::string(kLongestText + 1, 'x');
    ExpectSaveRefused(path, saved, "Tekst dłuższy niż 65536 znaków: przedmiot 1.");
    // At the limit the text is saved and read back whole.
    document_.Subjects.Get(0)->Comment = std::string(kLongestText, 'x');
    // Bound to `path` by the first SaveToFile, Save writes without a dialog.
    ASSERT_EQ(0, document_.Save(saveDialog_));
    // Cleared first, since a load is refused while the document is bound.
    document_.Clear();
    ASSERT_EQ(0, document_.LoadFromFile(path));
    EXPECT_EQ(kLongestText, document_.Subjects.Get(0)->Comment.size());
}

// Each limit is broken, checked and undone in turn, so every refusal has only its own reason.
TEST_F(DataFileTest, SaveNamesWhatIsPastTheLimits) {
    Change();
    const std::string path = dir_.File("rok.ocn");
    ASSERT_EQ(0, document_.SaveToFile(path));
    const std::vector<std::uint8_t> saved = ReadBytes(path);
    document_.Student.Surname = std::string(kLongestText + 1, 'x');
    ExpectSaveRefused(path, saved, "Tekst dłuższy niż 65536 znaków: dane ucznia.");
    document_.Student.Surname.clear();
    document_.LessonPlan.Days[5] = std::string(kLongestText + 1, 'x');
    ExpectSaveRefused(path, saved, "Tekst dłuższy niż 65536 znaków: plan lekcji.");
    document_.LessonPlan.Days[5].clear();
    // A category name past the limit; the categories are cleared afterwards.
    document_.Calendar.AddCategory({std::string(kLongestText + 1, 'x'), 0, 0});
    ExpectSaveRefused(path, saved, "Tekst dłuższy niż 65536 znaków: terminarz.");
    document_.Calendar.Categories.Clear();
    // kMostSubjects more on top of the one already there: one past the limit.
    for (std::uint32_t i = 0; i < kMostSubjects; ++i) Change();
    ExpectSaveRefused(path, saved, "Dokument ma więcej niż 1000 przedmiotów.");
    while (document_.Subjects.Count > 1) document_.Subjects.Delete(document_.Subjects.Count - 1);
    // The loop adds kMostMarks + 1 marks, one past the limit.
    for (std::uint32_t i = 0; i <= kMostMarks; ++i) document_.Subjects.Get(0)->Marks.AddMark(0);
    ExpectSaveRefused(path, saved, "Dokument ma więcej niż 1000000 ocen.");
    document_.Subjects.Get(0)->Marks.Clear();
    // Texts within the limit, but more bytes than the reader takes.
    for (std::uint32_t i = 0; i < 520; ++i) {
        Change();
        document_.Subjects.Get(document_.Subjects.Count - 1)->Comment =
            std::string(kLongestText, 'x');
        document_.Subjects.Get(document_.Subjects.Count - 1)->Teacher =
            std::string(kLongestText, 'x');
    }
    ExpectSaveRefused(path, saved, "Plik byłby większy niż 64 MiB.");
}

TEST_F(DataFileTest, FailedSaveOfABoundDocumentNamesItsFile) {
    // The document is bound to a file in a folder, then the folder is removed, so the bound path
    // cannot be written.
    const std::filesystem::path folder = dir_.Path() / "folder";
    std::filesystem::create_directory(folder);
    const std::string path = (folder / "plan.ocn").string();
    ASSERT_EQ(0, document_.SaveToFile(path));
    std::filesystem::remove_all(folder);
    Change();
    ExpectSaveQuestion(answer::Yes);
    ExpectSaveFailed(path);
    // New returns 2 and keeps everything: still bound to the old path, modified, with its subject.
    EXPECT_EQ(2, document_.New(saveDialog_));
    EXPECT_EQ(path, document_.FileName);
    EXPECT_EQ(std::pair(true, true), State());
    EXPECT_EQ(1, document_.Subjects.Count);
}

// --- Open ---

TEST_F(DataFileTest, OpenAsksOnlyAfterAFileWasChosen) {
    Change();
    // Cancelling the open dialog returns 2 before any question, so no box is queued.
    dialogs_.ExpectOpenCancelled();
    EXPECT_EQ(2, document_.Open(openDialog_, saveDialog_));
    dialogs_.ExpectOpen(SamplePath("rich_00.ocn"));
    // The question comes only after a file was chosen; Cancel keeps the document.
    ExpectSaveQuestion(answer::Cancel);
    EXPECT_EQ(2, document_.Open(openDialog_, saveDialog_));
    EXPECT_EQ(1, document_.Subjects.Count);
    EXPECT_EQ(std::pair(false, true), State());
}

TEST_F(DataFileTest, ADamagedDiarysFileIsKeptAsItWasBeforeASaveDropsTheUnreadPart) {
    // A sample with a damaged tag loads with success but sets DiaryDamaged and keeps a
    // byte-for-byte copy beside the file, its path with a suffix.
    const std::vector<std::uint8_t> original = ReadBytes(SamplePath("damaged_tag_YEAX.ocn"));
    const std::string path = dir_.File("klasa.ocn");
    // Copied into the scratch folder so the copy is made there and the sample is left as it is.
    testing_support::WriteBytes(path, original);
    ASSERT_EQ(0, document_.LoadFromFile(path));
    ASSERT_TRUE(document_.DiaryDamaged);
    EXPECT_EQ(path + ".uszkodzony", document_.DamagedCopy);
    EXPECT_EQ(original, ReadBytes(document_.DamagedCopy));
    // Loaded again unsaved, it names the same copy.
    document_.Clear();
    // Clear forgets the copy's name but not the copy.
    EXPECT_EQ("", document_.DamagedCopy);
    ASSERT_EQ(0, document_.LoadFromFile(path));
    EXPECT_EQ(path + ".uszkodzony", document_.DamagedCopy);

    ASSERT_EQ(0, document_.Save(saveDialog_));
    // The save writes only what was read, 976 bytes here, while the copy keeps the whole original.
    EXPECT_EQ(976u, ReadBytes(path).size());
    EXPECT_EQ(original, ReadBytes(path + ".uszkodzony"));
    // What was saved reads whole: nothing more is kept.
    document_.Clear();
    ASSERT_EQ(0, document_.LoadFromFile(path));
    EXPECT_FALSE(document_.DiaryDamaged);
    EXPECT_EQ("", document_.DamagedCopy);
    // Two entries, the saved file and its copy: no further copy or temporary file is left.
    EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator(dir_.Path()),
                               std::filesystem::directory_iterator()));
}

TEST_F(DataFileTest, OpenClosesTheDocumentAndLoadsTheChosenFile) {
    // Loaded, bound and unmodified, so Open asks nothing before it loads.
    ASSERT_EQ(0, document_.LoadFromFile(SamplePath("rich_00.ocn")));
    const std::string path = SamplePath("edge_subject_abc.ocn");
    dialogs_.ExpectOpen(path);
    EXPECT_EQ(0, document_.Open(openDialog_, saveDialog_));
    EXPECT_EQ(path, document_.FileName);
    EXPECT_EQ(std::pair(true, false), State());
    ASSERT_EQ(1, document_.Subjects.Count);
    EXPECT_EQ("abc", document_.Subjects.Get(0)->Name);
}

TEST_F(DataFileTest, OpenOfAFileThatCannotBeReadLeavesAClearedDocument) {
    ASSERT_EQ(0, document_.New(saveDialog_));
    document_.Settings.AlarmThreshold = 3.5;
    dialogs_.ExpectOpen(dir_.File("nie-ma.ocn"));
    // Open still returns 0 when the chosen file cannot be read; the document was cleared first, so
    // New's categories are gone.
    EXPECT_EQ(0, document_.Open(openDialog_, saveDialog_));
    EXPECT_EQ(std::pair(false, false), State());
    EXPECT_EQ(0, document_.Calendar.CategoriesCount());
    // The threshold set after New survives, as Clear keeps the settings.
    EXPECT_EQ(3.5, document_.Settings.AlarmThreshold);
}

// --- Saving and loading files ---

TEST_F(DataFileTest, SaveWithoutAFileIsSaveAsAndACancelledDialogChangesNothing) {
    const std::string path = dir_.File("nowy.ocn");
    dialogs_.ExpectSave(path);
    // Save of an unnamed document runs the dialog, as SaveAs does.
    EXPECT_EQ(0, document_.Save(saveDialog_));
    EXPECT_EQ(path, document_.FileName);
    Change();
    dialogs_.ExpectSaveCancelled();
    // SaveAs runs the dialog even when bound; a cancel returns 2 and keeps the binding and the
    // change.
    EXPECT_EQ(2, document_.SaveAs(saveDialog_));
    EXPECT_EQ(path, document_.FileName);
    EXPECT_EQ(std::pair(true, true), State());
}

TEST_F(DataFileTest, TheDialogsOpenOnlyInAFolderWhereASaveOrAnOpenSucceeded) {
    // Such a folder (here /proc, where opening the dialog once froze the program) is not
    // gone back to.
    Change();
    dialogs_.ExpectSave("/proc/zapis.ocn");
    ExpectSaveFailed("/proc/zapis.ocn");
    // The write under /proc fails with -1 after the failure box, and its folder is not remembered.
    EXPECT_EQ(-1, document_.SaveAs(saveDialog_));
    const std::string path = dir_.File("plan.ocn");
    dialogs_.ExpectSave(path);
    EXPECT_EQ(0, document_.SaveAs(saveDialog_));
    dialogs_.ExpectSaveCancelled();
    EXPECT_EQ(2, document_.SaveAs(saveDialog_));
    ASSERT_EQ(3u, dialogs_.Shown().size());
    // No folder for the first two dialogs: the only earlier attempt had failed.
    EXPECT_EQ("", dialogs_.Shown()[0].Folder());
    EXPECT_EQ("", dialogs_.Shown()[1].Folder());
    // After the save into the scratch folder, the next save dialog starts there, with a trailing
    // slash.
    EXPECT_EQ(dir_.Path().string() + "/", dialogs_.Shown()[2].Folder());

    // /proc/version holds no document: Open returns 0, but the load fails and its folder is not
    // remembered.
    dialogs_.ExpectOpen("/proc/version");  // no document
    EXPECT_EQ(0, document_.Open(openDialog_, saveDialog_));
    dialogs_.ExpectOpen(path);
    EXPECT_EQ(0, document_.Open(openDialog_, saveDialog_));
    dialogs_.ExpectOpenCancelled();
    EXPECT_EQ(2, document_.Open(openDialog_, saveDialog_));
    ASSERT_EQ(6u, dialogs_.Shown().size());
    // The open dialog does not start where a save succeeded: only the successful open of `path`
    // sets its folder.
    EXPECT_EQ("", dialogs_.Shown()[4].Folder());
    EXPECT_EQ(dir_.Path().string() + "/", dialogs_.Shown()[5].Folder());
}

TEST_F(DataFileTest, SaveIntoAMissingFolderFailsAndChangesNothing) {
    // Loading the sample binds the document and fills its header.
    ASSERT_EQ(0, document_.LoadFromFile(SamplePath("rich_01.ocn")));
    const auto header = document_.Header;
    document_.Student.Name = "Zmieniony";  // would change the header's sizes
    document_.Modified = true;
    // SaveToFile returns -1 and leaves FileName, the state and Header as they were, so the header
    // changes only with a successful write.
    EXPECT_EQ(-1, document_.SaveToFile(dir_.File("brak/plan.ocn")));
    EXPECT_EQ(SamplePath("rich_01.ocn"), document_.FileName);
    EXPECT_EQ(std::pair(true, true), State());
    EXPECT_EQ(header, document_.Header);
}

TEST_F(DataFileTest, FailedSaveAndSaveAsTellTheUserAndKeepTheDocumentModified) {
    // First an unnamed save into a missing folder, then a bound save after its folder has moved.
    const std::string missing = dir_.File("brak/plan.ocn");
    Change();
    dialogs_.ExpectSave(missing);
    ExpectSaveFailed(missing);
    EXPECT_EQ(-1, document_.Save(saveDialog_));
    EXPECT_EQ(std::pair(false, true), State());

    const std::string path = dir_.File("plan.ocn");
    ASSERT_EQ(0, document_.SaveToFile(path));
    // Renaming the whole scratch folder makes the bound path vanish; it is renamed back after the
    // save.
    std::filesystem::rename(dir_.Path(), dir_.Path().string() + "-moved");
    Change();
    ExpectSaveFailed(path);
    EXPECT_EQ(-1, document_.Save(saveDialog_));
    std::filesystem::rename(dir_.Path().string() + "-moved", dir_.Path());
    EXPECT_EQ(std::pair(true, true), State());
    ExpectUnowned();
}

// A hard-linked document is rewritten in place; a disk that fails while it writes, and then
// again, leaves the old file only in its copy, which the message names.
TEST_F(DataFileTest, AFailedSaveThatCouldNotPutTheOldFileBackNamesTheCopyOfIt) {
    const std::string path = dir_.File("plan.ocn");
    Change();
    ASSERT_EQ(0, document_.SaveToFile(path));
    const std::vector<std::uint8_t> saved = ReadBytes(path);
    // A second hard link makes the file shared, so the save must rewrite it in place for the other
    // name to see the new content.
    std::filesystem::create_hard_link(path, dir_.File("drugi.ocn"));
    Change();
    boxes_.Expect("Nie udało się zapisać pliku.\n" + path +
                      "\n\nZawartość pliku sprzed nieudanego zapisu zachowano jako:\n" + path +
                      ".poprzedni\nKolejny udany zapis pliku usunie tę kopię.",
                  "Quirvale", platform::mb::Ok | platform::mb::IconStop, answer::Ok);
    {
        // Writes fail once past the old size plus 100 bytes; the scope ends the failing disk
        // before the next save.
        testing_support::InstalledFileCalls<testing_support::DiskFailsAfter> calls(saved.size() +
                                                                                   100);
        EXPECT_EQ(-1, document_.Save(saveDialog_));
    }
    // The copy holds the old bytes exactly.
    EXPECT_EQ(saved, ReadBytes(path + ".poprzedni"));
    EXPECT_EQ(std::pair(true, true), State());
    ExpectUnowned();
    // The next save, whole, takes the copy away.
    EXPECT_EQ(0, document_.Save(saveDialog_));
    EXPECT_FALSE(std::filesystem::exists(path + ".poprzedni"));
    TDataFile reread;
    // Reading through the other link proves the shared file was rewritten in place.
    ASSERT_EQ(0, reread.LoadFromFile(dir_.File("drugi.ocn")));
    EXPECT_EQ(2, reread.Subjects.Count);
}

// A hard-linked document on a disk that fails every write: no copy of its old bytes can be
// kept, beside it or in the user's own folder, so it is not rewritten, and the message says so.
TEST_F(DataFileTest, ASaveThatCanKeepNoCopyOfTheOldFileSaysWhy) {
    // Points the user's own backup folder into the scratch folder, so writes there fail too.
    testing_support::OwnBackupFolderIn ownFolder(dir_.Path() / "stan");
    const std::string path = dir_.File("plan.ocn");
    Change();
    ASSERT_EQ(0, document_.SaveToFile(path));
    const std::vector<std::uint8_t> saved = ReadBytes(path);
    std::filesystem::create_hard_link(path, dir_.File("drugi.ocn"));
    // A count of 0: every write fails from its first byte.
    testing_support::InstalledFileCalls<testing_support::DiskFailsAfter> calls(0);
    ExpectSaveRefused(path, saved, "Nie można zachować kopii zawartości pliku.");
    ExpectUnowned();
    // Three entries and no more: no partial copy or temporary file is left behind.
    EXPECT_EQ(3, testing_support::EntriesIn(dir_.Path()));
}

TEST_F(DataFileTest, ASaveWhoseFolderFailsToFlushIsDoneForTheNewFileIsInPlace) {
    // Every folder flush fails while this object lives; the new file is already in place, so each
    // save still counts as done.
    testing_support::InstalledFileCalls<testing_support::FolderFlushFails> calls;
    const std::string path = dir_.File("plan.ocn");
    Change();
    dialogs_.ExpectSave(path);
    EXPECT_EQ(0, document_.Save(saveDialog_));
    EXPECT_EQ(path, document_.FileName);
    EXPECT_EQ(std::pair(true, false), State());
    Change();
    EXPECT_EQ(0, document_.Save(saveDialog_));
    EXPECT_EQ(std::pair(true, false), State());
    // One flush attempt for each of the two saves.
    EXPECT_EQ(2, calls->attempts);
    // No box: a failed folder flush is not reported to the user.
    EXPECT_TRUE(boxes_.Shown().empty());
    TDataFile saved;
    ASSERT_EQ(0, saved.LoadFromFile(path));
    EXPECT_EQ(2, saved.Subjects.Count);
}

TEST_F(DataFileTest, SaveOntoADirectoryFailsAndLeavesNoTemporaryFile) {
    const std::filesystem::path target = dir_.Path() / "plan.ocn";
    // A folder where the file should be.
    std::filesystem::create_directory(target);
    EXPECT_EQ(-1, document_.SaveToFile(target.string()));
    EXPECT_EQ(std::pair(false, false), State());
    EXPECT_TRUE(std::filesystem::is_directory(target));
    const auto entries = std::distance(std::filesystem::directory_iterator(dir_.Path()),
                                       std::filesystem::directory_iterator());
    // Only that folder remains: the failed save's temporary file is gone.
    EXPECT_EQ(1, entries);
}

TEST_F(DataFileTest, SaveReplacesALongerFileWhole) {
    const std::string path = dir_.File("plan.ocn");
    // A longer file is replaced whole, with no tail left, matching the sample of a new document.
    std::filesystem::copy_file(SamplePath("rich_00.ocn"), path);
    ASSERT_EQ(0, document_.New(saveDialog_));
    ASSERT_EQ(0, document_.SaveToFile(path));
    EXPECT_EQ(ReadBytes(SamplePath("edge_new_document.ocn")), ReadBytes(path));
}

TEST_F(DataFileTest, LoadOfAFileThatCannotBeReadLeavesTheDocumentAsItWas) {
    Change();
    EXPECT_EQ(-1, document_.LoadFromFile(dir_.File("nie-ma.ocn")));
    // A folder path cannot be loaded either.
    EXPECT_EQ(-1, document_.LoadFromFile(dir_.Path().string()));  // a folder
    // Neither waits for a writer nor reads without end.
    const std::string fifo = dir_.File("fifo.ocn");
    // A FIFO with no writer, where opening it for reading would block.
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    EXPECT_EQ(-1, document_.LoadFromFile(fifo));
    // /dev/zero never ends, so its size must bound the read.
    EXPECT_EQ(-1, document_.LoadFromFile("/dev/zero"));
    const std::string huge = dir_.File("huge.ocn");
    std::filesystem::copy_file(SamplePath("rich_00.ocn"), huge);
    // One byte past kLargestReadableFile is refused, though the file starts as a valid sample.
    std::filesystem::resize_file(huge, platform::kLargestReadableFile + 1);
    EXPECT_EQ(-1, document_.LoadFromFile(huge));
    // After every failed load the document keeps its one subject, unnamed and modified.
    EXPECT_EQ(1, document_.Subjects.Count);
    EXPECT_EQ(std::pair(false, true), State());
}

}  // namespace
