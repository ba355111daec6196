/*
 * Drives the pupil's data dialog with simulated keys, clicks, pastes and accessibility actions,
 * then checks what it writes into the document's student record. The fixture fills that record
 * before the form is built over the document and a fake of the main window's services. Every test
 * therefore starts from the same values. The fake counts modified calls, and that count tells
 * whether OK stored a change. A test shows the form, works on widgets reached through Ui(), then
 * presses OK or Cancel and compares the record. The last two tests open the dialog modally from
 * the main window through its menu command.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "app/MainRoutines.h"
#include "app/StudentDataForm.h"
#include "platform/Dates.h"
#include "platform/qt/DatePicker.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Memo.h"
#include "platform/qt/SpinEdit.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/qt/AccessibleActions.h"
#include "tests/support/qt/FakeMainServices.h"
#include "tests/support/qt/ModalWatch.h"
#include "tests/support/qt/UserInput.h"
#include "ui_StudentDataForm.h"

namespace {

// Finds a menu action by its object name, not its caption, so a test can pick an entry such as the
// fourth numeral directly. A missing name is reported with that name in the failure message.
QAction& Item(QMenu& menu, const char* name) {
    QAction* item = menu.findChild<QAction*>(name);
    EXPECT_NE(nullptr, item) << name;
    return *item;
}

// Each test gets a new document whose student record holds a known name, school, term, two-line
// comment, end date, starting year and class, and the tests below compare against these values.
class StudentDataTest : public ::testing::Test {
  protected:
    StudentDataTest() {
        // MakeNew runs first, so the fields set after it replace whatever it put into the record.
        testing_support::MakeNew(document);
        TStudent& pupil = document.Student;
        pupil.Name = "Łucja";
        pupil.Surname = "Kowalska";
        pupil.SchoolType = "Liceum";
        pupil.SchoolName = "LO nr 1";
        pupil.Term = "I";
        // The comment's break is CR LF, and several tests check that stored breaks come back byte
        // for byte.
        pupil.Comment = "Wycieczka\r\nw czerwcu";
        pupil.EndOfSchoolYear = platform::EncodeDate(2005, 6, 24);
        pupil.SchoolYear = 2004;
        // The class is stored as a number, and the form shows 2 as the numeral II.
        pupil.Class = 2;
        pupil.ClassChar = 'b';
    }
    Ui::TStudentDataForm& ui() { return form.Ui(); }

    // Members are built in declaration order, so the document and the fake services exist before
    // the form that is constructed over both.
    TDataFile document;
    testing_support::FakeMainServices main{&document};
    TStudentDataForm form{document, main};
};

}  // namespace

TEST_F(StudentDataTest, ShowsThePupilsRecord) {
    form.show();
    EXPECT_EQ("Dane Ucznia", form.windowTitle().toStdString());
    EXPECT_EQ("Łucja", ui().editStudentName->Text());
    EXPECT_EQ("Kowalska", ui().editStudentSurname->Text());
    EXPECT_EQ("Liceum", ui().editSchoolType->Text());
    EXPECT_EQ("LO nr 1", ui().editSchoolName->Text());
    EXPECT_EQ("I", ui().editTerm->Text());
    // The stored class number 2 appears as a Roman numeral.
    EXPECT_EQ("II", ui().editClass->Text());
    EXPECT_EQ("b", ui().editClassChar->Text());
    EXPECT_EQ(platform::EncodeDate(2005, 6, 24), ui().dtpEndOfSchoolYear->Date());
    // The second spin shows the year after the first one: 2004 and 2005.
    EXPECT_EQ(2004, ui().CSpinSchoolYear1->GetValue());
    EXPECT_EQ(2005, ui().CSpinSchoolYear2->GetValue());
    EXPECT_EQ("Wycieczka\r\nw czerwcu", ui().memoComment->Text());
    // Class and letter can't be typed into; they change only through their menus, as tests below
    // show.
    EXPECT_TRUE(ui().editClass->isReadOnly());
    EXPECT_TRUE(ui().editClassChar->isReadOnly());
}

// A date typed over the end of the school year, which the picker tabbed to selects whole.
TEST_F(StudentDataTest, ADateTypedOverTheEndOfTheSchoolYearIsStored) {
    form.show();
    user_input::Activate(form);
    ui().dtpEndOfSchoolYear->setFocus(Qt::TabFocusReason);
    // Keys go to whichever widget holds focus after the picker takes it.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(nullptr, focused);
    // Eight digits with no separators are read day, month, year: 26, 06, 2006, as the expected
    // date below shows.
    user_input::KeyClicks(*focused, "26062006");
    ui().btnOK->click();
    EXPECT_EQ(platform::EncodeDate(2006, 6, 26), document.Student.EndOfSchoolYear);
    // A single modified call shows that OK treated the new date as a change.
    EXPECT_EQ(1, main.modifiedCalls);
}

// The day of "Data końca roku szk." selected with Shift+Right from the start, erased with
// Backspace and typed anew, then Tab and "OK".
TEST_F(StudentDataTest, TheDayOfTheEndOfTheSchoolYearErasedAndTypedAnewIsStored) {
    document.Student.EndOfSchoolYear = platform::EncodeDate(2027, 6, 25);
    form.show();
    user_input::Activate(form);
    ui().dtpEndOfSchoolYear->setFocus(Qt::TabFocusReason);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(ui().dtpEndOfSchoolYear, focused);
    // Home puts the caret before the day, and two Shift+Right presses select its two digits, 25.
    QTest::keyClick(focused, Qt::Key_Home);
    QTest::keyClick(focused, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(focused, Qt::Key_Right, Qt::ShiftModifier);
    // Backspace removes only the selected day, leaving the separators, month and year, as the next
    // check shows.
    QTest::keyClick(focused, Qt::Key_Backspace);
    EXPECT_EQ(".06.2027", ui().dtpEndOfSchoolYear->text().toStdString());
    user_input::KeyClicks(*focused, "15");
    // After Tab leaves the field, the picker shows the full date with the new day.
    QTest::keyClick(focused, Qt::Key_Tab);
    EXPECT_EQ("15.06.2027", ui().dtpEndOfSchoolYear->text().toStdString());
    ui().btnOK->click();
    EXPECT_EQ(platform::EncodeDate(2027, 6, 15), document.Student.EndOfSchoolYear);
    EXPECT_EQ(1, main.modifiedCalls);
}

TEST_F(StudentDataTest, OkWithoutAChangeStoresNothing) {
    form.show();
    ui().btnOK->click();
    EXPECT_FALSE(form.isVisible());
    // OK on an unchanged form still closes it, but there is no modified call and the document
    // stays unmodified.
    EXPECT_EQ(0, main.modifiedCalls);
    EXPECT_FALSE(document.Modified);
}

// Text set from code is not an edit, yet once a typed comment makes a change, OK writes back every
// field, including the name set from code.
TEST_F(StudentDataTest, ChangingOnlyTheCommentStoresEveryField) {
    form.show();
    ui().editStudentName->SetText("Anna");  // the program's text is no change
    // The caret goes to the end, so the typed mark is appended after the second line.
    ui().memoComment->moveCursor(QTextCursor::End);
    user_input::Type(*ui().memoComment, "!");
    ui().btnOK->click();
    EXPECT_EQ("Wycieczka\r\nw czerwcu!", document.Student.Comment);
    EXPECT_EQ("Anna", document.Student.Name);
    EXPECT_EQ(2004, document.Student.SchoolYear);
    EXPECT_EQ(2, document.Student.Class);
    EXPECT_EQ('b', document.Student.ClassChar);
    EXPECT_EQ(1, main.modifiedCalls);
}

// Text replaced through the accessibility interface counts as a user edit, unlike text set with
// SetText.
TEST_F(StudentDataTest, ANameSetThroughTheAccessibilityInterfaceIsStored) {
    form.show();
    accessible_actions::ReplaceText(*ui().editStudentName, "Zofia");
    ui().btnOK->click();
    EXPECT_EQ("Zofia", document.Student.Name);
    EXPECT_EQ(1, main.modifiedCalls);
}

// A surname of 40000 characters must come back whole when a comment change makes OK store every
// field.
TEST_F(StudentDataTest, ALongSurnameSurvivesAChangeOfTheComment) {
    const std::string surname(40000, 'W');
    document.Student.Surname = surname;
    form.show();
    ui().memoComment->moveCursor(QTextCursor::End);
    user_input::Type(*ui().memoComment, "!");
    ui().btnOK->click();
    // The size check shows how many characters were kept. Comparing with == inside EXPECT_TRUE
    // keeps a failure from printing both long strings.
    EXPECT_EQ(document.Student.Surname.size(), surname.size());
    EXPECT_TRUE(document.Student.Surname == surname);
}

// A pasted school name is stored on one line; the name stored with its breaks stays as it was.
TEST_F(StudentDataTest, APastedFieldIsStoredOnOneLineAndAStoredOneKeepsItsBreaks) {
    // The name holds CR LF and a trailing LF; it is left unedited, so it is shown and stored as it
    // is.
    document.Student.Name = "Łucja\r\nMaria\n";
    form.show();
    EXPECT_EQ("Łucja\r\nMaria\n", ui().editStudentName->Text());
    ui().editSchoolName->setFocus();
    // selectAll makes the paste replace the whole school name.
    ui().editSchoolName->selectAll();
    user_input::Paste(*ui().editSchoolName, "Bio-X\r\nChemia\n");
    // The insertion at position 1 lands after the existing term I, giving I, a break, then II; the
    // break is stored as one space.
    accessible_actions::InsertText(*ui().editTerm, 1, "\nII");
    ui().btnOK->click();
    EXPECT_EQ(1, main.modifiedCalls);
    // Each break, whether CR LF or a lone LF, becomes one space: Bio-X, CR LF, Chemia, LF gives
    // Bio-X Chemia with a trailing space.
    EXPECT_EQ("Bio-X Chemia ", document.Student.SchoolName);
    EXPECT_EQ("I II", document.Student.Term);
    EXPECT_EQ("Łucja\r\nMaria\n", document.Student.Name);
}

// A break deleted and brought back by Ctrl+Z is stored as it was, not as the user's CR LF.
TEST_F(StudentDataTest, AnUndoneDeletionLeavesTheCommentByteForByte) {
    // The comment holds a lone LF and a lone CR, so a rewrite through the memo would show up as
    // changed bytes.
    document.Student.Comment = "Wycieczka\nw czerwcu\rsala";
    form.show();
    ui().memoComment->setFocus();
    QTextCursor caret = ui().memoComment->textCursor();
    caret.setPosition(9);  // before the LF
    ui().memoComment->setTextCursor(caret);
    // Delete removes the LF and Ctrl+Z restores it, so the text reads as before but the memo has
    // been edited.
    QTest::keyClick(ui().memoComment, Qt::Key_Delete);
    QTest::keyClick(ui().memoComment, Qt::Key_Z, Qt::ControlModifier);
    ui().btnOK->click();
    // The undo still counts as a change, so OK stores, and the stored bytes must match the
    // original.
    EXPECT_EQ(1, main.modifiedCalls);
    EXPECT_EQ("Wycieczka\nw czerwcu\rsala", document.Student.Comment);
}

// Editing only the name stores every field, and the comment with its lone LF and CR must be
// written back unchanged.
TEST_F(StudentDataTest, ChangingAnotherFieldKeepsTheCommentByteForByte) {
    document.Student.Comment = "x\ny\rz";
    form.show();
    user_input::Type(*ui().editStudentName, "x");
    ui().btnOK->click();
    EXPECT_EQ(1, main.modifiedCalls);
    EXPECT_EQ("x\ny\rz", document.Student.Comment);
}

TEST_F(StudentDataTest, ACommentSetThroughTheAccessibilityInterfaceShowsWhatIsStored) {
    form.show();
    // The emoji and the CJK character are dropped on the way in, as the next check shows, while
    // the Polish letter and the LF stay.
    accessible_actions::SetValue(*ui().memoComment, QString::fromUtf8("Zoo😀\nż中"));
    EXPECT_EQ(ui().memoComment->toPlainText(), QString::fromUtf8("Zoo\nż"));
    ui().btnOK->click();
    // The memo's LF is stored as CR LF.
    EXPECT_EQ("Zoo\r\nż", document.Student.Comment);
    // Showing the form again reloads the memo from the stored record.
    form.show();
    EXPECT_EQ("Zoo\r\nż", ui().memoComment->Text());
}

// Cancel closes the form and discards a typed change: the name and the modified count stay as they
// were.
TEST_F(StudentDataTest, CancelStoresNothing) {
    form.show();
    user_input::Type(*ui().editStudentName, "x");
    ui().btnCancel->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ("Łucja", document.Student.Name);
    EXPECT_EQ(0, main.modifiedCalls);
}

TEST_F(StudentDataTest, TheClassMenusOfferTenNumeralsAndTwentyFiveLetters) {
    form.show();
    std::vector<std::string> numerals;
    for (const QAction* item : form.popupSelectClass().actions())
        numerals.push_back(item->text().toStdString());
    EXPECT_EQ(
        (std::vector<std::string>{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"}),
        numerals);
    std::string letters;
    for (const QAction* item : form.popupSelectClassChar().actions())
        letters += item->text().toStdString();
    // The letters run from a to z without v, 25 in all.
    EXPECT_EQ("abcdefghijklmnopqrstuwxyz", letters);
    // Object names are not the letters themselves: the entry named i2 shows x, and c11 shows c.
    EXPECT_EQ("x", Item(form.popupSelectClassChar(), "i2").text().toStdString());
    EXPECT_EQ("c", Item(form.popupSelectClassChar(), "c11").text().toStdString());

    // A click on the read-only class field opens its menu at the field's top-left corner, which is
    // the form's position plus the field's offset within the form.
    user_input::Click(*ui().editClass, ui().editClass->rect().center());
    EXPECT_TRUE(form.popupSelectClass().isVisible());
    const QPoint expected = form.pos() + ui().editClass->mapTo(&form, QPoint(0, 0));
    EXPECT_EQ(expected, form.popupSelectClass().pos());
    form.popupSelectClass().close();
}

// Triggering the c4 and i2 actions directly stands in for choosing from the menus; c4 stores class
// 4 and i2 the letter x.
TEST_F(StudentDataTest, ChosenClassAndLetterAreStored) {
    form.show();
    Item(form.popupSelectClass(), "c4").trigger();
    Item(form.popupSelectClassChar(), "i2").trigger();
    EXPECT_EQ("IV", ui().editClass->Text());
    ui().btnOK->click();
    EXPECT_EQ(4, document.Student.Class);
    EXPECT_EQ('x', document.Student.ClassChar);
    EXPECT_EQ(1, main.modifiedCalls);
}

TEST_F(StudentDataTest, TheKeysOfADropDownListOpenTheClassMenusForTheKeyboard) {
    form.show();
    QApplication::setActiveWindow(&form);
    // Each of these keys or combinations must open the letter menu as the active popup.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Space, Qt::NoModifier},
                                                              {Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier},
                                                              {Qt::Key_Down, Qt::AltModifier},
                                                              {Qt::Key_F4, Qt::NoModifier}};
    for (const auto& [key, modifiers] : keys) {
        QTest::keyClick(ui().editClassChar, key, modifiers);
        EXPECT_EQ(&form.popupSelectClassChar(), QApplication::activePopupWidget()) << key;
        form.popupSelectClassChar().close();
    }
    EXPECT_TRUE(form.isVisible());  // Enter opened the menu, it pressed no button

    // For the class field, Space opens its menu, and Down then Return chooses the first numeral,
    // I.
    ui().editClass->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui().editClass, Qt::Key_Space);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_EQ(&form.popupSelectClass(), menu);
    // A menu opened from the keyboard sits where a click would put it.
    const QPoint expected = form.pos() + ui().editClass->mapTo(&form, QPoint(0, 0));
    EXPECT_EQ(expected, menu->pos());
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    // Return both chooses the entry and closes the menu, leaving no active popup.
    EXPECT_EQ(nullptr, QApplication::activePopupWidget());
    EXPECT_EQ("I", ui().editClass->Text());
    ui().btnOK->click();
    EXPECT_EQ(1, document.Student.Class);
    EXPECT_EQ(1, main.modifiedCalls);
}

TEST_F(StudentDataTest, TheClassIsChosenThroughTheAccessibilityInterfaceOnlyFromItsMenu) {
    form.show();
    // Both read-only fields refuse text replaced through the accessibility interface, so OK finds
    // no change.
    accessible_actions::ReplaceText(*ui().editClassChar, "v");
    accessible_actions::ReplaceText(*ui().editClass, "XX");
    EXPECT_EQ("b", ui().editClassChar->Text());
    EXPECT_EQ("II", ui().editClass->Text());
    ui().btnOK->click();
    EXPECT_EQ('b', document.Student.ClassChar);
    EXPECT_EQ(0, main.modifiedCalls);

    form.show();
    // The menu's fourth accessible child is the numeral IV, and pressing it counts as a choice
    // that is stored as class 4.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&form.popupSelectClass());
    ASSERT_NE(nullptr, menu);
    QAccessibleInterface* fourth = menu->child(3);
    ASSERT_NE(nullptr, fourth);
    EXPECT_EQ("IV", fourth->text(QAccessible::Name).toStdString());
    accessible_actions::Press(*fourth);
    EXPECT_EQ("IV", ui().editClass->Text());
    ui().btnOK->click();
    EXPECT_EQ(4, document.Student.Class);
    EXPECT_EQ(1, main.modifiedCalls);
}

TEST_F(StudentDataTest, EveryOpeningStartsAtTheFirstField) {
    // Opens the form modally as the program does, centred over the main window's owner, and hands
    // the shown form to handle after activating it.
    const auto open = [this](const std::function<void(TStudentDataForm&)>& handle) {
        testing_support::ExpectModal<TStudentDataForm>(
            [this] { ShowCentredModal(form, main.owner); },
            [&](TStudentDataForm& pupil) {
                user_input::Activate(pupil);
                handle(pupil);
            });
    };
    // The first opening moves focus to the term and cancels; the second opening must still start
    // at the name, not at the last focused field.
    open([](TStudentDataForm& pupil) {
        pupil.Ui().editTerm->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(pupil.Ui().editTerm, QApplication::focusWidget());
        pupil.Ui().btnCancel->click();
    });
    open([](TStudentDataForm& pupil) {
        EXPECT_EQ(pupil.Ui().editStudentName, QApplication::focusWidget());
        // The name opens selected whole, so typing replaces it.
        QTest::keyClicks(QApplication::focusWidget(), "Ola");
        pupil.Ui().btnOK->click();
    });
    EXPECT_EQ("Ola", document.Student.Name);
    // The term stays I, so only the name changed.
    EXPECT_EQ("I", document.Student.Term);
}

// Digits typed into the drop-down calendar of the end of the school year, as a user who
// opened it with its arrow and went on typing.
TEST_F(StudentDataTest, ADateTypedIntoThePopUpCalendarEndsNoSchoolYearInYearOne) {
    form.show();
    user_input::Activate(form);
    platform::DatePicker& picker = *ui().dtpEndOfSchoolYear;
    QWidget* focused = user_input::DropDownCalendar(picker);
    ASSERT_NE(nullptr, focused);
    // The digits go to the calendar's own widget rather than to the date field, and Return closes
    // the calendar.
    QTest::keyClicks(focused, "15012027");
    QTest::keyClick(focused, Qt::Key_Return);
    ui().btnOK->click();
    // The stored date must stay the fixture's date, not one read from the typed digits.
    EXPECT_EQ(platform::EncodeDate(2005, 6, 24), document.Student.EndOfSchoolYear);
}

// A class of 0 shows as an empty field, and a change elsewhere stores 0 back.
TEST_F(StudentDataTest, NoClassShowsEmptyAndStaysNone) {
    document.Student.Class = 0;
    form.show();
    EXPECT_EQ("", ui().editClass->Text());
    user_input::Type(*ui().editTerm, "I");
    ui().btnOK->click();
    EXPECT_EQ(0, document.Student.Class);
}

// The letter is a single byte of the document's code page: it is shown converted and stored back
// as the same byte.
TEST_F(StudentDataTest, TheClassLetterIsACodePageByte) {
    document.Student.ClassChar = '\xB3';  // "ł"
    form.show();
    EXPECT_EQ("ł", ui().editClassChar->Text());
    user_input::Type(*ui().editTerm, "I");
    ui().btnOK->click();
    EXPECT_EQ('\xB3', document.Student.ClassChar);

    // A zero byte shows as an empty field and is stored back as zero.
    document.Student.ClassChar = '\0';
    form.show();
    EXPECT_EQ("", ui().editClassChar->Text());
    user_input::Type(*ui().editTerm, "I");
    ui().btnOK->click();
    EXPECT_EQ('\0', document.Student.ClassChar);
}

TEST_F(StudentDataTest, TheTwoYearSpinsMoveTogether) {
    form.show();
    // Stepping the second spin also moves the first, keeping them one year apart; the first spin's
    // value is what gets stored.
    ui().CSpinSchoolYear2->stepUp();
    EXPECT_EQ(2006, ui().CSpinSchoolYear2->GetValue());
    EXPECT_EQ(2005, ui().CSpinSchoolYear1->GetValue());
    ui().btnOK->click();
    EXPECT_EQ(2005, document.Student.SchoolYear);

    // A stored year of 0 is shown as 1 and 2, the first spin's lowest value and the year after it.
    document.Student.SchoolYear = 0;
    form.show();
    EXPECT_EQ(1, ui().CSpinSchoolYear1->GetValue());
    EXPECT_EQ(2, ui().CSpinSchoolYear2->GetValue());
    ui().CSpinSchoolYear1->stepDown();  // already at its lower bound
    EXPECT_EQ(2, ui().CSpinSchoolYear2->GetValue());
}

// The year spins change by their arrows only, also for an on-screen keyboard or dictation.
TEST_F(StudentDataTest, TheYearSpinsTakeNoTextFromTheAccessibilityInterface) {
    form.show();
    // Text inserted or replaced through the accessibility interface is ignored, so OK sees no
    // change.
    accessible_actions::InsertText(*ui().CSpinSchoolYear1, 0, "7");
    accessible_actions::ReplaceText(*ui().CSpinSchoolYear2, "3000");
    EXPECT_EQ(2004, ui().CSpinSchoolYear1->GetValue());
    EXPECT_EQ(2005, ui().CSpinSchoolYear2->GetValue());
    ui().btnOK->click();
    EXPECT_EQ(0, main.modifiedCalls);
    EXPECT_EQ(2004, document.Student.SchoolYear);

    form.show();
    // Up on the first spin moves both by one, to 2005 and 2006.
    QTest::keyClick(ui().CSpinSchoolYear1, Qt::Key_Up);
    EXPECT_EQ(2006, ui().CSpinSchoolYear2->GetValue());
    ui().btnOK->click();
    EXPECT_EQ(2005, document.Student.SchoolYear);
}

// "AB\0CD" pasted at the end of the surname and of the comment keeps "CD" once saved and
// opened again: no text holds the zero at which the file's reader ends a stored text.
TEST_F(MainWindowTest, APastedZeroIsNotStoredAndCutsNoTextOpenedAgain) {
    // A real file is saved, opened through the main window, edited and saved again, then read back
    // by a separate document.
    const std::string path = programDir.File("uczen.ocn");
    TDataFile stored;
    testing_support::MakeNew(stored);
    stored.Student.Surname = "Kowalski";
    stored.Student.Comment = "Wycieczka";
    ASSERT_EQ(0, stored.SaveToFile(path));
    TMainForm& form = Open();
    form.show();
    files.ExpectOpen(path);
    ui().mOpen->trigger();

    const QString pasted = "AB" + QString(QChar(0)) + "CD";
    testing_support::ExpectModal<TStudentDataForm>(
        [&] { ui().mSetStudentData->trigger(); },
        [&](TStudentDataForm& pupil) {
            platform::Edit& surname = *pupil.Ui().editStudentSurname;
            surname.setFocus();
            // End puts the caret after the surname and Ctrl+End after the memo's last line, so
            // each paste appends.
            QTest::keyClick(&surname, Qt::Key_End);
            user_input::Paste(surname, pasted);
            platform::Memo& comment = *pupil.Ui().memoComment;
            comment.setFocus();
            QTest::keyClick(&comment, Qt::Key_End, Qt::ControlModifier);
            user_input::Paste(comment, pasted);
            // The zero is already gone from both fields before OK is pressed.
            EXPECT_EQ("KowalskiABCD", surname.Text());
            EXPECT_EQ("WycieczkaABCD", comment.Text());
            pupil.Ui().btnOK->click();
        });
    ui().mSave->trigger();

    TDataFile reloaded;
    // LoadFromFile returns 0 on success, as SaveToFile does above.
    ASSERT_EQ(0, reloaded.LoadFromFile(path));
    EXPECT_EQ("KowalskiABCD", reloaded.Student.Surname);
    EXPECT_EQ("WycieczkaABCD", reloaded.Student.Comment);
}

TEST_F(MainWindowTest, PupilDataRefreshThePupilsLine) {
    TMainForm& form = Open();
    form.show();
    testing_support::ExpectModal<TStudentDataForm>(
        [&] { ui().mSetStudentData->trigger(); },
        [](TStudentDataForm& pupil) {
            user_input::Type(*pupil.Ui().editStudentName, "Jan");
            // The typed name makes OK store the record, and the date set from code is stored with
            // it.
            pupil.Ui().dtpEndOfSchoolYear->SetDate(platform::EncodeDate(2005, 10, 13));
            pupil.Ui().btnOK->click();
        });
    EXPECT_EQ("Jan", form.DataFile.Student.Name);
    // The days-left label and the pupil's line are refreshed from the stored record.
    EXPECT_EQ("10 dni", ui().lblDaysToEndOfSchoolYear->text().toStdString());
    EXPECT_TRUE(ui().lblStudentName->text().startsWith("Jan"));
    // The main window now holds an unsaved change.
    EXPECT_TRUE(form.IsModified());
}
