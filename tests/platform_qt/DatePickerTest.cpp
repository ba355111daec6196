#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Dates.h"
#include "platform/qt/DatePicker.h"
#include "tests/platform_qt/DatePickerFixture.h"
#include "tests/support/qt/UserInput.h"

namespace platform {
namespace {
TEST(DatePicker, DropsTheTimeOfDayAndSignalsTheUserOnly) {
    DatePicker picker;
    int changes = 0;
    QObject::connect(&picker, &DatePicker::changed, [&] { ++changes; });
    picker.SetDate(EncodeDate(2005, 6, 24) + 0.75);
    EXPECT_EQ(picker.Date(), EncodeDate(2005, 6, 24));
    EXPECT_EQ(picker.text().toStdString(), "24.06.2005");
    EXPECT_EQ(changes, 0);
    picker.setCurrentSection(QDateTimeEdit::DaySection);
    user_input::KeyPress(picker, Qt::Key_Up);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(picker.Date(), EncodeDate(2005, 6, 25));
}

TEST(DatePicker, KeepsToTheProgramsDates) {
    DatePicker picker;
    picker.SetDate(EncodeDate(51, 12, 14));
    EXPECT_EQ(picker.Date(), EncodeDate(51, 12, 14));
    EXPECT_EQ(picker.text().toStdString(), "14.12.0051");

    picker.SetDate(EncodeDate(1, 1, 1));
    picker.setCurrentSection(QDateTimeEdit::YearSection);
    user_input::KeyPress(picker, Qt::Key_Down);
    EXPECT_EQ(picker.Date(), EncodeDate(1, 1, 1));
    picker.SetDate(EncodeDate(9999, 12, 31));
    picker.setCurrentSection(QDateTimeEdit::DaySection);
    user_input::KeyPress(picker, Qt::Key_Up);
    EXPECT_EQ(picker.Date(), EncodeDate(9999, 12, 31));
}

// A date typed over the whole date selected, however it was selected, is the date; the picker
// selects it whole when tabbed to.
TEST_F(DatePickerTyping, AWholeDateTypedOverTheSelectedDateIsTheDate) {
    const std::pair<QString, TDateTime> entries[] = {
        {"15012027", EncodeDate(2027, 1, 15)},
        {"15.01.2027", EncodeDate(2027, 1, 15)},
        {"1.5.2027", EncodeDate(2027, 5, 1)},
        {"01-05-0051", EncodeDate(51, 5, 1)},
    };
    const std::pair<const char*, std::function<void()>> selections[] = {
        {"tabbed to", [] {}},
        {"Ctrl+A", [this] { SelectAll(); }},
        {"Home, Shift+End",
         [this] {
             Press(Qt::Key_Home);
             Press(Qt::Key_End, Qt::ShiftModifier);
         }},
        {"End, Shift+Home",
         [this] {
             Press(Qt::Key_End);
             Press(Qt::Key_Home, Qt::ShiftModifier);
         }},
    };
    for (const auto& [how, select] : selections) {
        for (const auto& [typed, date] : entries) {
            SCOPED_TRACE(testing::Message() << how << ": " << typed.toStdString());
            Restart(EncodeDate(2026, 12, 9));
            select();
            Type(typed);
            EXPECT_EQ(picker.Date(), date);
            EXPECT_EQ(picker.text().toStdString(), FormatDate(date));
            EXPECT_EQ(changes, std::vector<TDateTime>{date});
        }
    }
}

// The day of 25.06.2027 selected with Shift+Right from the start, erased and typed anew.
TEST_F(DatePickerTyping, TheDaySelectedErasedAndTypedAnewIsTheDayTyped) {
    for (const Qt::Key erase : {Qt::Key_Backspace, Qt::Key_Delete}) {
        SCOPED_TRACE(erase == Qt::Key_Backspace ? "Backspace" : "Delete");
        Restart(EncodeDate(2027, 6, 25));
        Press(Qt::Key_Home);
        Press(Qt::Key_Right, Qt::ShiftModifier, 2);
        Press(erase);
        EXPECT_EQ(picker.text().toStdString(), ".06.2027");
        EXPECT_EQ(Text().cursorPosition(), 0);
        Type("15");
        EXPECT_EQ(picker.text().toStdString(), "15.06.2027");
        Leave();
        EXPECT_EQ(picker.Date(), EncodeDate(2027, 6, 15));
        EXPECT_EQ(picker.text().toStdString(), "15.06.2027");
    }
    // A digit typed replaces the day selected without erasing it first.
    Restart(EncodeDate(2027, 6, 25));
    Press(Qt::Key_Home);
    Press(Qt::Key_Right, Qt::ShiftModifier, 2);
    Type("1");
    EXPECT_EQ(picker.text().toStdString(), "1.06.2027");
    Type("5");
    Leave();
    EXPECT_EQ(picker.Date(), EncodeDate(2027, 6, 15));
    EXPECT_EQ(changes.back(), EncodeDate(2027, 6, 15));
}

// Each key where the keys before it left the cursor or the selection in 25.06.2027, and the
// date the picker holds once left.
TEST_F(DatePickerTyping, EditingKeysActWhereTheCursorAndTheSelectionAre) {
    const struct {
        const char* what;
        std::function<void()> keys;
        const char* shown;
        TDateTime left;
    } cases[] = {
        {"Backspace after the day's first digit",
         [this] {
             Press(Qt::Key_Home);
             Press(Qt::Key_Right);
             Press(Qt::Key_Backspace);
         },
         "5.06.2027", EncodeDate(2027, 6, 5)},
        {"and a digit typed there",
         [this] {
             Press(Qt::Key_Home);
             Press(Qt::Key_Right);
             Press(Qt::Key_Backspace);
             Type("1");
         },
         "15.06.2027", EncodeDate(2027, 6, 15)},
        {"Delete at the start",
         [this] {
             Press(Qt::Key_Home);
             Press(Qt::Key_Delete);
         },
         "5.06.2027", EncodeDate(2027, 6, 5)},
        {"a digit typed at the start makes no date",
         [this] {
             Press(Qt::Key_Home);
             Type("1");
         },
         "25.06.2027", EncodeDate(2027, 6, 25)},
        {"the month selected and typed over",
         [this] {
             Press(Qt::Key_Home);
             Press(Qt::Key_Right, Qt::NoModifier, 3);
             Press(Qt::Key_Right, Qt::ShiftModifier, 2);
             Type("1");
         },
         "25.1.2027", EncodeDate(2027, 1, 25)},
        {"and its second digit typed",
         [this] {
             Press(Qt::Key_Home);
             Press(Qt::Key_Right, Qt::NoModifier, 3);
             Press(Qt::Key_Right, Qt::ShiftModifier, 2);
             Type("12");
         },
         "25.12.2027", EncodeDate(2027, 12, 25)},
        {"the year selected toward the start and typed over",
         [this] {
             Press(Qt::Key_End);
             Press(Qt::Key_Left, Qt::ShiftModifier, 4);
             Type("2030");
         },
         "25.06.2030", EncodeDate(2030, 6, 25)},
        {"Backspace at the end",
         [this] {
             Press(Qt::Key_End);
             Press(Qt::Key_Backspace);
         },
         "25.06.202", EncodeDate(2027, 6, 25)},
        {"and another year's last digit",
         [this] {
             Press(Qt::Key_End);
             Press(Qt::Key_Backspace);
             Type("8");
         },
         "25.06.2028", EncodeDate(2028, 6, 25)},
        {"Ctrl+Backspace at the end",
         [this] {
             Press(Qt::Key_End);
             Press(Qt::Key_Backspace, Qt::ControlModifier);
         },
         "25.06.", EncodeDate(2027, 6, 25)},
        {"Ctrl+A and Backspace",
         [this] {
             SelectAll();
             Press(Qt::Key_Backspace);
         },
         "", EncodeDate(2027, 6, 25)},
    };
    for (const auto& edit : cases) {
        SCOPED_TRACE(edit.what);
        Restart(EncodeDate(2027, 6, 25));
        edit.keys();
        EXPECT_EQ(picker.text().toStdString(), edit.shown);
        Leave();
        EXPECT_EQ(picker.Date(), edit.left);
        EXPECT_EQ(picker.text().toStdString(), FormatDate(edit.left));
    }
}

TEST_F(DatePickerTyping, ADateBeingTypedIsShownAndEditedWhereTheCursorIs) {
    SelectAll();
    Type("1501");
    EXPECT_EQ(picker.text().toStdString(), "15.01");
    EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 9));
    Press(Qt::Key_Backspace);
    EXPECT_EQ(picker.text().toStdString(), "15.0");
    Type("120");
    EXPECT_EQ(picker.text().toStdString(), "15.01.20");
    // The cursor keys move in the date being typed, which stays.
    Press(Qt::Key_Home);
    Press(Qt::Key_Right, Qt::ShiftModifier, 2);
    Type("25");
    EXPECT_EQ(picker.text().toStdString(), "25.01.20");
    EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 9));
    Press(Qt::Key_End);
    Type("27");
    EXPECT_EQ(picker.Date(), EncodeDate(2027, 1, 25));
    EXPECT_EQ(picker.text().toStdString(), "25.01.2027");
    // Backspace takes back the shown date's last digit, and the digit typed then ends its year.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(picker.text().toStdString(), "25.01.202");
    EXPECT_EQ(picker.Date(), EncodeDate(2027, 1, 25));
    Type("8");
    EXPECT_EQ(picker.Date(), EncodeDate(2028, 1, 25));
    EXPECT_EQ(changes, (std::vector<TDateTime>{EncodeDate(2027, 1, 25), EncodeDate(2028, 1, 25)}));
}

TEST_F(DatePickerTyping, AnUnfinishedOrImpossibleDateLeavesTheOldOne) {
    for (const char* typed : {"31022027", "00.01.2027", "15.01.0000", "15.13.2027"}) {
        SCOPED_TRACE(typed);
        SelectAll();
        Type(typed);  // no such day
        EXPECT_EQ(picker.text().toStdString(), "09.12.2026");
    }
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"Esc", [this] { Press(Qt::Key_Escape); }},
        {"Enter", [this] { Press(Qt::Key_Return); }},
        {"Tab", [this] { Press(Qt::Key_Tab); }},
        {"a click elsewhere", [this] { next.setFocus(Qt::MouseFocusReason); }},
    };
    for (const auto& [how, end] : endings) {
        SCOPED_TRACE(how);
        Restart(EncodeDate(2026, 12, 9));
        SelectAll();
        Type("1501202");
        end();
        EXPECT_EQ(picker.text().toStdString(), "09.12.2026");
        EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 9));
    }
    EXPECT_TRUE(changes.empty());
    // A key that steps ends the entry and acts on the date shown.
    Restart(EncodeDate(2026, 12, 9));
    SelectAll();
    Type("1");
    Press(Qt::Key_Up);
    EXPECT_EQ(picker.text().toStdString(), FormatDate(picker.Date()));
}

// Keys that edit the shown text in place, as in any line edit, leave what the picker would
// have taken typed: a whole date it shows, a date still being typed, or the old date back.
TEST_F(DatePickerTyping, KeysThatEditTheTextInPlaceFollowTheTypingRules) {
    Restart(EncodeDate(2026, 12, 31));
    // The month's first digit deleted leaves no day: the old date stays, shown and kept.
    Text().setCursorPosition(3);
    Press(Qt::Key_Delete);
    EXPECT_EQ(picker.text().toStdString(), "31.12.2026");
    Leave();
    EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 31));

    // The whole month deleted is a month still to be typed.
    Restart(EncodeDate(2026, 12, 31));
    Text().setCursorPosition(3);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(picker.text().toStdString(), "31..2026");
    Leave();
    EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 31));
    EXPECT_EQ(picker.text().toStdString(), "31.12.2026");

    // The year taken back is a date being typed, which another year ends.
    Restart(EncodeDate(2026, 12, 31));
    Text().setCursorPosition(10);
    Press(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(picker.text().toStdString(), "31.12.");
    Type("2027");
    EXPECT_EQ(picker.Date(), EncodeDate(2027, 12, 31));

    // Left unfinished, it gives the old date back.
    Text().setSelection(6, 4);
    Press(Qt::Key_Delete);
    EXPECT_EQ(picker.text().toStdString(), "31.12.");
    Press(Qt::Key_Tab);
    EXPECT_EQ(picker.text().toStdString(), "31.12.2027");

    // What is left may be a whole date, shown as typed until the picker is left.
    Restart(EncodeDate(2027, 12, 31));
    Text().setCursorPosition(4);
    Press(Qt::Key_Delete);
    EXPECT_EQ(picker.text().toStdString(), "31.1.2027");
    Leave();
    EXPECT_EQ(picker.text().toStdString(), "31.01.2027");
    EXPECT_EQ(picker.Date(), EncodeDate(2027, 1, 31));
    EXPECT_EQ(changes, std::vector<TDateTime>{EncodeDate(2027, 1, 31)});
}

TEST_F(DatePickerTyping, ACutIsTypedAsWhatItLeaves) {
    QApplication::clipboard()->clear();
    Text().setSelection(6, 4);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2026");
    EXPECT_EQ(picker.text().toStdString(), "09.12.");
    Type("2030");
    EXPECT_EQ(picker.Date(), EncodeDate(2030, 12, 9));
    EXPECT_EQ(changes, std::vector<TDateTime>{EncodeDate(2030, 12, 9)});
}

// Modifiers are pressed on their own before the key they change, or by accident.
TEST_F(DatePickerTyping, AModifierPressedAloneLeavesTheDateBeingTyped) {
    Type("1501");
    Press(Qt::Key_Shift, Qt::ShiftModifier);
    Press(Qt::Key_Control, Qt::ControlModifier);
    Press(Qt::Key_Alt, Qt::AltModifier);
    Press(Qt::Key_Shift);
    EXPECT_EQ(picker.text().toStdString(), "15.01");
    Type("2027");
    EXPECT_EQ(picker.Date(), EncodeDate(2027, 1, 15));
    EXPECT_EQ(changes, std::vector<TDateTime>{EncodeDate(2027, 1, 15)});
}

// The wheel steps the date, as the arrow keys do, and ends a date being typed.
TEST_F(DatePickerTyping, TheWheelStepsTheDateNotAPartTyped) {
    Type("15");
    QWheelEvent wheel(QPointF(5, 5), picker.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&picker, &wheel);
    EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 10));
    EXPECT_EQ(picker.text().toStdString(), "10.12.2026");
    SelectAll();
    Type("1");
    EXPECT_EQ(picker.text().toStdString(), "1");
}

// An input method's text, or an on-screen keyboard's, is typed where the cursor is as the keys
// type it.
TEST_F(DatePickerTyping, AnInputMethodsTextIsTypedWhereTheCursorIs) {
    const auto commit = [this](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&Focused(), &event);
    };
    Press(Qt::Key_Home);
    Press(Qt::Key_Right, Qt::ShiftModifier, 2);
    commit("15");
    EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 15));
    SelectAll();
    commit("1a8.03.2027");
    EXPECT_EQ(picker.text().toStdString(), "15.12.2026");
    SelectAll();
    commit("150");
    EXPECT_EQ(picker.text().toStdString(), "15.0");
    Leave();
    EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 15));
    EXPECT_EQ(changes, std::vector<TDateTime>{EncodeDate(2026, 12, 15)});
}

}  // namespace
}  // namespace platform
