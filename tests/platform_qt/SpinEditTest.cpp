/*
 * Checks how SpinEdit turns values and text into its value. Values are clamped to the range,
 * changed is emitted only on a real change, text that is no number reads as the minimum, and a
 * disabled editor leaves only the arrows. SpinEditTest uses an unshown spin that records in
 * values_ each value changed reports. TypedSpinEditTest puts the spin in a shown, active window
 * with a button after it, so real key events, focus moves and accessibility writes go through it.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/qt/SpinEdit.h"
#include "tests/support/qt/AccessibleActions.h"
#include "tests/support/qt/UserInput.h"

namespace platform {
namespace {

// The school year spin: 1..9000, showing 2004; records the value each change handler sees.
class SpinEditTest : public ::testing::Test {
  protected:
    SpinEditTest() {
        // The range is set before the value, so 2004 is taken as it stands.
        spin_.setRange(1, 9000);
        spin_.SetValue(2004);
        QObject::connect(&spin_, &SpinEdit::changed,
                         [this] { values_.push_back(spin_.GetValue()); });
    }

    // Assumes the spin has an inner line edit; the pointer is not checked.
    QLineEdit& Editor() { return *spin_.findChild<QLineEdit*>(); }

    SpinEdit spin_;
    std::vector<int> values_;
};

// 2005 is a change, the second 2005 is none, and 0 and 10000 clamp to 1 and 9000, giving {2005, 1,
// 9000}.
TEST_F(SpinEditTest, SetValueClampsAndEmitsOnlyOnAChange) {
    spin_.SetValue(2005);
    spin_.SetValue(2005);
    spin_.SetValue(0);
    spin_.SetValue(10000);
    EXPECT_EQ(values_, (std::vector<int>{2005, 1, 9000}));
}

TEST_F(SpinEditTest, TextThatIsNoNumberReadsAsTheMinimum) {
    Editor().setText("abc");
    EXPECT_EQ(spin_.GetValue(), 1);
}

// With the editor off, the typed 7 is ignored, and Up steps 2004 to 2005, the only change.
TEST_F(SpinEditTest, WithoutItsEditorOnlyTheArrowsChangeIt) {
    spin_.SetEditorEnabled(false);
    user_input::Type(Editor(), "7");
    user_input::KeyPress(spin_, Qt::Key_Up);
    EXPECT_EQ(values_, std::vector<int>{2005});
}

// The accessibility interface writes into the edit even when it is read-only.
TEST_F(SpinEditTest, WithoutItsEditorTextPutInThroughAccessibilityIsPutBack) {
    spin_.SetEditorEnabled(false);
    // Both writes are undone: the text returns to 2004 and no change is reported.
    accessible_actions::InsertText(spin_, 0, "7");
    accessible_actions::ReplaceText(spin_, "3000");
    EXPECT_EQ(Editor().text().toStdString(), "2004");
    EXPECT_EQ(spin_.GetValue(), 2004);
    EXPECT_EQ(spin_.value(), 2004);
    EXPECT_TRUE(values_.empty());
    // Stepping still works, and it is the first reported change.
    spin_.stepUp();
    EXPECT_EQ(values_, std::vector<int>{2005});
}

// The column width of the lesson-plan page, 40..340 showing 100, before a button to leave it for.
class TypedSpinEditTest : public ::testing::Test {
  protected:
    TypedSpinEditTest() {
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(spin_);
        layout->addWidget(after_);
        spin_->setRange(40, 340);
        spin_->SetValue(100);
        QObject::connect(spin_, &SpinEdit::changed,
                         [this] { values_.push_back(spin_->GetValue()); });
        window_.show();
        user_input::Activate(window_);
        spin_->setFocus(Qt::TabFocusReason);
    }

    // Ctrl+A selects the whole text, so what is typed next replaces it.
    void SelectAll() { QTest::keyClick(spin_, Qt::Key_A, Qt::ControlModifier); }
    std::string Shown() { return spin_->findChild<QLineEdit*>()->text().toStdString(); }

    std::vector<int> values_;  // outlives the window, whose closing the spin may still see
    QWidget window_;
    SpinEdit* spin_ = new SpinEdit(&window_);
    QPushButton* after_ = new QPushButton("Dalej", &window_);
};

// "30" stays on screen but counts as 40; adding a 0 gives 300, which is inside the range and
// counts as it stands.
TEST_F(TypedSpinEditTest, ATypedValueCountsAsItStandsRaisedToTheMinimum) {
    SelectAll();
    QTest::keyClicks(spin_, "30");
    EXPECT_EQ(spin_->GetValue(), 40);
    ASSERT_FALSE(values_.empty());
    EXPECT_EQ(values_.back(), 40);
    QTest::keyClick(spin_, Qt::Key_0);
    EXPECT_EQ(spin_->GetValue(), 300);
    EXPECT_EQ(values_.back(), 300);
}

// The emptied field stays empty on screen yet counts as 40, and the drop from 100 is reported
// once.
TEST_F(TypedSpinEditTest, AnEmptiedFieldIsTheMinimum) {
    SelectAll();
    QTest::keyClick(spin_, Qt::Key_Backspace);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(spin_->GetValue(), 40);
    EXPECT_EQ(values_, std::vector<int>{40});
}

// Tab, and then Return on an emptied field, both replace what is shown with the clamped value in
// use, 40.
TEST_F(TypedSpinEditTest, LeavingTheFieldShowsTheValueInUse) {
    SelectAll();
    QTest::keyClicks(spin_, "30");
    QTest::keyClick(spin_, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), after_);
    EXPECT_EQ(Shown(), "40");
    EXPECT_EQ(spin_->GetValue(), 40);

    spin_->setFocus(Qt::TabFocusReason);
    SelectAll();
    QTest::keyClick(spin_, Qt::Key_Delete);
    QTest::keyClick(spin_, Qt::Key_Return);
    EXPECT_EQ(Shown(), "40");
    EXPECT_EQ(values_.back(), 40);
}

TEST_F(TypedSpinEditTest, APastedOrDictatedValueCountsAtOnce) {
    QApplication::clipboard()->setText("25");
    SelectAll();
    QTest::keyClick(spin_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(), "25");
    EXPECT_EQ(spin_->GetValue(), 40);
    // The second paste would make 2525, past 340, so the text stays "25" and the value stays 40.
    QTest::keyClick(spin_, Qt::Key_V, Qt::ControlModifier);  // 2525 is past the maximum
    EXPECT_EQ(Shown(), "25");
    accessible_actions::ReplaceText(*spin_, "250");
    EXPECT_EQ(spin_->GetValue(), 250);
    EXPECT_EQ(values_.back(), 250);
}

// A value put in whole through the accessibility interface, as voice control or an on-screen
// keyboard does, is no typing under way: the field shows at once the value in use, brought into
// the range, as leaving the field shows it.
TEST_F(TypedSpinEditTest, AValueSetThroughAccessibilityShowsTheValueInUse) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spin_);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    // Seven is below the minimum, so the field shows and holds 40 at once.
    accessible->valueInterface()->setCurrentValue(7);
    EXPECT_EQ(Shown(), "40");
    EXPECT_EQ(spin_->GetValue(), 40);

    const auto expectShown = [&](const char* shown, int value) {
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(spin_->GetValue(), value);
        EXPECT_EQ(spin_->value(), value);
        ASSERT_FALSE(values_.empty());
        EXPECT_EQ(values_.back(), value);
    };
    spin_->SetValue(100);
    values_.clear();
    accessible_actions::ReplaceText(*spin_, "7");
    expectShown("40", 40);
    EXPECT_EQ(values_.size(), 1u);  // one change, told once
    // "2" inserted before "40" gives 240, which is inside the range.
    accessible_actions::InsertText(*spin_, 0, "2");
    expectShown("240", 240);
    // 2400 clamps to 340, "x" reads as the minimum 40, and "0250" is shown as 250.
    accessible_actions::ReplaceText(*spin_, "2400");
    expectShown("340", 340);
    accessible_actions::ReplaceText(*spin_, "x");
    expectShown("40", 40);
    accessible_actions::ReplaceText(*spin_, "0250");
    expectShown("250", 250);
}

}  // namespace
}  // namespace platform
