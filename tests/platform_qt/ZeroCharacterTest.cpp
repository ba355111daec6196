// No text holds U+0000: a document's text ends at its first zero byte, so a zero put into any
// field, whichever way it arrives, is dropped as a character the code page lacks is, and the
// rest stays where it was put.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "platform/qt/ComboBox.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Memo.h"
#include "tests/support/qt/AccessibleActions.h"
#include "tests/support/qt/UserInput.h"

namespace platform {
namespace {

const QString kZero(QChar(0));
const QString kWithZero = "AB" + kZero + "CD";

int CharacterCount(QWidget& field) {
    return QAccessible::queryAccessibleInterface(&field)->textInterface()->characterCount();
}

void CaretAtEnd(QWidget& field) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_End, Qt::ControlModifier);
}

// The widget a drag over the field meets.
QWidget& DropTarget(QWidget& field) {
    auto* area = qobject_cast<QAbstractScrollArea*>(&field);
    return area != nullptr ? *area->viewport() : field;
}

// The ways a text comes in at the end of a field.
const std::vector<std::pair<const char*, std::function<void(QWidget&, const QString&)>>> kPaths = {
    {"pasted",
     [](QWidget& field, const QString& text) {
         CaretAtEnd(field);
         user_input::Paste(field, text);
     }},
    {"dropped",
     [](QWidget& field, const QString& text) {
         QWidget& target = DropTarget(field);
         QMimeData dragged;
         dragged.setText(text);
         const QPoint at(target.width() - 2, target.height() / 2);
         QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&target, &enter);
         QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&target, &move);
         QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&target, &drop);
     }},
    {"an input method's",
     [](QWidget& field, const QString& text) {
         CaretAtEnd(field);
         QInputMethodEvent event;
         event.setCommitString(text);
         QApplication::sendEvent(&field, &event);
     }},
    {"inserted through the accessibility interface",
     [](QWidget& field, const QString& text) {
         accessible_actions::InsertText(field, CharacterCount(field), text);
     }},
    {"replaced through the accessibility interface",
     [](QWidget& field, const QString& text) {
         const QString whole =
             QAccessible::queryAccessibleInterface(&field)->text(QAccessible::Value);
         accessible_actions::ReplaceText(field, whole + text);
     }},
    {"set through the accessibility interface",
     [](QWidget& field, const QString& text) {
         const QString whole =
             QAccessible::queryAccessibleInterface(&field)->text(QAccessible::Value);
         accessible_actions::SetValue(field, whole + text);
     }},
};

// Puts "AB\0CD" at the end of "Kowalski" each way in turn: the field then holds
// "KowalskiABCD". `reset` gives the field the program's "Kowalski", `text` its text.
void ExpectEveryPathDropsTheZero(QWidget& field, const std::function<void()>& reset,
                                 const std::function<std::string()>& text) {
    for (const auto& [path, put] : kPaths) {
        reset();
        put(field, kWithZero);
        EXPECT_EQ(text(), "KowalskiABCD") << path;
    }
    // An on-screen keyboard whose bus counts a text's length in UTF-8 bytes pads a "ż" with
    // a zero.
    reset();
    accessible_actions::InsertText(field, CharacterCount(field), QString::fromUtf8("ż") + kZero);
    EXPECT_EQ(text(), "Kowalskiż");
}

TEST(ZeroCharacter, EditDropsItHoweverItComes) {
    Edit edit;
    edit.show();
    ExpectEveryPathDropsTheZero(
        edit, [&] { edit.SetText("Kowalski"); }, [&] { return edit.Text(); });
    // Pasted in the middle, the caret stays after what was kept.
    edit.SetText("Kowalski");
    edit.setCursorPosition(4);
    user_input::Paste(edit, kWithZero);
    EXPECT_EQ(edit.Text(), "KowaABCDlski");
    EXPECT_EQ(edit.cursorPosition(), 8);
}

TEST(ZeroCharacter, MemoDropsItHoweverItComes) {
    Memo memo;
    memo.show();
    ExpectEveryPathDropsTheZero(
        memo, [&] { memo.SetText("Kowalski"); }, [&] { return memo.Text(); });
    memo.SetText("Kowalski");
    CaretAtEnd(memo);
    user_input::Paste(memo, "x\r\n" + kWithZero);
    EXPECT_EQ(memo.Text(), "Kowalskix\r\nABCD");
}

TEST(ZeroCharacter, EditableComboBoxDropsItHoweverItComes) {
    ComboBox combo;
    combo.setEditable(true);
    combo.show();
    ExpectEveryPathDropsTheZero(
        *combo.lineEdit(), [&] { combo.SetText("Kowalski"); }, [&] { return combo.Text(); });
}

// A key that brings a zero with its text, as a compose sequence or a typing tool may: the
// one-line fields keep the rest, the memo refuses the key whole, as it refuses any key whose
// text the code page lacks.
TEST(ZeroCharacter, AKeyBringingItTypesNoZero) {
    Edit edit;
    edit.show();
    edit.SetText("Fiz");
    user_input::KeyPress(edit, Qt::Key_unknown, "y" + kZero);
    EXPECT_EQ(edit.Text(), "Fizy");
    Memo memo;
    memo.show();
    memo.SetText("Fiz");
    CaretAtEnd(memo);
    user_input::KeyPress(memo, Qt::Key_unknown, "y" + kZero);
    EXPECT_EQ(memo.Text(), "Fiz");
    user_input::Type(memo, "y" + kZero + "k");
    EXPECT_EQ(memo.Text(), "Fizyk");
}

}  // namespace
}  // namespace platform
