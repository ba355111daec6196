/*
 * Tests of the lesson plan editor, which shows one weekday's plan at a time in a memo, adds
 * subjects from a second combo as new last lines and writes the memo into the document only when
 * Apply is clicked. Each test starts from a fresh document with plans for Monday and Tuesday and
 * two subjects, and the fixture has already shown the form. The checks cover the modified status
 * and its accessible name, and the loss of unapplied text on a day switch or close. They also
 * cover keyboard and screen reader picks that must insert exactly once, and the main window
 * refreshing its plan after the dialog.
 */
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/LessonPlanForm.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/Memo.h"
#include "platform/qt/Panel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/qt/AccessibleActions.h"
#include "tests/support/qt/FakeMainServices.h"
#include "tests/support/qt/ModalWatch.h"
#include "tests/support/qt/UserInput.h"
#include "ui_LessonPlanForm.h"

namespace {

// The user picks an item from the combo's list.
void Pick(platform::ComboBox& combo, int index) {
    // setCurrentIndex alone does not emit activated, which Qt sends only for user picks, so the
    // signal is emitted by hand to reach the form's pick handling.
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

void TypeAtEnd(platform::Memo& memo, const QString& text) {
    // The cursor goes to the end first so the text is appended instead of typed wherever the
    // cursor happened to be.
    memo.moveCursor(QTextCursor::End);
    user_input::Type(memo, text);
}

// Types a new last line.
void TypeLine(platform::Memo& memo, const QString& text) {
    memo.moveCursor(QTextCursor::End);
    // Return is sent with "\r" as its text, as a real key press carries it; the expected strings
    // show the memo's Text() returning the break as "\r\n".
    user_input::KeyPress(memo, Qt::Key_Return, "\r");
    user_input::Type(memo, text);
}

class LessonPlanTest : public ::testing::Test {
  protected:
    // Monday gets two lines and Tuesday one; the added subjects fill the insert list as Biologia
    // (index 0) and Historia (index 1).
    LessonPlanTest() {
        testing_support::MakeNew(document);
        document.LessonPlan.Days[0] = "Polski\r\nFizyka";
        document.LessonPlan.Days[1] = "Chemia";
        testing_support::AddSubject(document, "Biologia");
        testing_support::AddSubject(document, "Historia");
        form.show();
    }
    Ui::TLessonPlanForm& ui() { return form.Ui(); }
    std::string Status() { return ui().panelStatus->Caption(); }

    // Members are initialised in declaration order: the fake services take the document's address
    // and the form takes both, so the document must come first and the form last.
    TDataFile document;
    testing_support::FakeMainServices main{&document};
    TLessonPlanForm form{document, main};
};

}  // namespace

TEST_F(LessonPlanTest, OpensOnMondayWithTheDaysAndSubjectsToInsert) {
    EXPECT_EQ("Plan lekcji", form.windowTitle().toStdString());
    std::vector<std::string> days;
    for (int i = 0; i < ui().cbDay->count(); ++i)
        days.push_back(ui().cbDay->itemText(i).toStdString());
    EXPECT_EQ((std::vector<std::string>{"Poniedziałek", "Wtorek", "Środa", "Czwartek", "Piątek",
                                        "Sobota"}),
              days);
    // Monday is index 0, so the memo starts with Monday's stored text.
    EXPECT_EQ(0, ui().cbDay->ItemIndex());
    EXPECT_EQ(2, ui().cbInsert->count());
    EXPECT_EQ(0, ui().cbInsert->ItemIndex());
    EXPECT_EQ("Polski\r\nFizyka", ui().mmPlan->Text());
    EXPECT_EQ("", Status());
    // Resizable, with no title-bar buttons.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_NE(form.minimumSize(), form.maximumSize());
}

TEST_F(LessonPlanTest, TheStatusSaysOnTheAccessibilityBusWhatItShows) {
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(ui().panelStatus);
    ASSERT_NE(nullptr, status);
    EXPECT_EQ("Stan", status->text(QAccessible::Name).toStdString());
    // Any edit sets the status to "Zmodyfikowany", and the accessible name joins label and status
    // with ": "; an empty status leaves the label alone.
    TypeAtEnd(*ui().mmPlan, "x");
    EXPECT_EQ("Stan: Zmodyfikowany", status->text(QAccessible::Name).toStdString());
    ui().btnApply->click();
    EXPECT_EQ("Stan", status->text(QAccessible::Name).toStdString());
}

// Picking another day reloads the memo from the document, so the typed "WF" is lost, and
// modifiedCalls stays 0 because nothing reached the document.
TEST_F(LessonPlanTest, SwitchingDaysDropsWhatWasNotApplied) {
    TypeLine(*ui().mmPlan, "WF");
    EXPECT_EQ("Zmodyfikowany", Status());
    Pick(*ui().cbDay, 1);
    EXPECT_EQ("Chemia", ui().mmPlan->Text());
    EXPECT_EQ("", Status());
    Pick(*ui().cbDay, 0);
    EXPECT_EQ("Polski\r\nFizyka", ui().mmPlan->Text());
    EXPECT_EQ(0, main.modifiedCalls);
}

TEST_F(LessonPlanTest, AppliedTextStaysWithItsDay) {
    TypeLine(*ui().mmPlan, "WF");
    ui().btnApply->click();
    EXPECT_EQ("", Status());
    // Apply writes the memo into the current day, clears the status and notifies the main services
    // once; the text then survives leaving and returning to Monday.
    EXPECT_EQ("Polski\r\nFizyka\r\nWF", document.LessonPlan.Days[0]);
    EXPECT_EQ(1, main.modifiedCalls);
    Pick(*ui().cbDay, 2);
    Pick(*ui().cbDay, 0);
    EXPECT_EQ("Polski\r\nFizyka\r\nWF", ui().mmPlan->Text());
}

TEST_F(LessonPlanTest, AnInsertedSubjectIsTheLastLineAndIsApplied) {
    // The cursor is placed at the start to show that insertion ignores it: the subject still
    // becomes a new last line.
    ui().mmPlan->moveCursor(QTextCursor::Start);
    // Index 1 is Historia; the insert changes only the memo, so the status stays modified until
    // Apply stores it.
    Pick(*ui().cbInsert, 1);
    EXPECT_EQ("Polski\r\nFizyka\r\nHistoria", ui().mmPlan->Text());
    EXPECT_EQ("Zmodyfikowany", Status());
    ui().btnApply->click();
    EXPECT_EQ("", Status());
    EXPECT_EQ("Polski\r\nFizyka\r\nHistoria", document.LessonPlan.Days[0]);
    EXPECT_EQ(1, main.modifiedCalls);
}

// A keyboard user walks to the eighth subject with the arrow keys and inserts it with Enter.
TEST_F(LessonPlanTest, TheArrowKeysReachASubjectAndEnterInsertsItOnce) {
    // After these six the insert list holds eight subjects: Biologia, Historia, then Chemia
    // through WF.
    for (const char* name : {"Chemia", "Fizyka", "Geografia", "Muzyka", "Plastyka", "WF"})
        testing_support::AddSubject(document, name);
    // Closing and showing again lets the form fill its insert list with the new subjects.
    form.close();
    form.show();
    user_input::Activate(form);
    ui().cbDay->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(ui().cbDay, Qt::Key_Tab);
    ASSERT_EQ(ui().cbInsert, QApplication::focusWidget());
    // Seven Down presses move from index 0 to index 7, the eighth subject WF; the checks after
    // show that browsing with arrows inserts nothing.
    for (int i = 0; i < 7; ++i) QTest::keyClick(ui().cbInsert, Qt::Key_Down);
    EXPECT_EQ("WF", ui().cbInsert->Text());
    EXPECT_EQ("Polski\r\nFizyka", ui().mmPlan->Text());
    EXPECT_EQ("", Status());
    QTest::keyClick(ui().cbInsert, Qt::Key_Return);
    EXPECT_EQ("Polski\r\nFizyka\r\nWF", ui().mmPlan->Text());
    EXPECT_EQ("Zmodyfikowany", Status());
    // Up after the insert only browses, so the plan keeps a single WF.
    QTest::keyClick(ui().cbInsert, Qt::Key_Up);
    EXPECT_EQ("Polski\r\nFizyka\r\nWF", ui().mmPlan->Text());
}

TEST_F(LessonPlanTest, APickInTheOpenedListInsertsOnce) {
    user_input::Activate(form);
    platform::ComboBox& insert = *ui().cbInsert;
    QAbstractItemView& list = *insert.view();
    insert.setFocus(Qt::TabFocusReason);
    // Alt+Down opens the popup list; Down then moves from Biologia to Historia and Return picks
    // it.
    QTest::keyClick(&insert, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(list.isVisible());
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ("Polski\r\nFizyka\r\nHistoria", ui().mmPlan->Text());

    // A screen reader opens the list with the box's action and selects a subject in it.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&insert);
    ASSERT_NE(nullptr, box);
    // The second pick goes through the accessible show-menu action and toggles item 0, Biologia.
    box->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    accessible_actions::ToggleItem(list, 0);
    // qWait(0) runs pending events so the pick's handling and the popup's closing are done before
    // the checks.
    QTest::qWait(0);
    EXPECT_EQ("Polski\r\nFizyka\r\nHistoria\r\nBiologia", ui().mmPlan->Text());
    EXPECT_FALSE(list.isVisible());
}

// A screen reader sets a subject's name as the box's text, then opens the list and picks that
// subject: one pick inserts it once. Typed, the name is no pick: leaving the box inserts nothing.
TEST_F(LessonPlanTest,
       ASubjectPickedAfterItsNameWasSetThroughTheAccessibilityInterfaceInsertsOnce) {
    testing_support::AddSubject(document, "Chemia");
    form.close();
    form.show();
    user_input::Activate(form);
    platform::ComboBox& insert = *ui().cbInsert;
    QAbstractItemView& list = *insert.view();
    insert.setFocus(Qt::TabFocusReason);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&insert);
    ASSERT_NE(nullptr, box);
    QAccessibleInterface* boxText = nullptr;
    for (int i = 0; i < box->childCount(); ++i)
        if (box->child(i)->editableTextInterface() != nullptr) boxText = box->child(i);
    ASSERT_NE(nullptr, boxText);
    // Setting the edit text through the accessible editable-text child is not a pick, so it must
    // not insert on its own.
    boxText->editableTextInterface()->replaceText(0, boxText->textInterface()->characterCount(),
                                                  "Chemia");
    EXPECT_EQ("Chemia", insert.Text());
    box->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    ASSERT_TRUE(list.isVisible());
    // Item 2 is Chemia; although the text already reads Chemia, the list pick must insert it
    // exactly once.
    accessible_actions::ToggleItem(list, 2);
    QTest::qWait(0);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ("Polski\r\nFizyka\r\nChemia", ui().mmPlan->Text());

    user_input::Activate(form);
    insert.setFocus(Qt::TabFocusReason);
    insert.lineEdit()->selectAll();
    // Typing the same name and tabbing away moves focus to the memo but inserts nothing.
    QTest::keyClicks(&insert, "Chemia");
    QTest::keyClick(&insert, Qt::Key_Tab);
    ASSERT_EQ(ui().mmPlan, QApplication::focusWidget());
    EXPECT_EQ("Polski\r\nFizyka\r\nChemia", ui().mmPlan->Text());
}

TEST_F(LessonPlanTest, AnInsertedSubjectKeepsTheDaysStoredBreaks) {
    // Lone "\n" and "\r" breaks are kept as stored, not normalised; only the inserted subject is
    // joined with "\r\n".
    document.LessonPlan.Days[2] = "x\ny\rz";
    Pick(*ui().cbDay, 2);
    Pick(*ui().cbInsert, 0);
    ui().btnApply->click();
    EXPECT_EQ("x\ny\rz\r\nBiologia", document.LessonPlan.Days[2]);
}

TEST_F(LessonPlanTest, TextPutInThroughTheAccessibilityInterfaceKeepsToTheCodePage) {
    // The emoji cannot be kept, so the text is unchanged and the empty status shows that an insert
    // keeping nothing is no edit.
    accessible_actions::InsertText(*ui().mmPlan, 0, QString::fromUtf8("😀"));
    EXPECT_EQ("Polski\r\nFizyka", ui().mmPlan->Text());
    EXPECT_EQ("", Status());  // nothing was kept, so nothing changed
    // Of this text only "WF" and the trailing "\n" are kept; the break makes WF its own first
    // line, stored with "\r\n".
    accessible_actions::InsertText(*ui().mmPlan, 0, QString::fromUtf8("WF😀中\n"));
    EXPECT_EQ("Zmodyfikowany", Status());
    ui().btnApply->click();
    EXPECT_EQ("WF\r\nPolski\r\nFizyka", document.LessonPlan.Days[0]);
}

TEST_F(LessonPlanTest, ApplyWithoutChangesStoresNothing) {
    ui().btnApply->click();
    EXPECT_EQ(0, main.modifiedCalls);
    // With no change Apply neither calls the main services nor sets the document's Modified flag.
    EXPECT_FALSE(document.Modified);
}

TEST_F(LessonPlanTest, TypingIntoTheBoxesChoosesNoDayAndInsertsNothing) {
    // Text typed into the insert box's line edit is not a pick, so nothing is added.
    user_input::Type(*ui().cbInsert->lineEdit(), "Mat");
    EXPECT_EQ("Polski\r\nFizyka", ui().mmPlan->Text());
    // A typed day name matches no item, so the index becomes -1 and the memo empties; Apply with
    // no day selected then writes nowhere, leaving Monday's text and modifiedCalls at 0.
    ui().cbDay->lineEdit()->selectAll();
    user_input::Type(*ui().cbDay->lineEdit(), "Niedziela");
    EXPECT_EQ(-1, ui().cbDay->ItemIndex());
    EXPECT_EQ("", ui().mmPlan->Text());
    TypeAtEnd(*ui().mmPlan, "Polski");
    ui().btnApply->click();
    EXPECT_EQ(0, main.modifiedCalls);
    EXPECT_EQ("Polski\r\nFizyka", document.LessonPlan.Days[0]);
}

TEST_F(LessonPlanTest, EachOpeningStartsOnMondayFromTheDocument) {
    Pick(*ui().cbDay, 1);
    TypeAtEnd(*ui().mmPlan, "x");
    // Close hides the form and drops Tuesday's unapplied "x"; showing again starts on Monday with
    // the document's text.
    ui().btnClose->click();
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_EQ(0, ui().cbDay->ItemIndex());
    EXPECT_EQ("Polski\r\nFizyka", ui().mmPlan->Text());
    EXPECT_EQ("Chemia", document.LessonPlan.Days[1]);
}

TEST_F(MainWindowTest, TheLessonPlanEditorRefreshesTheMainWindowsPlan) {
    TMainForm& form = Open();  // today is a Monday
    form.show();
    // ExpectModal runs the first lambda, which opens the dialog modally, and the second while it
    // is open: it types, applies and closes.
    testing_support::ExpectModal<TLessonPlanForm>([&] { ui().btnLessonPlan->click(); },
                                                  [](TLessonPlanForm& plan) {
                                                      TypeAtEnd(*plan.Ui().mmPlan, "Matematyka");
                                                      plan.Ui().btnApply->click();
                                                      plan.Ui().btnClose->click();
                                                  });
    // After the dialog the main window shows the applied text and reports its document as
    // modified.
    EXPECT_EQ("Matematyka", ui().memoLessonPlan->Text());
    EXPECT_TRUE(form.IsModified());
}
