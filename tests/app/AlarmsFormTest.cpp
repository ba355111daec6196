/*
 * Tests the alarms window: which subjects it lists against the document's alarm threshold, how it
 * prints their averages, that each showing refills it, that its two lists keep one row selected,
 * that NaN marks are listed as the reports list them, and that it opens from the main window. Each
 * AlarmsTest builds a new document with threshold 2.0 and ',' as the separator, constructs
 * TAlarmsForm over it and reads the lists after show().
 */
#include <QToolButton>
#include <cmath>

#include "app/AlarmsForm.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/Panel.h"
#include "reports/ReportValues.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/qt/ModalWatch.h"
#include "tests/support/qt/UserInput.h"
#include "ui_AlarmsForm.h"

namespace {

using testing_support::AddSubject;

// Gives each row's text in order, so a whole list compares against one vector.
std::vector<std::string> Items(const platform::ListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i) items.push_back(list.item(i)->text().toStdString());
    return items;
}

// Clicks the row's centre in the viewport, as a user would, so the form's own selection handling
// runs.
void ClickRow(platform::ListBox& list, int row) {
    user_input::Click(*list.viewport(), list.visualItemRect(list.item(row)).center());
}

class AlarmsTest : public ::testing::Test {
  protected:
    // MakeNew resets the document first; the threshold set afterwards then holds for every test.
    AlarmsTest() {
        testing_support::MakeNew(document);
        document.Settings.AlarmThreshold = 2.0;
    }
    TDataFile document;
    testing_support::DecimalSeparatorOverride separator{','};
};

}  // namespace

TEST_F(AlarmsTest, ListsSubjectsAtOrUnderTheThresholdWithTruncatedAverages) {
    document.Settings.MarksValues[0] = 1.23456;  // "1"
    document.Settings.MarksValues[4] = 2.0001;   // "2-"
    AddSubject(document, "Matematyka", {3});     // exactly 2
    AddSubject(document, "Fizyka", {4});         // 2.0001
    AddSubject(document, "Chemia", {});          // no marks
    AddSubject(document, "Biologia", {0}, 0);    // 1.23456, not in the general average
    AddSubject(document, "Polski", {12});
    TAlarmsForm form(document);
    form.show();

    EXPECT_EQ("Alarmy", form.windowTitle().toStdString());
    EXPECT_EQ("Przedmiot", form.Ui().panelNamesHeader->Caption());
    EXPECT_EQ("Średnia", form.Ui().panelAveragesHeader->Caption());
    EXPECT_EQ((std::vector<std::string>{"Matematyka", "Chemia", "Biologia"}),
              Items(*form.Ui().NamesList));
    // 1.23456 shows as "1,234", not "1,235", so averages are cut after three decimals; Chemia,
    // with no marks, shows "0" and is listed.
    EXPECT_EQ((std::vector<std::string>{"2", "0", "1,234"}), Items(*form.Ui().AveragesList));
}

TEST_F(AlarmsTest, AveragesFollowTheUsersDecimalSeparator) {
    // This override outlives the fixture's ',' for the rest of the test, so the same average
    // prints with a point.
    testing_support::DecimalSeparatorOverride point('.');
    AddSubject(document, "Fizyka", {3, 4});  // 1.95
    TAlarmsForm form(document);
    form.show();
    EXPECT_EQ((std::vector<std::string>{"1.95"}), Items(*form.Ui().AveragesList));
}

TEST_F(AlarmsTest, EachShowingStartsAfreshAndAnEmptyDocumentListsNothing) {
    AddSubject(document, "Fizyka", {3});
    TAlarmsForm form(document);
    form.show();
    EXPECT_EQ(1, form.Ui().NamesList->count());
    // OK hides the form; showing it again over a document emptied by MakeNew lists nothing from
    // the first showing.
    form.Ui().btnOK->click();
    EXPECT_FALSE(form.isVisible());
    testing_support::MakeNew(document);
    form.show();
    EXPECT_EQ(0, form.Ui().NamesList->count());
    EXPECT_EQ(0, form.Ui().AveragesList->count());
}

TEST_F(AlarmsTest, BothListsAlwaysSelectTheSameRow) {
    // Three subjects with the same mark, so all three are listed and each list has three rows.
    for (const char* name : {"A", "B", "C"}) AddSubject(document, name, {0});
    TAlarmsForm form(document);
    form.show();
    ClickRow(*form.Ui().NamesList, 1);
    EXPECT_EQ(1, form.Ui().AveragesList->ItemIndex());
    ClickRow(*form.Ui().AveragesList, 2);
    EXPECT_EQ(2, form.Ui().NamesList->ItemIndex());
    // Key_Up moves the names list from row 2 to 1, and the averages list follows a keyboard move
    // as well as a click.
    user_input::KeyPress(*form.Ui().NamesList, Qt::Key_Up);
    EXPECT_EQ(1, form.Ui().NamesList->ItemIndex());
    EXPECT_EQ(1, form.Ui().AveragesList->ItemIndex());
}

// A mark worth NaN makes an average shown as 0 and compared as that 0, and a NaN threshold has
// no average above it: the window lists what the reports list under "Zagrożenia z przedmiotów".
TEST_F(AlarmsTest, ANaNAverageIsListedAsTheReportsListIt) {
    const struct {
        double threshold;
        std::vector<std::string> names;
        std::vector<std::string> averages;
    } cases[] = {{2.0, {"Historia"}, {"0"}},
                 {-1.0, {}, {}},
                 {std::nan(""), {"Historia", "Biologia"}, {"0", "5"}}};
    for (const auto& [threshold, names, averages] : cases) {
        testing_support::MakeNaNMarkDocument(document, threshold);
        TAlarmsForm form(document);
        form.show();
        EXPECT_EQ(names, Items(*form.Ui().NamesList)) << "under " << threshold;
        EXPECT_EQ(averages, Items(*form.Ui().AveragesList)) << "under " << threshold;
        // The names must also equal the reports' EndangeredList for the same document and
        // threshold.
        EXPECT_EQ(SummarizeSubjects(document).EndangeredList, Items(*form.Ui().NamesList))
            << "under " << threshold;
    }
}

TEST_F(MainWindowTest, AlarmsOpenFromTheMenuAndTheToolBar) {
    TMainForm& form = Open();
    form.show();
    AddSubject(form.DataFile, "Fizyka", {0});
    // Both entry points must open the same modal form, showing the one subject's average "1"; OK
    // closes it so ExpectModal can return.
    const auto check = [](TAlarmsForm& alarms) {
        EXPECT_EQ((std::vector<std::string>{"1"}), Items(*alarms.Ui().AveragesList));
        alarms.Ui().btnOK->click();
    };
    testing_support::ExpectModal<TAlarmsForm>([&] { ui().mAlarms->trigger(); }, check);
    testing_support::ExpectModal<TAlarmsForm>([&] { ui().btnAlarms->click(); }, check);
    // Opening the alarms window only reads the document, so it stays unmodified.
    EXPECT_FALSE(form.IsModified());
}
