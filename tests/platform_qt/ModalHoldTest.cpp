/*
 * Checks that IsHeldByModal and AcceptsAction treat the modal window shown last as holding every
 * other window except itself and the windows it owns, and that no control acts through the
 * accessibility interface while held. The first test shows dialogs with ShowModalAlone and checks
 * which widgets are held as each dialog is shown and hidden, for both application-modal and
 * window-modal dialogs. The second test puts one Controls set in the main window and one in a
 * dialog. It runs each entry of Actions through Acted, which gathers the reported signals and any
 * change to State. The third test checks that a press asked for before a dialog opened never runs.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/CheckBox.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/DrawGrid.h"
#include "platform/qt/Label.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/ModalHold.h"
#include "platform/qt/MonthCalendar.h"
#include "platform/qt/Panel.h"
#include "platform/qt/QtDate.h"
#include "platform/qt/SpeedButton.h"
#include "platform/qt/StringGrid.h"
#include "tests/support/qt/UserInput.h"

namespace platform {
namespace {

// Shows a window modal, as a dialog's own event loop does, without that loop.
void ShowModalAlone(QWidget& window, Qt::WindowModality modality = Qt::ApplicationModal) {
    // Modality is set before show because Qt reads it when the window is shown, and changing it on
    // a visible window has no effect until the window is shown again.
    window.setWindowModality(modality);
    window.show();
}

TEST(ModalHold, TheModalWindowOpenedLastHoldsEveryWindowButItselfAndThoseItOwns) {
    QWidget main;
    QPushButton inMain("OK", &main);
    QMenu mainMenu(&main);  // never shown: it belongs to the window it was made for
    main.show();
    // Never shown and without a parent, yet it still counts as held once an application-modal
    // dialog is shown.
    QWidget alone;
    EXPECT_FALSE(IsHeldByModal(inMain));
    EXPECT_FALSE(IsHeldByModal(mainMenu));

    // Parented to main, so inDialog, dialogMenu and child all belong to this dialog and stay free
    // while it is the modal one.
    QDialog dialog(&main);
    QPushButton inDialog("OK", &dialog);
    QMenu dialogMenu(&dialog);
    QDialog child(&dialog);
    QPushButton inChild("OK", &child);
    ShowModalAlone(dialog);
    EXPECT_TRUE(IsHeldByModal(inMain));
    EXPECT_TRUE(IsHeldByModal(mainMenu));
    EXPECT_TRUE(IsHeldByModal(alone));
    EXPECT_FALSE(IsHeldByModal(inDialog));
    EXPECT_FALSE(IsHeldByModal(dialogMenu));
    // A held control refuses actions, while one in the modal dialog accepts them.
    EXPECT_FALSE(AcceptsAction(inMain));
    EXPECT_TRUE(AcceptsAction(inDialog));

    // The child is now the modal window shown last, so it holds its own owner dialog as well as
    // main, and only its own widgets stay free.
    ShowModalAlone(child);
    EXPECT_TRUE(IsHeldByModal(inDialog));
    EXPECT_TRUE(IsHeldByModal(dialogMenu));
    EXPECT_TRUE(IsHeldByModal(inMain));
    EXPECT_FALSE(IsHeldByModal(inChild));
    // Hiding the top modal window passes the hold back to the one beneath it, and hiding that one
    // frees main.
    child.hide();
    EXPECT_FALSE(IsHeldByModal(inDialog));
    dialog.hide();
    EXPECT_FALSE(IsHeldByModal(inMain));
    // With no modal window shown, a disabled control still refuses actions, so AcceptsAction
    // depends on more than the hold.
    inMain.setEnabled(false);
    EXPECT_FALSE(AcceptsAction(inMain));
    inMain.setEnabled(true);

    // A window-modal dialog holds only the windows that share an owner with it.
    QWidget other;
    QPushButton inOther("OK", &other);
    other.show();
    QDialog sibling(&main);
    QPushButton inSibling("OK", &sibling);
    sibling.show();
    QDialog sheet(&main);
    QPushButton inSheet("OK", &sheet);
    // Window-modal with owner main: it holds main and sibling, which is also owned by main, but
    // not the separate top-level other.
    ShowModalAlone(sheet, Qt::WindowModal);
    EXPECT_TRUE(IsHeldByModal(inMain));
    EXPECT_TRUE(IsHeldByModal(inSibling));
    EXPECT_FALSE(IsHeldByModal(inOther));
    EXPECT_FALSE(IsHeldByModal(inSheet));
    sheet.hide();
}

// One control of each kind, in a window, each telling in `acted` what it did.
struct Controls {
    explicit Controls(QWidget& window) {
        auto* layout = new QVBoxLayout(&window);
        // The menu bar goes in through setMenuBar, so it sits above the layout's items instead of
        // being one of them.
        layout->setMenuBar(&bar);
        for (QWidget* control : std::initializer_list<QWidget*>{
                 &speed, &checkable, &withMenu, &push, &box, &panel, &link, &grid, &list, &choices,
                 &cells, &combo, &calendar})
            layout->addWidget(control);
        // Each call makes a slot that keeps its own copy of the label, so every connection reports
        // its own text into acted.
        const auto tell = [this](const std::string& what) { return [this, what] { Tell(what); }; };
        QObject::connect(&speed, &QAbstractButton::clicked, tell("speed clicked"));
        checkable.setCheckable(true);
        QObject::connect(&checkable, &QAbstractButton::toggled, tell("checkable toggled"));
        // InstantPopup makes a press open the menu at once, so aboutToShow is what shows the press
        // worked.
        withMenu.setMenu(&months);
        withMenu.setPopupMode(QToolButton::InstantPopup);
        QObject::connect(&months, &QMenu::aboutToShow, tell("months shown"));
        QObject::connect(&push, &QAbstractButton::clicked, tell("push clicked"));
        QObject::connect(&box, &CheckBox::click, tell("box clicked"));
        panel.SetAction("Wybierz kolor");
        QObject::connect(&panel, &Panel::click, tell("panel clicked"));
        QObject::connect(&link, &LinkLabel::clicked, tell("link followed"));
        // One column and two rows, so the cell at row 1, column 0 that Actions uses exists.
        grid.SetColCount(1);
        grid.SetRows({{"Klasówka"}, {"Zebranie"}});
        QObject::connect(&grid, &DrawGrid::click, tell("grid clicked"));
        QObject::connect(&grid, &DrawGrid::doubleClick, tell("grid double-clicked"));
        list.AddItem("Klasówka");
        list.AddItem("Zebranie");
        QObject::connect(&list, &QListWidget::itemChanged, tell("list ticked"));
        QObject::connect(&list, &QListWidget::currentRowChanged, tell("list moved"));
        choices.AddItem("Polski");
        choices.AddItem("Fizyka");
        QObject::connect(&choices, &ListBox::click, tell("list box chose"));
        // Two by two, so the cell at row 1, column 1 that Actions toggles exists.
        cells.SetColCount(2);
        cells.SetRowCount(2);
        QObject::connect(&cells, &StringGrid::selectCell, tell("string grid chose"));
        combo.AddItem("Polski");
        QObject::connect(&combo, &ComboBox::changed, tell("combo changed"));
        // A fixed date puts the calendar on a known month, so the day Actions looks for falls in
        // the row it scans.
        calendar.SetDate(FromQDate(QDate(2005, 10, 3)));
        QObject::connect(&calendar, &MonthCalendar::click, tell("calendar clicked"));
        // One menu with one item: Actions reaches the menu as child 0 of the bar and the item
        // three levels down.
        QMenu* file = bar.addMenu("Plik");
        QObject::connect(file, &QMenu::aboutToShow, tell("bar's menu shown"));
        QObject::connect(file->addAction("Nowy"), &QAction::triggered, tell("menu item triggered"));
    }

    // What the controls hold, which a held action must leave as it was.
    std::string State() const {
        // Numbers are separated by spaces, the three check states run together, and each selected
        // cell adds " row:col"; for example, a chosen cell at row 1, column 1 adds " 1:1".
        std::string state = std::to_string(choices.ItemIndex()) + " " + std::to_string(grid.Row()) +
                            " " + std::to_string(calendar.Date()) + " " +
                            std::to_string(list.IsChecked(1)) + std::to_string(box.Checked()) +
                            std::to_string(checkable.isChecked());
        for (const QModelIndex& cell : cells.selectionModel()->selectedIndexes())
            state += " " + std::to_string(cell.row()) + ":" + std::to_string(cell.column());
        return state;
    }

    void Tell(const std::string& what) {
        acted.push_back(what);
        // A menu a press opens is shut again once it shows, so the test goes on.
        QTimer::singleShot(0, qApp, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        });
    }

    QMenuBar bar;
    SpeedButton speed;
    SpeedButton checkable;
    QToolButton withMenu;
    QMenu months;
    QPushButton push{"OK"};
    CheckBox box;
    Panel panel;
    LinkLabel link;
    DrawGrid grid;
    CheckListBox list;
    ListBox choices;
    StringGrid cells;
    ComboBox combo;
    MonthCalendar calendar;
    std::vector<std::string> acted;
};

// Assumes Qt gives every control passed here an accessible interface; the result is dereferenced
// without a check.
QAccessibleInterface& Accessible(QWidget& control) {
    return *QAccessible::queryAccessibleInterface(&control);
}

void Do(QAccessibleInterface& accessible, const QString& action) {
    accessible.actionInterface()->doAction(action);
}

// An action through the accessibility interface on one of the controls.
struct Action {
    std::string what;
    std::function<void(Controls&)> act;
};

const std::vector<Action>& Actions() {
    using Names = QAccessibleActionInterface;
    // Built once on first use. Each action reaches its control through the accessibility tree,
    // with table cells found by row and then column.
    static const std::vector<Action> actions = {
        {"a speed button's press",
         [](Controls& c) { Do(Accessible(c.speed), Names::pressAction()); }},
        {"a checkable button's toggle",
         [](Controls& c) { Do(Accessible(c.checkable), Names::toggleAction()); }},
        {"the opening of a button's menu",
         [](Controls& c) { Do(Accessible(c.withMenu), Names::showMenuAction()); }},
        {"a push button's press",
         [](Controls& c) { Do(Accessible(c.push), Names::pressAction()); }},
        {"a check box's toggle", [](Controls& c) { Do(Accessible(c.box), Names::toggleAction()); }},
        {"a panel's press", [](Controls& c) { Do(Accessible(c.panel), Names::pressAction()); }},
        {"a link's press", [](Controls& c) { Do(Accessible(c.link), Names::pressAction()); }},
        {"a grid row's toggle",
         [](Controls& c) {
             Do(*Accessible(c.grid).tableInterface()->cellAt(1, 0), Names::toggleAction());
         }},
        {"a grid row's press",
         [](Controls& c) {
             Do(*Accessible(c.grid).tableInterface()->cellAt(1, 0), Names::pressAction());
         }},
        {"a grid row's selection",
         [](Controls& c) { Accessible(c.grid).tableInterface()->selectRow(1); }},
        {"a check list item's toggle",
         [](Controls& c) {
             Do(*Accessible(c.list).tableInterface()->cellAt(1, 0), Names::toggleAction());
         }},
        {"a check list item's selection",
         [](Controls& c) { Accessible(c.list).tableInterface()->selectRow(1); }},
        {"a list box item's toggle",
         [](Controls& c) {
             Do(*Accessible(c.choices).tableInterface()->cellAt(1, 0), Names::toggleAction());
         }},
        {"a list box item's selection",
         [](Controls& c) { Accessible(c.choices).tableInterface()->selectRow(0); }},
        {"a string grid cell's toggle",
         [](Controls& c) {
             Do(*Accessible(c.cells).tableInterface()->cellAt(1, 1), Names::toggleAction());
         }},
        {"the opening of a combo box's list",
         [](Controls& c) { Do(Accessible(c.combo), Names::pressAction()); }},
        {"a menu bar item's opening",
         [](Controls& c) { Do(*Accessible(c.bar).child(0), Names::showMenuAction()); }},
        {"a menu item's press",
         [](Controls& c) {
             // From the bar, through its first menu, to that menu's first item.
             Do(*Accessible(c.bar).child(0)->child(0)->child(0), Names::pressAction());
         }},
        {"a calendar day's toggle",
         [](Controls& c) {
             // The days' table: a row of weekday names, then the weeks; the 12th is in the third.
             QAccessibleInterface& days = *Accessible(c.calendar).child(1);
             QAccessibleTableInterface& table = *days.tableInterface();
             // Only the cell of the chosen row whose name is "12" is toggled; if none matches,
             // nothing is done and Acted reports nothing.
             for (int column = 0; column < table.columnCount(); ++column) {
                 QAccessibleInterface* cell = table.cellAt(3, column);
                 if (cell->text(QAccessible::Name) == QStringLiteral("12"))
                     Do(*cell, Names::toggleAction());
             }
         }},
    };
    return actions;
}

// Does the action and what it leaves for the event loop; what the controls did.
std::vector<std::string> Acted(Controls& controls, const Action& action) {
    // Cleared first so that only this action's reports are returned.
    controls.acted.clear();
    const std::string before = controls.State();
    action.act(controls);
    // Several passes let the queued slots run, and then the timers that close popups.
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    // An action that changes a control without emitting a signal still counts as acting.
    if (controls.State() != before) controls.acted.push_back("state changed");
    // An open combo list emits no connected signal, so it is found by its visibility and then
    // hidden, so the next action starts clean.
    if (controls.combo.view()->isVisible()) {
        controls.acted.push_back("combo's list shown");
        controls.combo.hidePopup();
    }
    return controls.acted;
}

TEST(ModalHold, NoKindOfControlActsThroughTheInterfaceWhileAModalWindowHoldsIt) {
    QWidget main;
    Controls beneath(main);
    main.show();
    user_input::Activate(main);
    QDialog dialog(&main);
    Controls inDialog(dialog);
    for (const Action& action : Actions()) {
        // Shown again on each pass, since every pass ends by hiding it.
        ShowModalAlone(dialog);
        user_input::Activate(dialog);
        // Nothing beneath the dialog may act, while the same action must work in the dialog and,
        // once the dialog is gone, beneath it too; this shows the silence comes from the hold.
        EXPECT_EQ(std::vector<std::string>{}, Acted(beneath, action)) << action.what;
        EXPECT_NE(std::vector<std::string>{}, Acted(inDialog, action))
            << action.what << " did nothing in the dialog itself";
        dialog.hide();
        user_input::Activate(main);
        EXPECT_NE(std::vector<std::string>{}, Acted(beneath, action))
            << action.what << " did nothing without the dialog";
    }
}

TEST(ModalHold, APressAskedForBeforeADialogOpenedDoesNotRunUnderIt) {
    QWidget main;
    SpeedButton button(&main);
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    main.show();
    QDialog dialog(&main);
    // The press is asked for while nothing holds the button; the expectations below require that
    // it neither runs here nor after the dialog closes.
    Do(Accessible(button), QAccessibleActionInterface::pressAction());
    ShowModalAlone(dialog);
    QApplication::processEvents();
    dialog.hide();
    QApplication::processEvents();
    EXPECT_EQ(0, clicks);
    // A fresh press with no dialog counts exactly once, so the earlier press was dropped and not
    // merely delayed.
    Do(Accessible(button), QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_EQ(1, clicks);
}

}  // namespace
}  // namespace platform
