/*
 * Gives menu bars and menus accessible interfaces whose children are their actions, in the order
 * the widget lists them. Each action is wrapped as a menu item that remembers the bar or menu it
 * was first asked for through. ItemOf registers one item per action and reuses it afterwards, so
 * child, childAt and a submenu's parent all return the same object. A submenu hangs under its item
 * as that item's only child, and presses and submenu requests pass AcceptsAction first, with
 * presses deferred by PressAfterReply.
 */
#include "platform/qt/AccessibleMenus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

#include "platform/qt/Accessibility.h"
#include "platform/qt/ModalHold.h"
#include "platform/qt/Pressable.h"

namespace platform {
namespace {

// Declared here because ItemAt and AccessibleMenu use it above its definition.
QAccessibleInterface* ItemOf(QWidget& owner, QAction& action);

// One action as an item of the menu bar or the menu it stands in (its owner).
class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    AccessibleMenuItem(QWidget& owner, QAction& action) : owner_(&owner), action_(&action) {}

    // Both pointers are guarded: the item turns invalid as soon as its bar or menu, or its action,
    // is deleted.
    bool isValid() const override { return owner_ && action_; }
    // The action is the item's object, which is how ItemOf finds an item already made and
    // ItemIndex finds its place.
    QObject* object() const override { return action_.data(); }
    QWindow* window() const override {
        if (!owner_) return nullptr;
        // A shown popup menu has its own window; a bar inside a window uses its nearest native
        // parent's window instead.
        if (QWindow* shown = owner_->windowHandle()) return shown;
        const QWidget* native = owner_->nativeParentWidget();
        return native != nullptr ? native->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    // The submenu, if any, is the item's only child, at index 0.
    int childCount() const override { return Submenu() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && Submenu() != nullptr ? QAccessible::queryAccessibleInterface(Submenu())
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && Submenu() != nullptr && child->object() == Submenu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* submenu = child(0);
        return submenu != nullptr && submenu->rect().contains(x, y) ? submenu : nullptr;
    }

    QRect rect() const override {
        if (!isValid()) return {};
        QRect item;
        if (const auto* bar = qobject_cast<const QMenuBar*>(owner_.data())) {
            item = bar->actionGeometry(action_.data());
        } else if (const auto* menu = qobject_cast<const QMenu*>(owner_.data())) {
            item = menu->actionGeometry(action_.data());
        }
        // actionGeometry is in the owner's coordinates, so it is shifted by the owner's position
        // on screen.
        return item.translated(owner_->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QString text(QAccessible::Text kind) const override {
        if (!action_) return {};
        if (kind == QAccessible::Name) return WithoutMnemonic(action_->text());
        if (kind != QAccessible::Accelerator) return {};
        const QKeySequence key = action_->shortcut();
        // A set shortcut wins; otherwise the accelerator comes from the mnemonic letter, so
        // "&Plik" gives the key for P.
        return (key.isEmpty() ? QKeySequence::mnemonic(action_->text()) : key)
            .toString(QKeySequence::NativeText);
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // An item is hidden when either its action or the whole bar or menu is hidden.
        state.invisible = !owner_->isVisible() || !action_->isVisible();
        if (const auto* bar = qobject_cast<const QMenuBar*>(owner_.data())) {
            state.focused = bar->activeAction() == action_;
        } else if (const auto* menu = qobject_cast<const QMenu*>(owner_.data())) {
            state.focused = menu->activeAction() == action_;
        }
        state.hotTracked = owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // An item with a submenu opens it; any other is pressed.
    QStringList actionNames() const override {
        // A disabled action or a separator offers nothing, matching the checks that doAction
        // makes.
        if (!action_ || !action_->isEnabled() || action_->isSeparator()) return {};
        return {Submenu() != nullptr ? showMenuAction() : pressAction()};
    }
    QStringList keyBindingsForAction(const QString& /*action*/) const override {
        if (!action_ || action_->shortcut().isEmpty()) return {};
        return {action_->shortcut().toString(QKeySequence::NativeText)};
    }
    void doAction(const QString& name) override {
        // Nothing happens for a gone or disabled item, or when AcceptsAction turns its owner down.
        if (!isValid() || !action_->isEnabled() || !AcceptsAction(*owner_)) return;
        if (name == pressAction() && Submenu() == nullptr) {
            // The guarded action is copied into the deferred press and checked again there, since
            // it may be deleted or disabled before the press runs.
            PressAfterReply(*owner_, [action = action_] {
                if (action && action->isEnabled()) action->trigger();
            });
        } else if (name == showMenuAction() && Submenu() != nullptr) {
            // Opening a submenu is not deferred; ShowOrHideSubmenu acts at once.
            ShowOrHideSubmenu();
        }
    }

  private:
    QMenu* Submenu() const { return action_ ? action_->menu() : nullptr; }

    void ShowOrHideSubmenu() {
        // A visible submenu is closed; otherwise its action becomes the active one of the bar or
        // menu that owns the item.
        if (Submenu()->isVisible()) {
            Submenu()->hide();
        } else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) {
            bar->setActiveAction(action_.data());
        } else if (auto* menu = qobject_cast<QMenu*>(owner_.data())) {
            menu->setActiveAction(action_.data());
        }
    }

    QPointer<QWidget> owner_;
    QPointer<QAction> action_;
};

// The items of a bar or a menu are its actions, in order.
int ItemIndex(const QWidget& owner, const QAccessibleInterface* child) {
    // Only menu items and separators are looked up, by their action's place among the owner's
    // actions; the result is -1 when the action is not there.
    if (child == nullptr ||
        (child->role() != QAccessible::MenuItem && child->role() != QAccessible::Separator))
        return -1;
    return static_cast<int>(owner.actions().indexOf(qobject_cast<QAction*>(child->object())));
}

QAccessibleInterface* ItemAt(QWidget& owner, int index) {
    const QList<QAction*> actions = owner.actions();
    // With 3 actions, index 3 or -1 gives null.
    return index >= 0 && index < actions.size() ? ItemOf(owner, *actions[index]) : nullptr;
}

// A bar or a menu: its items are its actions, and it acts only where a click on it would.
class AccessibleItemHolder : public QAccessibleWidget {
  public:
    AccessibleItemHolder(QWidget& holder, QAccessible::Role role)
        : QAccessibleWidget(&holder, role) {}

    // Separators count too, so child indexes match the widget's action list one to one.
    int childCount() const override { return static_cast<int>(widget()->actions().size()); }
    QAccessibleInterface* child(int index) const override { return ItemAt(*widget(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return ItemIndex(*widget(), child);
    }
    void doAction(const QString& action) override {
        if (AcceptsAction(*widget())) QAccessibleWidget::doAction(action);
    }
};

class AccessibleMenu : public AccessibleItemHolder {
  public:
    explicit AccessibleMenu(QMenu& menu) : AccessibleItemHolder(menu, QAccessible::PopupMenu) {}

    QAccessibleInterface* childAt(int x, int y) const override {
        // The screen point is mapped into the menu; a separator under it is not reported.
        QAction* action = Menu().actionAt(Menu().mapFromGlobal(QPoint(x, y)));
        return action != nullptr && !action->isSeparator() ? ItemOf(Menu(), *action) : nullptr;
    }

    // Without an accessible name, a menu is named by its window title, as a torn-off one shows.
    QString text(QAccessible::Text kind) const override {
        const QString text = QAccessibleWidget::text(kind);
        // Only the name falls back to the title; other empty texts stay empty.
        return text.isEmpty() && kind == QAccessible::Name ? Menu().windowTitle() : text;
    }

    // A submenu's parent is its item in the bar or the menu that holds it.
    QAccessibleInterface* parent() const override {
        QAction* item = Menu().menuAction();
        // The parent widget is tried first, then every widget the menu's action was added to.
        QList<QObject*> holders = item->associatedObjects();
        holders.prepend(Menu().parentWidget());
        for (QObject* holder : holders) {
            auto* owner = qobject_cast<QWidget*>(holder);
            const bool holds = qobject_cast<QMenuBar*>(holder) != nullptr ||
                               qobject_cast<QMenu*>(holder) != nullptr;
            // A holder counts only if it is a bar or menu that still lists the action; otherwise
            // Qt's own parent is used.
            if (holds && owner->actions().contains(item)) return ItemOf(*owner, *item);
        }
        return QAccessibleWidget::parent();
    }

  private:
    QMenu& Menu() const { return *static_cast<QMenu*>(widget()); }
};

// An action keeps one interface, made by the first bar or menu asked for it.
QAccessibleInterface* ItemOf(QWidget& owner, QAction& action) {
    // An item already registered for the action is reused, so an action added to several menus
    // keeps the owner it was first made for.
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&action)) return known;
    auto* item = new AccessibleMenuItem(owner, action);
    // Registering ties the item to the action, so later queries on the action return this same
    // item.
    QAccessible::registerAccessibleInterface(item);
    return item;
}

}  // namespace

QAccessibleInterface* NewAccessibleMenuBar(QMenuBar& bar) {
    return new AccessibleItemHolder(bar, QAccessible::MenuBar);
}

QAccessibleInterface* NewAccessibleMenu(QMenu& menu) {
    return new AccessibleMenu(menu);
}

}  // namespace platform
