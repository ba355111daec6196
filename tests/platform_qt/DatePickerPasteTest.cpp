#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Dates.h"
#include "tests/platform_qt/DatePickerFixture.h"
#include "tests/support/qt/AccessibleActions.h"
#include "tests/support/qt/UserInput.h"

namespace platform {
namespace {

// A pasted text is the date only when it is one whole date as typed, or leaves one where the
// cursor is; anything else is refused and the old date stays.
TEST_F(DatePickerTyping, APastedTextIsTakenOnlyAsOneWholeDate) {
    const std::pair<const char*, std::function<void()>> places[] = {
        {"all selected", [this] { SelectAll(); }},
        {"the day selected",
         [this] {
             Press(Qt::Key_Home);
             Press(Qt::Key_Right, Qt::ShiftModifier, 2);
         }},
        {"the cursor after the day's first digit",
         [this] {
             Press(Qt::Key_Home);
             Press(Qt::Key_Right);
         }},
        {"the cursor at the end", [this] { Press(Qt::Key_End); }},
        {"a date being typed", [this] { Type("15.0"); }},
    };
    for (const auto& [where, place] : places) {
        for (const char* pasted : {"1a8.03.2027", "18.02.2027 19.03.2028", "15.0", "x", ""}) {
            SCOPED_TRACE(testing::Message() << where << ": " << pasted);
            Restart(EncodeDate(2026, 12, 9));
            place();
            user_input::Paste(Focused(), pasted);
            EXPECT_EQ(picker.text().toStdString(), "09.12.2026");
            Leave();
            EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 9));
            EXPECT_TRUE(changes.empty());
        }
        SCOPED_TRACE(where);
        Restart(EncodeDate(2026, 12, 9));
        place();
        user_input::Paste(Focused(), "1.5.2027");
        EXPECT_EQ(picker.text().toStdString(), "01.05.2027");
        EXPECT_EQ(changes, std::vector<TDateTime>{EncodeDate(2027, 5, 1)});
    }
    // A part of a date pasted where it leaves a whole one.
    Text().setSelection(0, 2);
    user_input::Paste(Focused(), "15");
    EXPECT_EQ(picker.Date(), EncodeDate(2027, 5, 15));
    Text().setSelection(6, 4);
    user_input::Paste(Focused(), "2030");
    EXPECT_EQ(picker.Date(), EncodeDate(2030, 5, 15));
}

// A text put in through the accessibility interface, as by an on-screen keyboard or dictation,
// is the date only when it is a whole one as typed; no text is read as some other date.
TEST_F(DatePickerTyping, ATextPutInThroughTheAccessibilityInterfaceIsAWholeDateOrNothing) {
    picker.SetDate(EncodeDate(2026, 12, 31));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&picker);
    ASSERT_NE(accessible, nullptr);
    const std::pair<const char*, std::function<void(const char*)>> ways[] = {
        {"replaced", [this](const char* text) { accessible_actions::ReplaceText(picker, text); }},
        {"inserted", [this](const char* text) { accessible_actions::InsertText(picker, 0, text); }},
        {"set as the value",
         [this](const char* text) { accessible_actions::SetValue(picker, text); }},
        {"set as the current value",
         [accessible](const char* text) {
             ASSERT_NE(accessible->valueInterface(), nullptr);
             accessible->valueInterface()->setCurrentValue(QString::fromLatin1(text));
         }},
    };
    for (const auto& [how, put] : ways) {
        for (const char* text : {"31.2.2026", "31.12", "", "15.01.-2147483648", "x", "1a8.03.2027",
                                 "18.02.2027 19.03.2028"}) {
            SCOPED_TRACE(testing::Message() << how << ": " << text);
            put(text);
            EXPECT_EQ(picker.text().toStdString(), "31.12.2026");
            Leave();
            EXPECT_EQ(picker.Date(), EncodeDate(2026, 12, 31));
            picker.setFocus();
        }
    }
    EXPECT_TRUE(changes.empty());
    accessible_actions::ReplaceText(picker, "15.01.2027");
    EXPECT_EQ(picker.Date(), EncodeDate(2027, 1, 15));
    accessible_actions::ReplaceText(picker, "1.5.2027");
    EXPECT_EQ(picker.Date(), EncodeDate(2027, 5, 1));
    EXPECT_EQ(picker.text().toStdString(), "01.05.2027");
    EXPECT_EQ(changes, (std::vector<TDateTime>{EncodeDate(2027, 1, 15), EncodeDate(2027, 5, 1)}));
}

}  // namespace
}  // namespace platform
