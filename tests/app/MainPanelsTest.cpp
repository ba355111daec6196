/*
 * Tests the main window's panels through a fixture that opens the form with Open(), reaches its
 * generated widgets through ui() and sets the current day through today. Each test fills
 * form.DataFile, calls the matching Refresh method or clicks a button, then reads labels, bars,
 * edits and grids, sometimes through Qt's accessibility interfaces as a screen reader would. Tests
 * that check visibility or laid-out geometry call show() first, because isVisible and final widths
 * depend on a shown window; the others check isHidden. The average-row helpers record each bar's
 * right end right after showing, so later checks compare against the layout's own placement.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>

#include "app/AddChangeEventForm.h"
#include "app/MainRoutines.h"
#include "core/DocumentLimits.h"
#include "platform/Dates.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/DatePicker.h"
#include "platform/qt/DrawGrid.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Memo.h"
#include "platform/qt/Panel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/qt/AccessibleActions.h"
#include "tests/support/qt/ModalWatch.h"
#include "ui_AddChangeEventForm.h"

namespace {

using testing_support::AddSubject;

// One past the widget's last pixel column in its parent: x 10 and width 50 give 60, where a widget
// placed directly after would start.
int RightEdge(const QWidget& widget) {
    return widget.x() + widget.width();
}

// A number label before its bar shows its whole number, or the number cut short with an
// ellipsis and whole in its hint and name, within its own width and left of its bar, and the
// bar keeps its right end.
void ExpectWholeOrElided(const QLabel& label, const QWidget& bar, int barRight,
                         const QString& number) {
    const QString shown = label.text();
    const QChar ellipsis(0x2026);
    // Only a text that differs from the number must be an elided prefix. "1073…" passes for
    // "1073743,824" because chopped(1) drops the ellipsis and "1073" begins the number.
    if (shown != number) {
        EXPECT_TRUE(shown.endsWith(ellipsis)) << shown.toStdString();
        EXPECT_TRUE(number.startsWith(shown.chopped(1))) << shown.toStdString();
        EXPECT_EQ(number, label.toolTip());
        EXPECT_EQ(number, label.accessibleName());
    }
    // Measured against contentsRect rather than width, so the label's margins and frame also count
    // against the text.
    EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width())
        << shown.toStdString() << " in " << label.objectName().toStdString();
    // The label may widen only up to the bar's left edge, never over it.
    EXPECT_LE(RightEdge(label), bar.x()) << label.objectName().toStdString();
    // barRight was taken before any refresh, so a bar that moved or shrank its right end fails
    // here.
    EXPECT_EQ(barRight, RightEdge(bar)) << bar.objectName().toStdString();
}

// The number labels of the averages, each with its bar and the bar's right end as laid out.
struct AverageRow {
    QLabel* label;
    QWidget* bar;
    int barRight;
};

// Must be called after show() and before the numbers change, because barRight records the layout
// as first placed.
std::vector<AverageRow> AverageRows(Ui::TMainForm& ui) {
    std::vector<AverageRow> rows;
    for (const auto& [label, bar] :
         {std::pair<QLabel*, QWidget*>{ui.lblSubjectAverage, ui.SubAvBar},
          {ui.lblGeneralAverage, ui.GenAvBar},
          {ui.lblAllSubjectsAverage, ui.AllSubAvBar},
          {ui.lblFinalMarksAverage, ui.FinalMarksAvBar}})
        rows.push_back({label, bar, RightEdge(*bar)});
    return rows;
}

}  // namespace

TEST_F(MainWindowTest, AnAverageLabelShowsItsWholeNumberOrElidesIt) {
    TMainForm& form = Open();
    form.show();
    const std::vector<AverageRow> rows = AverageRows(ui());

    // Flag 1 and final mark 12 make this single subject count in all four averages, so every row
    // is expected to show the same number.
    AddSubject(form.DataFile, "A", {12}, 1, 12);  // one "5", final mark "5"
    // The shown number is cut, not rounded, to three decimals: 1073743.8245 shows as
    // "1073743,824". The second value is long enough in exponent form that a row may have to elide
    // it.
    const std::pair<double, const char*> averages[] = {
        {1073743.8245, "1073743,824"},
        {1.23456789012345e300, "1,23456789012345E300"},
        {4.5, "4,5"}};
    for (const auto& [value, number] : averages) {
        // Only the mark's value changes. The refresh recomputes every average from it.
        form.DataFile.Settings.MarksValues[12] = value;
        form.RefreshSubjectsList();
        for (const AverageRow& row : rows)
            ExpectWholeOrElided(*row.label, *row.bar, row.barRight, number);
    }
    // An ordinary average stands where the layout has it.
    EXPECT_EQ("4,5", ui().lblGeneralAverage->text().toStdString());
    // A number that fits leaves the label at its minimum width, and without elision it has no
    // tooltip.
    EXPECT_EQ(ui().lblGeneralAverage->minimumWidth(), ui().lblGeneralAverage->width());
    EXPECT_EQ("", ui().lblGeneralAverage->toolTip().toStdString());
}

// A number the row has room for shows whole: the label takes from its bar as much of the row as
// the number needs, and stays left of the bar, which keeps its right end.
TEST_F(MainWindowTest, AnAverageLabelTakesTheRoomItsRowHasForTheWholeNumber) {
    TMainForm& form = Open();
    form.show();
    const std::vector<AverageRow> rows = AverageRows(ui());

    AddSubject(form.DataFile, "A", {12}, 1, 12);  // one "5", final mark "5"
    // Fifteen characters, sign included, are expected to fit in every row, so the label must show
    // the exact text, not an elided one.
    const std::pair<double, const char*> averages[] = {{99999999999.999, "99999999999,999"},
                                                       {-61191523.125, "-61191523,125"}};
    for (const auto& [value, number] : averages) {
        form.DataFile.Settings.MarksValues[12] = value;
        form.RefreshSubjectsList();
        for (const AverageRow& row : rows) {
            EXPECT_EQ(number, row.label->text().toStdString())
                << row.label->objectName().toStdString();
            ExpectWholeOrElided(*row.label, *row.bar, row.barRight, number);
        }
    }
}

TEST_F(MainWindowTest, TheSubjectBrowserShowsMarksAverageAndAMarkedBar) {
    TMainForm& form = Open();
    // Three marks, no final mark and flag left unset, so the final mark reads "brak" and the
    // extra-subject label stays hidden.
    AddSubject(form.DataFile, "Polski", {12, 11, 7});  // 5, 4+, 3-
    form.RefreshSubjectsList();

    EXPECT_EQ("5,4+,3-", ui().edMarks->Text());
    EXPECT_EQ("4,133", ui().lblSubjectAverage->text().toStdString());
    EXPECT_EQ("brak", ui().lblFinalMark->text().toStdString());
    EXPECT_TRUE(ui().lblDodatkowy->isHidden());
    const int barWidth = ui().SubAvBar->width();
    // The fill is the average's share of a top value of 6, cut to whole pixels: a 120-pixel bar at
    // 4.133 gives 4.133 / 6 × 120 = 82.66, so 82.
    EXPECT_EQ(static_cast<int>(4.133 / 6.0 * barWidth), ui().SubAvBarFill->width());
    EXPECT_FALSE(ui().SubAvBarFill->isHidden());
    EXPECT_FALSE(ui().SubAvBarImg->isHidden());
    // The fill's colour for this average, compared to the exact value the form sets.
    EXPECT_EQ(0xA00000u, ui().SubAvBarFill->Color());
}

TEST_F(MainWindowTest, ASubjectWithoutMarksHidesTheBarWithItsMarker) {
    TMainForm& form = Open();
    // Shown, because the checks below use isVisible.
    form.show();
    AddSubject(form.DataFile, "Polski", {12});
    AddSubject(form.DataFile, "Nowy", {});
    form.RefreshSubjectsList();
    EXPECT_TRUE(ui().SubAvBarImg->isVisible());
    // Moves to "Nowy", which has no marks, so its average falls to "0".
    ui().btnSubjectNext->click();
    EXPECT_EQ("0", ui().lblSubjectAverage->text().toStdString());
    EXPECT_FALSE(ui().SubAvBarFill->isVisible());
    EXPECT_FALSE(ui().SubAvBarImg->isVisible());
}

TEST_F(MainWindowTest, AnAverageAtTheThresholdShowsThePlainRedBar) {
    TMainForm& form = Open();
    // Flag 0 marks the subject as extra, which shows lblDodatkowy. The final mark 9 reads "4".
    AddSubject(form.DataFile, "Fizyka", {3}, 0, 9);  // a single "2"; final mark "4"
    form.RefreshSubjectsList();
    EXPECT_EQ("2", ui().lblSubjectAverage->text().toStdString());
    EXPECT_EQ("4", ui().lblFinalMark->text().toStdString());
    EXPECT_FALSE(ui().lblDodatkowy->isHidden());
    // At this average the bar hides its marker image and keeps only the fill, in the colour
    // checked next.
    EXPECT_TRUE(ui().SubAvBarImg->isHidden());
    EXPECT_EQ(0xFFu, ui().SubAvBarFill->Color());
}

TEST_F(MainWindowTest, AnAverageAboveTheTopFillsTheWholeBar) {
    TMainForm& form = Open();
    // With "5" worth 9 the average exceeds the bar's top of 6, and the fill is clamped to the
    // bar's full width.
    form.DataFile.Settings.MarksValues[12] = 9.0;  // "5" now worth more than "6"
    AddSubject(form.DataFile, "WF", {12});
    form.RefreshSubjectsList();
    EXPECT_EQ(ui().SubAvBar->width(), ui().SubAvBarFill->width());
}

TEST_F(MainWindowTest, AveragesFromTheInt32LimitOnShowTheirTruncatedValue) {
    TMainForm& form = Open();
    // Mark values large enough to reach the 32-bit integer range, to show averages are not
    // narrowed to int.
    form.DataFile.Settings.MarksValues[12] = 3000000.0;    // "5"
    form.DataFile.Settings.MarksValues[9] = 2147483.6489;  // "4"
    AddSubject(form.DataFile, "A", {12}, 1, 12);
    AddSubject(form.DataFile, "B", {9}, 0, 9);
    form.RefreshSubjectsList();
    EXPECT_EQ("3000000", ui().lblSubjectAverage->text().toStdString());
    EXPECT_EQ("3000000", ui().lblGeneralAverage->text().toStdString());
    // Both subjects count here: (3000000 + 2147483.6489) / 2 = 2573741.82445, cut to
    // "2573741,824". The general and final-mark averages count only flagged subject A.
    EXPECT_EQ("2573741,824", ui().lblAllSubjectsAverage->text().toStdString());
    EXPECT_EQ("3000000", ui().lblFinalMarksAverage->text().toStdString());
    ui().btnSubjectNext->click();
    // 2147483.6489 cut to three decimals gives 2147483.648, and it still fills the whole bar.
    EXPECT_EQ("2147483,648", ui().lblSubjectAverage->text().toStdString());
    EXPECT_EQ(ui().SubAvBar->width(), ui().SubAvBarFill->width());
}

TEST_F(MainWindowTest, AnEmptyDocumentShowsTheEmptyBrowserAndZeroAverages) {
    Open();
    // With no subjects the combo box has no selection.
    EXPECT_EQ(-1, ui().cbSubject->ItemIndex());
    EXPECT_EQ("", ui().edMarks->Text());
    EXPECT_TRUE(ui().SubAvBarFill->isHidden());
    EXPECT_TRUE(ui().lblDodatkowy->isHidden());
    for (QLabel* label :
         {ui().lblGeneralAverage, ui().lblAllSubjectsAverage, ui().lblFinalMarksAverage})
        EXPECT_EQ("0", label->text().toStdString());
    EXPECT_TRUE(ui().GenAvBarFill->isHidden());
    EXPECT_TRUE(ui().AllSubAvBarFill->isHidden());
    EXPECT_TRUE(ui().FinalMarksAvBarFill->isHidden());
}

TEST_F(MainWindowTest, TheAveragesBoxCountsSubjectsByTheirFlag) {
    TMainForm& form = Open();
    AddSubject(form.DataFile, "A", {12}, 1, 12);  // 5, final 5
    AddSubject(form.DataFile, "B", {6}, 0, 6);    // 3, final 3, extra subject
    form.RefreshSubjectsList();
    EXPECT_EQ("5", ui().lblGeneralAverage->text().toStdString());
    // (5 + 3) / 2 = 4. Only the "all subjects" average includes extra subject B.
    EXPECT_EQ("4", ui().lblAllSubjectsAverage->text().toStdString());
    EXPECT_EQ("5", ui().lblFinalMarksAverage->text().toStdString());
    EXPECT_EQ(0x800000u, ui().GenAvBarFill->Color());
}

TEST_F(MainWindowTest, TheSelectionStaysOnItsIndexAndFallsBackToTheFirstSubject) {
    TMainForm& form = Open();
    AddSubject(form.DataFile, "A", {});
    AddSubject(form.DataFile, "B", {});
    AddSubject(form.DataFile, "C", {});
    form.RefreshSubjectsList();
    // Selects the third subject, which the next refresh keeps by index.
    SelectComboBoxItem(*ui().cbSubject, 2);
    form.RefreshSubjectsList();
    EXPECT_EQ(2, ui().cbSubject->ItemIndex());

    // After deleting index 2 only indices 0 and 1 remain, so the refresh falls back to the first
    // subject.
    form.DataFile.Subjects.Delete(2);
    form.RefreshSubjectsList();
    EXPECT_EQ(0, ui().cbSubject->ItemIndex());
}

TEST_F(MainWindowTest, PreviousAndNextWrapAround) {
    TMainForm& form = Open();
    AddSubject(form.DataFile, "A", {12});
    AddSubject(form.DataFile, "B", {9});
    form.RefreshSubjectsList();

    // Previous from the first subject wraps to the last, index 1; next from the last wraps back to
    // 0.
    ui().btnSubjectPrev->click();
    EXPECT_EQ(1, ui().cbSubject->ItemIndex());
    EXPECT_EQ("4", ui().edMarks->Text());
    ui().btnSubjectNext->click();
    EXPECT_EQ(0, ui().cbSubject->ItemIndex());
    EXPECT_EQ("5", ui().edMarks->Text());
}

TEST_F(MainWindowTest, TheHeaderStripPlacesEachLabelAfterThePreviousOne) {
    TMainForm& form = Open();
    TStudent& pupil = form.DataFile.Student;
    pupil.Name = "Anna";
    pupil.Surname = "Nowak";
    // Class 2 is written as the Roman numeral "II", followed by the class letter and the school
    // type.
    pupil.Class = 2;
    pupil.ClassChar = 'b';
    pupil.SchoolType = "gimnazjum";
    pupil.SchoolYear = 2005;
    form.RefreshStudentInfo();

    EXPECT_EQ("Anna Nowak", ui().lblStudentName->text().toStdString());
    EXPECT_EQ("II b gimnazjum", ui().lblStudentClass->text().toStdString());
    // The year range is followed by three spaces even with no term or school, and the later parts
    // are appended after them.
    EXPECT_EQ("Rok szkolny: 2005/2006   ", ui().lblMoreInfo->text().toStdString());
    // Each label starts a fixed gap after the previous one's right edge: 5 pixels, then 10.
    EXPECT_EQ(RightEdge(*ui().lblStudentName) + 5, ui().lblStudentClass->x());
    EXPECT_EQ(RightEdge(*ui().lblStudentClass) + 10, ui().lblMoreInfo->x());

    pupil.Term = "I";
    pupil.SchoolName = "Gimnazjum nr 1";
    form.RefreshStudentInfo();
    EXPECT_EQ("Rok szkolny: 2005/2006   Semestr: I  Szkoła: Gimnazjum nr 1",
              ui().lblMoreInfo->text().toStdString());
}

TEST_F(MainWindowTest, ALongMarksLineOpensOnItsFirstMarks) {
    TMainForm& form = Open();
    form.show();
    // Four hundred "5" marks and a final "1" make a line of 400 × 2 + 1 = 801 characters, wider
    // than the edit.
    AddSubject(form.DataFile, "Polski", std::vector<char>(400, 12));
    form.DataFile.Subjects.Get(0)->Marks.AddMark(0);
    form.RefreshSubjectsList();
    platform::Edit& marks = *ui().edMarks;
    ASSERT_EQ(801u, marks.Text().size());  // "5," 400 times, then "1"
    // The first mark's character stands inside the edit, as a screen reader finds it too.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(&marks);
    ASSERT_NE(nullptr, line);
    ASSERT_NE(nullptr, line->textInterface());
    // characterRect gives screen coordinates. Mapping its centre back into the edit checks that
    // the line is scrolled to its start, not to its end.
    const QRect first = line->textInterface()->characterRect(0);
    EXPECT_TRUE(marks.rect().contains(marks.mapFromGlobal(first.center()))) << first.x();
    EXPECT_EQ(0, marks.cursorPosition());
}

TEST_F(MainWindowTest, TheMarksLineOfAHugeSubjectShowsItsFirstMarksOnly) {
    TMainForm& form = Open();
    // Ten thousand "2" marks give 10000 × 2 − 1 = 19999 characters, which are still shown in full.
    AddSubject(form.DataFile, "Polski", std::vector<char>(10000, 3));
    form.RefreshSubjectsList();
    EXPECT_EQ(10000u * 2 - 1, ui().edMarks->Text().size());
    form.DataFile.Subjects.Get(0)->Marks.AddMark(12);
    form.RefreshSubjectsList();
    const std::string shown = ui().edMarks->Text();
    // One more mark and the line is cut, ending in a comma and an ellipsis. The ellipsis takes
    // three bytes in UTF-8, hence the last four bytes.
    EXPECT_EQ(",…", shown.substr(shown.size() - 4));
    EXPECT_EQ(std::string("2,2"), shown.substr(0, 3));
    // Only the display is cut; the document keeps all 10001 marks.
    EXPECT_EQ(10001, form.DataFile.Subjects.Get(0)->Marks.Count);
}

TEST_F(MainWindowTest, TheHeaderStripElidesWhatItsWidthCannotHold) {
    TMainForm& form = Open();
    form.show();
    TStudent& pupil = form.DataFile.Student;
    pupil.Name = "Anna";
    pupil.Surname = "Nowak";
    pupil.SchoolYear = 2005;
    std::string school = "Zespół Szkół Ogólnokształcących";
    // Forty repeats make a school name far wider than any window.
    for (int i = 0; i < 40; ++i) school += " imienia Marii Skłodowskiej-Curie";
    pupil.SchoolName = school;
    form.RefreshStudentInfo();

    const QWidget& strip = *ui().Panel10;
    QLabel& more = *ui().lblMoreInfo;
    const QString whole = QString::fromStdString("Rok szkolny: 2005/2006   Szkoła: " + school);
    EXPECT_TRUE(more.text().endsWith(QChar(0x2026))) << more.text().toStdString();
    EXPECT_TRUE(whole.startsWith(more.text().chopped(1)));
    // The right margin allowed equals the name label's left inset within the strip.
    EXPECT_LE(RightEdge(more), strip.width() - ui().lblStudentName->x());
    EXPECT_EQ(whole, more.toolTip());
    EXPECT_EQ(whole, more.accessibleName());
    EXPECT_EQ("Anna Nowak", ui().lblStudentName->text().toStdString());
    EXPECT_EQ("", ui().lblStudentName->toolTip().toStdString());

    // A wider window shows more of it.
    const qsizetype narrow = more.text().size();
    // processEvents delivers the resize so the labels are laid out again before the next read.
    form.resize(form.width() + 200, form.height());
    QCoreApplication::processEvents();
    EXPECT_GT(more.text().size(), narrow);
    EXPECT_LE(RightEdge(more), strip.width() - ui().lblStudentName->x());

    // A pupil name of a million characters takes the strip and leaves the rest nothing.
    pupil.Name = std::string(1000000, 'Z');
    form.RefreshStudentInfo();
    QLabel& name = *ui().lblStudentName;
    EXPECT_TRUE(name.text().endsWith(QChar(0x2026)));
    EXPECT_LE(RightEdge(name), strip.width() - name.x());
    // The accessible name holds the whole unelided text: a million characters plus " Nowak", 6
    // more.
    EXPECT_EQ(1000000 + 6, name.accessibleName().size());
}

TEST_F(MainWindowTest, TheTodayBoxShowsTheDateTheWeekdayAndTheNameDays) {
    // The fixture's day, read when the form opens.
    today.Set(2004, 8, 14);  // a Saturday
    TMainForm& form = Open();
    EXPECT_EQ("14 sierpnia 2004", ui().lblActualDate->text().toStdString());
    EXPECT_EQ("Sobota", ui().lblDayName->text().toStdString());
    EXPECT_EQ(0x800000u, FontColor(*ui().lblDayName));
    EXPECT_EQ(form.NameDays.GetNames(platform::EncodeDate(2004, 8, 14)),
              ui().lblImieniny->text().toStdString());
    const int boxWidth = ui().InfoBoxToday->width();
    // The date label is centred in its box by the fixture's CentredLeft helper.
    EXPECT_EQ(CentredLeft(boxWidth, ui().lblActualDate->width()), ui().lblActualDate->x());

    today.Set(2004, 8, 15);  // a Sunday
    form.RefreshToday();
    EXPECT_EQ("Niedziela", ui().lblDayName->text().toStdString());
    // Sunday's weekday name gets a different font colour from Saturday's.
    EXPECT_EQ(0xFFu, FontColor(*ui().lblDayName));
}

TEST_F(MainWindowTest, TheLessonPlanShowsTodayOrTomorrow) {
    today.Set(2005, 10, 9);  // a Sunday
    TMainForm& form = Open();
    // Days[0] is the day after Sunday, so it serves as Monday; Days[5] as Saturday.
    form.DataFile.LessonPlan.Days[0] = "Matematyka\r\nPolski";
    form.DataFile.LessonPlan.Days[5] = "Sobota";
    form.RefreshLessonPlan();
    // On a Sunday with no stored choice the plan opens on today, whose entry is empty.
    EXPECT_TRUE(ui().btnSetLessonPlanForToday->isChecked());
    EXPECT_EQ("", ui().memoLessonPlan->Text());

    ui().btnSetLessonPlanForTomorrow->click();
    // Day setting 2 stands for tomorrow and 1 for today, as the next test also shows.
    EXPECT_EQ(2, form.DataFile.Settings.LessonPlanDay);
    EXPECT_EQ("Matematyka\r\nPolski", ui().memoLessonPlan->Text());
    // Switching the day is stored in Settings without marking the document as modified.
    EXPECT_FALSE(form.IsModified());

    // The stored choice is still tomorrow, which from Saturday is Sunday and so is empty.
    today.Set(2005, 10, 8);  // a Saturday: tomorrow is Sunday
    form.RefreshLessonPlan();
    EXPECT_TRUE(ui().btnSetLessonPlanForTomorrow->isChecked());
    EXPECT_EQ("", ui().memoLessonPlan->Text());
    ui().btnSetLessonPlanForToday->click();
    EXPECT_EQ("Sobota", ui().memoLessonPlan->Text());
}

TEST_F(MainWindowTest, TheDayToggledThroughTheAccessibilityInterfaceIsShownAndStored) {
    // The fixture's default day is a Monday, so today shows Days[0] and tomorrow Days[1].
    TMainForm& form = Open();  // a Monday
    form.DataFile.LessonPlan.Days[0] = "Matematyka";
    form.DataFile.LessonPlan.Days[1] = "Chemia";
    form.RefreshLessonPlan();
    QAbstractButton& today = *ui().btnSetLessonPlanForToday;
    QAbstractButton& tomorrow = *ui().btnSetLessonPlanForTomorrow;

    accessible_actions::Toggle(tomorrow);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&tomorrow)->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&today)->state().checked);
    EXPECT_EQ(2, form.DataFile.Settings.LessonPlanDay);
    EXPECT_EQ("Chemia", ui().memoLessonPlan->Text());
    accessible_actions::Toggle(today);
    EXPECT_EQ(1, form.DataFile.Settings.LessonPlanDay);
    EXPECT_EQ("Matematyka", ui().memoLessonPlan->Text());
    EXPECT_FALSE(form.IsModified());

    // A stored day that is neither is shown as today and kept as it was.
    accessible_actions::Toggle(tomorrow);
    // A stored 0 is shown as today and left unchanged by the refresh.
    form.DataFile.Settings.LessonPlanDay = 0;
    form.RefreshLessonPlan();
    EXPECT_TRUE(today.isChecked());
    EXPECT_EQ(0, form.DataFile.Settings.LessonPlanDay);
    EXPECT_EQ("Matematyka", ui().memoLessonPlan->Text());
}

TEST_F(MainWindowTest, TheDaysLeftBoxCountsDownToTheHolidays) {
    TMainForm& form = Open();
    TStudent& pupil = form.DataFile.Student;
    // The same date as the fixture's default day, as the counts below confirm: now + 2 leaves two
    // days.
    const TDateTime now = platform::EncodeDate(2005, 10, 3);

    pupil.EndOfSchoolYear = now + 2;
    form.RefreshDaysToEndOfSchoolYear();
    EXPECT_EQ("pozostało:", ui().lblRemain->text().toStdString());
    EXPECT_EQ("2 dni", ui().lblDaysToEndOfSchoolYear->text().toStdString());
    // The count label starts 4 pixels after the "remains" label's right edge.
    EXPECT_EQ(RightEdge(*ui().lblRemain) + 4, ui().lblDaysToEndOfSchoolYear->x());

    pupil.EndOfSchoolYear = now + 1;
    form.RefreshDaysToEndOfSchoolYear();
    EXPECT_EQ("pozostał:", ui().lblRemain->text().toStdString());
    // One day takes the singular forms "pozostał:" and "dzień"; other counts take "pozostało:" and
    // "dni".
    EXPECT_EQ("1 dzień", ui().lblDaysToEndOfSchoolYear->text().toStdString());
    EXPECT_EQ(0u, FontColor(*ui().lblDaysToEndOfSchoolYear));

    // On the end day itself the lead label and the bar fill hide and "Wakacje" is shown instead of
    // a count.
    pupil.EndOfSchoolYear = now;
    form.RefreshDaysToEndOfSchoolYear();
    EXPECT_TRUE(ui().lblRemain->isHidden());
    EXPECT_EQ("Wakacje", ui().lblDaysToEndOfSchoolYear->text().toStdString());
    EXPECT_EQ(0xFFu, FontColor(*ui().lblDaysToEndOfSchoolYear));
    EXPECT_TRUE(ui().DaysToEndOfSchoolYearBarFill->isHidden());

    pupil.EndOfSchoolYear = now + 123;
    form.RefreshDaysToEndOfSchoolYear();
    EXPECT_FALSE(ui().lblRemain->isHidden());
    EXPECT_EQ("123 dni", ui().lblDaysToEndOfSchoolYear->text().toStdString());
    EXPECT_EQ(0u, FontColor(*ui().lblDaysToEndOfSchoolYear));
}

TEST_F(MainWindowTest, TheRangeLabelAndButtonFollowTheTimeTableRange) {
    today.Set(2005, 3, 3);
    TMainForm& form = Open();
    EXPECT_EQ("3 marca 2005", ui().lblTimeTableFromTo->text().toStdString());
    EXPECT_EQ("dzień", ui().btnSetTimeTableRange->text().toStdString());

    // Range 1 spans Monday to Sunday around Thursday 3 March: 28.02 to 06.03. Range 2 spans the
    // whole month.
    form.SetTimeTableRange(1, false);
    EXPECT_EQ("Od 28.02.2005 do 06.03.2005", ui().lblTimeTableFromTo->text().toStdString());
    EXPECT_EQ("tydzień", ui().btnSetTimeTableRange->text().toStdString());
    EXPECT_EQ(1, form.DataFile.Settings.MainTimeTableRange);
    EXPECT_FALSE(form.IsModified());

    form.SetTimeTableRange(2, false);
    EXPECT_EQ("Od 01.03.2005 do 31.03.2005", ui().lblTimeTableFromTo->text().toStdString());
    EXPECT_EQ("miesiąc", ui().btnSetTimeTableRange->text().toStdString());

    // Any range other than 1 or 2 falls back to a single day, range 0.
    form.SetTimeTableRange(5, false);  // anything else is a day
    EXPECT_EQ(0, form.DrawTimeTable.Range);
    EXPECT_EQ("dzień", ui().btnSetTimeTableRange->text().toStdString());
}

TEST_F(MainWindowTest, TheTimeTableGridShowsTheWeeksEvents) {
    today.Set(2005, 3, 3);
    TMainForm& form = Open();
    auto* test = new TClEvent;
    test->Subject = "Sprawdzian";
    form.DataFile.Calendar.AddEvent(4, 3, 2005, test);
    form.SetTimeTableRange(1, false);
    // The week holds one day with events, 4 March: a header row for it and one row for the event.
    EXPECT_EQ(2, form.DrawTimeTable.RowCount);  // the day's header and its event
    EXPECT_EQ(2, ui().TimeTableDrawGrid->RowCount());

    // A range that does not change rebuilds nothing.
    form.DataFile.Calendar.AddEvent(5, 3, 2005, new TClEvent);
    // With the same range and false passed, the new event on 5 March is not picked up. Passing
    // true rebuilds: two headers and two events give 4.
    form.SetTimeTableRange(1, false);
    EXPECT_EQ(2, form.DrawTimeTable.RowCount);
    form.SetTimeTableRange(1, true);
    EXPECT_EQ(4, form.DrawTimeTable.RowCount);
}

TEST_F(MainWindowTest, TheTimeTableGridReadsAsATableThatFollowsItsRows) {
    today.Set(2005, 3, 3);
    // The document is saved beside the program and opened later through the menu, with the week as
    // its stored range.
    const std::string path = programDir.File("terminarz.ocn");
    {
        TDataFile stored;
        testing_support::MakeNew(stored);
        testing_support::AddEvent(stored.Calendar, 2005, 3, 4, "Sprawdzian", "Kartkówka");
        testing_support::AddEvent(stored.Calendar, 2005, 3, 4, "Wycieczka");
        stored.Settings.MainTimeTableRange = 1;  // the week
        ASSERT_EQ(0, stored.SaveToFile(path));
    }
    TMainForm& form = Open();
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(ui().TimeTableDrawGrid);
    ASSERT_NE(nullptr, accessible);
    EXPECT_EQ("Terminarz", accessible->text(QAccessible::Name).toStdString());
    QAccessibleTableInterface* table = accessible->tableInterface();
    ASSERT_NE(nullptr, table);
    // The form opens with an empty document, so the table starts with no rows.
    EXPECT_EQ(0, table->rowCount());
    // Returns "(none)" for a missing cell, so a failed check shows a readable value instead of
    // dereferencing null.
    const auto cell = [&](int row, int column) {
        QAccessibleInterface* found = table->cellAt(row, column);
        return found == nullptr ? "(none)" : found->text(QAccessible::Name).toStdString();
    };

    // Primes the fixture to answer the next open dialog with this path before the menu item asks
    // for it.
    files.ExpectOpen(path);
    ui().mOpen->trigger();
    EXPECT_EQ(form.DrawTimeTable.RowCount, table->rowCount());
    EXPECT_EQ("4 marca 2005", cell(0, 0));
    EXPECT_EQ("Piątek", cell(0, 1));
    EXPECT_EQ("Sprawdzian", cell(1, 0));
    // An event row lists its subject and its second text in two columns; the second event fills
    // only column 0.
    EXPECT_EQ("Kartkówka", cell(1, 1));
    EXPECT_EQ("Wycieczka", cell(2, 0));

    // Selecting through the accessibility interface moves the grid's current row and its focused
    // cell to match.
    EXPECT_TRUE(table->selectRow(2));
    EXPECT_EQ(2, ui().TimeTableDrawGrid->Row());
    EXPECT_EQ(QList<int>{2}, table->selectedRows());
    EXPECT_EQ(table->cellAt(2, 0), accessible->focusChild());
    // "Press" on a row is a double click: the event dialog opens for today.
    testing_support::ExpectModal<TAddChangeEventForm>(
        [&] { accessible_actions::PressItem(*ui().TimeTableDrawGrid, 1); },
        [](TAddChangeEventForm& dialog) {
            // The dialog's date is today, 3 March, not the day of the pressed row.
            EXPECT_EQ(platform::EncodeDate(2005, 3, 3), dialog.Ui().DatePicker->Date());
            dialog.Ui().btnCancel->click();
        });
    // Pressing row 1 also makes it the grid's current row, after the dialog is cancelled.
    EXPECT_EQ(1, ui().TimeTableDrawGrid->Row());

    // Today alone, a Thursday, has no events, so the table empties; going back to the week
    // restores its 3 rows.
    form.SetTimeTableRange(0, false);  // Thursday holds nothing
    EXPECT_EQ(0, table->rowCount());
    form.SetTimeTableRange(1, false);
    EXPECT_EQ(3, table->rowCount());
    // A new document clears the calendar, and the accessible table follows it to zero rows.
    ui().mNew->trigger();
    EXPECT_EQ(0, table->rowCount());
}
