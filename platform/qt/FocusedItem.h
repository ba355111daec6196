#pragma once

class QAbstractItemView;
class QItemSelection;
class QKeyEvent;

namespace platform {

// An item view with the focus frame on an item that nothing selects (Qt puts it on the first
// item when the view takes the focus) shows where a keyboard user stands. For an arrow key
// without a modifier it selects that item instead of moving past it, and tells whether it did;
// the view then takes the key as handled.
bool SelectFocusedItem(QAbstractItemView& view, const QKeyEvent& event);

// A view that a modal window holds keeps its selection, as it does under the mouse and the
// keys: a change of it (`selected` added, `deselected` taken away, through the accessibility
// interface) is undone, with `quiet` set meanwhile for the view's own handler of the change,
// which the undoing calls again, and true is told.
bool UndoSelectionWhileHeld(QAbstractItemView& view, const QItemSelection& selected,
                            const QItemSelection& deselected, bool& quiet);

}  // namespace platform
