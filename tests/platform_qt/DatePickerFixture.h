#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "platform/Dates.h"
#include "platform/qt/DatePicker.h"
#include "tests/support/qt/UserInput.h"

namespace platform {

// The picker edited by a user with the keyboard alone: the cursor and the selection put where
// they are with the keys, then the keys that type and edit there.
class DatePickerTyping : public testing::Test {
  protected:
    DatePickerTyping() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&picker);
        layout->addWidget(&next);
        window.show();
        user_input::Activate(window);
        Restart(EncodeDate(2026, 12, 9));
        QObject::connect(&picker, &DatePicker::changed,
                         [this] { changes.push_back(picker.Date()); });
    }

    QLineEdit& Text() { return *picker.findChild<QLineEdit*>(); }
    QWidget& Focused() {
        QWidget* focused = QApplication::focusWidget();
        EXPECT_NE(focused, nullptr);
        return focused != nullptr ? *focused : picker;
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(&Focused(), key, modifiers);
    }
    void Type(const QString& keys) { user_input::KeyClicks(Focused(), keys); }
    void SelectAll() { Press(Qt::Key_A, Qt::ControlModifier); }
    // Tabs out of the picker, which Tab takes from its day to its month and year first.
    void Leave() {
        for (int i = 0; i < 3 && picker.hasFocus(); ++i) Press(Qt::Key_Tab);
        EXPECT_EQ(&Focused(), &next);
    }
    // The date set, and the picker tabbed to from the next field.
    void Restart(TDateTime date) {
        picker.SetDate(date);
        next.setFocus();
        QTest::keyClick(&next, Qt::Key_Tab);
        EXPECT_EQ(&Focused(), &picker);
        changes.clear();
    }

    QWidget window;
    DatePicker picker;
    QLineEdit next;
    std::vector<TDateTime> changes;
};

}  // namespace platform
