#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Dates.h"
#include "platform/qt/DatePicker.h"
#include "platform/qt/QtDate.h"
#include "tests/support/qt/UserInput.h"

namespace platform {
namespace {

// The picker's pop-up calendar, dropped down by its arrow and used with the keys and the mouse.
class DatePickerPopUp : public testing::Test {
  protected:
    DatePickerPopUp() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&picker);
        layout->addWidget(&next);
        picker.SetDate(EncodeDate(2026, 12, 9));
        window.show();
        user_input::Activate(window);
        picker.setFocus();
        QObject::connect(&picker, &DatePicker::changed,
                         [this] { changes.push_back(picker.Date()); });
    }

    QCalendarWidget& Calendar() { return *picker.calendarWidget(); }
    bool Open() { return Calendar().isVisible(); }
    // Drops the calendar down and gives the widget that takes its keys.
    QWidget* DropDown() {
        QWidget* days = user_input::DropDownCalendar(picker);
        EXPECT_TRUE(days != nullptr && Calendar().isAncestorOf(days));
        return days;
    }
    void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    void PressArrow(const char* name) {
        auto* arrow = Calendar().findChild<QToolButton*>(name);
        ASSERT_NE(arrow, nullptr);
        user_input::Click(*arrow, arrow->rect().center());
    }
    // Moves in the calendar as a user looking for a day does: a week on, two months on, and
    // a month more with Page Down.
    void MoveAbout(QWidget* days) {
        Press(days, Qt::Key_Down);
        PressArrow("qt_calendar_nextmonth");
        PressArrow("qt_calendar_nextmonth");
        Press(days, Qt::Key_PageDown);
        EXPECT_EQ(FromQDate(Calendar().selectedDate()), EncodeDate(2027, 3, 16));
    }

    QWidget window;
    DatePicker picker;
    QLineEdit next;
    std::vector<TDateTime> changes;
};

TEST_F(DatePickerPopUp, MovingInThePopUpMovesOnlyThePopUp) {
    QWidget* days = DropDown();
    Press(days, Qt::Key_Down);
    EXPECT_EQ(FromQDate(Calendar().selectedDate()), EncodeDate(2026, 12, 16));
    PressArrow("qt_calendar_nextmonth");
    PressArrow("qt_calendar_nextmonth");
    EXPECT_EQ(FromQDate(Calendar().selectedDate()), EncodeDate(2027, 2, 16));
    EXPECT_TRUE(Open());
    EXPECT_EQ(picker.text().toStdString(), "09.12.2026");
    EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 9));
    EXPECT_TRUE(changes.empty());
}

// However the pop-up is closed without a day picked, the date is the one it opened with, and
// the next opening shows that date again.
TEST_F(DatePickerPopUp, ThePopUpClosedWithoutAPickGivesBackTheDateItOpenedWith) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Esc", [this] { Press(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"F4", [this] { Press(QApplication::focusWidget(), Qt::Key_F4); }},
        {"Alt+Up", [this] { Press(QApplication::focusWidget(), Qt::Key_Up, Qt::AltModifier); }},
        {"a click outside",
         [this] {
             QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                               picker.mapTo(&window, QPoint(3, 3)));
         }},
        {"closed by the window system", [this] { Calendar().window()->close(); }},
    };
    for (const auto& [how, close] : ways) {
        SCOPED_TRACE(how);
        MoveAbout(DropDown());
        close();
        EXPECT_FALSE(Open());
        EXPECT_EQ(picker.text().toStdString(), "09.12.2026");
        EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 9));
        DropDown();
        EXPECT_EQ(FromQDate(Calendar().selectedDate()), EncodeDate(2026, 12, 9));
        Calendar().window()->close();
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(DatePickerPopUp, TheDayPickedWithEnterSpaceOrAClickIsTheDate) {
    for (const Qt::Key pick : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(pick);
        picker.SetDate(EncodeDate(2026, 12, 9));
        changes.clear();
        QWidget* days = DropDown();
        MoveAbout(days);
        Press(days, pick);
        EXPECT_FALSE(Open());
        EXPECT_EQ(picker.Date(), EncodeDate(2027, 3, 16));
        EXPECT_EQ(picker.text().toStdString(), "16.03.2027");
        EXPECT_EQ(changes, std::vector<TDateTime>{EncodeDate(2027, 3, 16)});
    }
    // A click on a day of the month the arrows turned to.
    QWidget* days = DropDown();
    PressArrow("qt_calendar_prevmonth");
    auto* view = Calendar().findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel& cells = *view->model();
    QPoint twentieth;  // shown once in any month
    for (int row = 0; row < cells.rowCount(); ++row) {
        for (int col = 0; col < cells.columnCount(); ++col) {
            const QModelIndex cell = cells.index(row, col);
            if (cells.data(cell).toInt() == 20) twentieth = view->visualRect(cell).center();
        }
    }
    ASSERT_EQ(days, QApplication::focusWidget());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, twentieth);
    EXPECT_FALSE(Open());
    EXPECT_EQ(picker.Date(), EncodeDate(2027, 2, 20));
}

// The keys that open a drop-down list open the pop-up, with the keyboard alone.
TEST_F(DatePickerPopUp, F4AndAltDownOpenThePopUp) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F4, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
        Press(&picker, key, modifiers);
        ASSERT_TRUE(Open());
        QWidget* days = QApplication::focusWidget();
        ASSERT_TRUE(days != nullptr && Calendar().isAncestorOf(days));
        EXPECT_EQ(FromQDate(Calendar().selectedDate()), picker.Date());
        Press(days, Qt::Key_Right);
        Press(days, Qt::Key_Return);
        EXPECT_FALSE(Open());
        EXPECT_EQ(QApplication::focusWidget(), &picker);
    }
    EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 11));
}

// Typed into, as by a user who expects to type a date there, the pop-up takes no date.
TEST_F(DatePickerPopUp, KeysTypedIntoThePopUpCalendarNeverMoveTheDate) {
    for (const char* typed : {"15012027", "15.01.2027", "1", "x"}) {
        SCOPED_TRACE(typed);
        QWidget* days = DropDown();
        ASSERT_NE(days, nullptr);
        QTest::keyClicks(days, typed);
        Press(days, Qt::Key_Return);
        EXPECT_FALSE(Open());
        Press(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 9));
        EXPECT_TRUE(changes.empty());
        picker.setFocus();
    }
}

}  // namespace
}  // namespace platform
