#include "platform/qt/ShowModal.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>

namespace platform {
namespace {

// Gives the field the focus as if tabbed to: an edit's text is selected whole, as Qt's dialogs
// do on their first showing. A field that has the focus already is told nothing by Qt, nor by
// a dialog, which tells the field it opens on only when that one has no focus.
void TabTo(QWidget& field) {
    if (field.hasFocus()) {
        QFocusEvent tabbed(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&field, &tabbed);
    } else {
        field.setFocus(Qt::TabFocusReason);
    }
}

// Qt tells a window it is shown after the window's own show handler (where the program's
// dialogs fill their fields) and before the dialog chooses its focus, so the first field is
// chosen among the controls as they are shown and the dialog's filling does not undo what the
// focus does (a text set after it loses its selection). It is tabbed to whether or not the
// window system has made the dialog active yet, and once more when it has, if it is still the
// dialog's focus: until then no key reaches the dialog, while the window system's word may come
// late and Qt may meanwhile have undone the selection or handed the focus back to the field.
class FocusFirstFieldOnShow : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto& window = static_cast<QWidget&>(*watched);
        if (event->type() == QEvent::ShowToParent) {
            first_ = FirstField(window);
            if (first_ != nullptr) TabTo(*first_);
        } else if (event->type() == QEvent::WindowActivate && first_ != nullptr) {
            if (window.focusWidget() == first_) TabTo(*first_);
            first_ = nullptr;
        }
        return false;
    }

  private:
    QPointer<QWidget> first_;
};

}  // namespace

// As Qt's own Tab does: a widget whose focus goes to another (a calendar to its table of
// days) takes it when that other one does, and a part of a compound control that passes its
// focus up to the control (the line edit of a date picker) is not a field of its own.
QWidget* FirstField(QWidget& window) {
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        QWidget* taker = widget;
        while (taker->focusProxy() != nullptr) taker = taker->focusProxy();
        if (taker != widget && taker->isAncestorOf(widget)) continue;
        if (widget->window() == &window && widget->isVisibleTo(&window) && widget->isEnabled() &&
            taker->isEnabled() && (taker->focusPolicy() & Qt::TabFocus))
            return widget;
    }
    return nullptr;
}

int ShowModal(QDialog& dialog) {
    FocusFirstFieldOnShow focus;
    dialog.installEventFilter(&focus);
    return dialog.exec();
}

}  // namespace platform
