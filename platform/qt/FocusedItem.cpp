/*
 * Helpers for item views. One turns a bare arrow key into selecting the focused item while nothing
 * is selected. The other reverts a selection change while a modal window holds the view.
 */
#include "platform/qt/FocusedItem.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "platform/qt/ModalHold.h"

namespace platform {

bool SelectFocusedItem(QAbstractItemView& view, const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            break;
        default:
            return false;
    }
    // The keypad's arrows carry the keypad modifier.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QItemSelectionModel* selection = view.selectionModel();
    const QModelIndex focused = view.currentIndex();
    // The key is only taken when the view has a selection model, nothing is selected and the
    // current index is valid; otherwise it goes on to the view's usual handling.
    if (selection == nullptr || selection->hasSelection() || !focused.isValid()) return false;
    selection->select(focused, QItemSelectionModel::ClearAndSelect);
    return true;
}

bool UndoSelectionWhileHeld(QAbstractItemView& view, const QItemSelection& selected,
                            const QItemSelection& deselected, bool& quiet) {
    if (!IsHeldByModal(view)) return false;
    const QScopedValueRollback quieted(quiet, true);
    // Dropping what was added, then restoring what was taken away, leaves the selection as it
    // stood.
    view.selectionModel()->select(selected, QItemSelectionModel::Deselect);
    view.selectionModel()->select(deselected, QItemSelectionModel::Select);
    return true;
}

}  // namespace platform
