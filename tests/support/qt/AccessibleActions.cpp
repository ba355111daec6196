/*
 * Drives widgets through Qt's accessibility interfaces, as assistive technology would. Toggle,
 * Press and the Item variants find an interface and go through DoToggle or DoPress. Those fail the
 * test when the interface or the named action is missing. DoPress also uses WindowsShown to check
 * that no window appears while doAction runs, and only then lets the event loop run. The text
 * helpers call the editable-text interface, or setText on the Value role, and never the widget's
 * own setters.
 */
#include "tests/support/qt/AccessibleActions.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace accessible_actions {
namespace {

QAccessibleInterface* Item(QWidget& view, int row, int column) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    // A view with no table interface is a non-fatal failure that gives nullptr, and the null check
    // in DoToggle or DoPress then stops the action.
    if (accessible == nullptr || accessible->tableInterface() == nullptr) {
        ADD_FAILURE() << view.objectName().toStdString() << " is no table";
        return nullptr;
    }
    return accessible->tableInterface()->cellAt(row, column);
}

void DoToggle(QAccessibleInterface* accessible) {
    // These ASSERTs return from the helper only; the calling test goes on.
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
}

// Records every window shown while it lives.
class WindowsShown : public QObject {
  public:
    // Installed on the application, the filter sees the events of every object until the
    // destructor removes it.
    WindowsShown() { qApp->installEventFilter(this); }
    ~WindowsShown() override { qApp->removeEventFilter(this); }
    WindowsShown(const WindowsShown&) = delete;
    WindowsShown& operator=(const WindowsShown&) = delete;

    QStringList names;

  protected:
    // Only Show events of top-level widgets are recorded, by class name. Returning false passes
    // every event on to its target unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            names.append(QString::fromLatin1(watched->metaObject()->className()));
        return false;
    }
};

// Does the action as assistive technology does: the call must reply before a window opens;
// the event loop then runs what the action left for it.
void DoPress(QAccessibleInterface* accessible, const std::string& what) {
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction())) << what;
    {
        // The watch ends with this scope, before processEvents. Windows opened from the event loop
        // after the reply are therefore allowed.
        WindowsShown shown;
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(shown.names.isEmpty())
            << what
            << " opened a window before the call replied: " << shown.names.join(", ").toStdString();
    }
    // One round of the event loop runs whatever the action queued.
    QCoreApplication::processEvents();
}

}  // namespace

void Toggle(QWidget& control) {
    DoToggle(QAccessible::queryAccessibleInterface(&control));
}

void Press(QWidget& control) {
    DoPress(QAccessible::queryAccessibleInterface(&control), control.objectName().toStdString());
    // Qt's own push button shows itself down for a moment before it clicks.
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        // qWaitFor keeps the event loop running until the button is up again or its default
        // timeout passes, and the test fails on timeout.
        EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }));
    }
}

void Press(QAccessibleInterface& item) {
    DoPress(&item, item.text(QAccessible::Name).toStdString());
}

void PressItem(QWidget& view, int row, int column) {
    DoPress(Item(view, row, column), view.objectName().toStdString());
}

void ToggleItem(QWidget& view, int row, int column) {
    DoToggle(Item(view, row, column));
}

void ReplaceText(QWidget& edit, const QString& text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(accessible, nullptr);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    // Replacing the range from 0 to characterCount covers the whole current text, so nothing of it
    // is kept.
    editable->replaceText(0, accessible->textInterface()->characterCount(), text);
}

void InsertText(QWidget& edit, int offset, const QString& text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(accessible, nullptr);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(offset, text);
}

void SetValue(QWidget& edit, const QString& text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(accessible, nullptr);
    // The Value role's setText, the path that voice control takes, rather than the editable-text
    // calls above.
    accessible->setText(QAccessible::Value, text);
}

}  // namespace accessible_actions
