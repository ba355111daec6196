#pragma once

class QAccessibleInterface;
class QMenu;
class QMenuBar;

// A menu bar and the menus for assistive technology, shown as Qt shows them: each item of a bar
// or a menu is its child, and an item's submenu the item's child. An item's press runs after the
// call has returned, as a button's does, and no item of a menu bar or menu that a modal window
// holds acts.
namespace platform {

QAccessibleInterface* NewAccessibleMenuBar(QMenuBar& bar);
QAccessibleInterface* NewAccessibleMenu(QMenu& menu);

}  // namespace platform
