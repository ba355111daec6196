/*
 * Shows a check list box to assistive technology as a one-column table of list items, each
 * standing for a row rather than for the item in it. The table makes item interfaces through
 * NewItem and drops them in modelChange when rows come or go; a tick only changes data, so it
 * keeps them. Items report and flip their tick, and make their row the current one, while
 * selecting a row only moves the current row. AnnounceCheckState tells listeners that a row's tick
 * changed.
 */
#include "platform/qt/CheckListBoxAccessible.h"

#include <algorithm>

#include "platform/qt/AccessibleItems.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/ModalHold.h"

namespace platform {
namespace {

// Rows run from 0 to count() - 1: with 3 items, -1 (no current row) and 3 are refused, so no code
// reads a missing item.
bool IsItem(const CheckListBox& list, int row) {
    return row >= 0 && row < list.count();
}

// One item of the list. It stands for a row, not for the item there: the list drops its items'
// interfaces whenever rows come or go.
class AccessibleCheckListItem : public AccessibleViewItem {
  public:
    AccessibleCheckListItem(CheckListBox& list, int row) : AccessibleViewItem(list, row, 0) {}

    // An item can outlive its row until the table drops it, so every read checks the row again.
    bool isValid() const override { return List() && IsItem(*List(), rowIndex()); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) return {};
        return List()->item(rowIndex())->text();
    }

    bool isSelected() const override { return isValid() && List()->item(rowIndex())->isSelected(); }

    // "Toggle" ticks or unticks the item; "SetFocus" makes it the current one.
    QStringList actionNames() const override { return {toggleAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == toggleAction()) return {QStringLiteral("Space")};
        return {};
    }
    void doAction(const QString& action) override {
        // An item whose row is gone, or a list that AcceptsAction refuses, ignores the action.
        if (!isValid() || !AcceptsAction(*List())) return;
        if (action == toggleAction()) {
            List()->SetChecked(rowIndex(), !List()->IsChecked(rowIndex()));
        } else if (action == setFocusAction()) {
            // The focus is set before the current row, so the item counts as focused in
            // AddOwnState, which needs both.
            List()->setFocus(Qt::OtherFocusReason);
            List()->setCurrentRow(rowIndex());
        }
    }

  protected:
    QRect ViewportRect() const override { return List()->visualItemRect(List()->item(rowIndex())); }
    void AddOwnState(QAccessible::State& state) const override {
        // Only the current row of a list that has the focus is focused.
        state.focused = List()->currentRow() == rowIndex() && List()->hasFocus();
        state.checkable = true;
        state.checked = List()->IsChecked(rowIndex());
    }

  private:
    CheckListBox* List() const { return static_cast<CheckListBox*>(View()); }
};

class AccessibleCheckListBox : public AccessibleViewTable {
  public:
    explicit AccessibleCheckListBox(CheckListBox& list)
        : AccessibleViewTable(list, QAccessible::List) {}

    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates, and itemAt takes the viewport's, so it is mapped
        // there first. Empty space gives no child.
        const QListWidgetItem* item = List().itemAt(List().viewport()->mapFromGlobal(QPoint(x, y)));
        return item == nullptr ? nullptr : cellAt(List().row(item), 0);
    }
    QAccessibleInterface* focusChild() const override { return cellAt(List().currentRow(), 0); }

    int columnCount() const override { return 1; }
    int rowCount() const override { return List().count(); }

    int selectedCellCount() const override { return selectedRowCount(); }
    int selectedRowCount() const override {
        return static_cast<int>(List().selectedItems().size());
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows()) cells.append(cellAt(row, 0));
        return cells;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (const QListWidgetItem* item : List().selectedItems()) rows.append(List().row(item));
        // The rows are sorted, so they come in ascending order whatever order selectedItems gives:
        // items selected at rows 4 and then 1 give [1, 4].
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    bool isRowSelected(int row) const override {
        return IsItem(List(), row) && List().item(row)->isSelected();
    }
    // Selecting an item makes it the current one, as the arrow keys do; it ticks nothing.
    bool selectRow(int row) override {
        if (!IsItem(List(), row) || !AcceptsAction(List())) return false;
        List().setCurrentRow(row);
        return true;
    }
    bool unselectRow(int row) override {
        if (!IsItem(List(), row) || !AcceptsAction(List())) return false;
        // This clears only this item's selection and leaves the current row where it is.
        List().item(row)->setSelected(false);
        return true;
    }

    // A tick changes an item's data, which leaves the items where they are.
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        // Rows inserted, removed or reset would leave items standing for the wrong rows, so every
        // change but DataChanged drops them.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) DropItems();
    }

  protected:
    AccessibleViewItem* NewItem(int row, int /*column*/) const override {
        return new AccessibleCheckListItem(List(), row);
    }

  private:
    CheckListBox& List() const { return *static_cast<CheckListBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* NewAccessibleCheckListBox(CheckListBox& list) {
    return new AccessibleCheckListBox(list);
}

void AnnounceCheckState(CheckListBox& list, int row) {
    // As Qt's item views do: nothing is made for listeners that are not there.
    if (!QAccessible::isActive()) return;
    // Only the checked flag is set in the state, so the event says which state changed and not its
    // new value. Listeners read that value from the item at `row`.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&list, changed);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

}  // namespace platform
