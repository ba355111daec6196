#include "platform/qt/ModalHold.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// The window system's window the control shows in, or for a window not shown yet that of the
// nearest window it belongs to; null for a window that stands alone and was never shown.
QWindow* ShownWindow(const QWidget& control) {
    for (const QWidget* window = control.window(); window != nullptr;) {
        if (QWindow* shown = window->windowHandle()) return shown;
        const QWidget* owner = window->parentWidget();
        window = owner == nullptr ? nullptr : owner->window();
    }
    return nullptr;
}

QWindow* Owner(const QWindow& window) {
    return window.parent() != nullptr ? window.parent() : window.transientParent();
}

// A window-modal window holds a window when one of the window's line of owners (the window
// first) owns the modal window.
bool SharesAnOwner(const QWindow& modal, const QWindow& window) {
    for (const QWindow* owned = &window; owned != nullptr; owned = Owner(*owned)) {
        for (const QWindow* owner = Owner(modal); owner != nullptr; owner = Owner(*owner))
            if (owner == owned) return true;
    }
    return false;
}

}  // namespace

bool IsHeldByModal(const QWidget& control) {
    const QWindow* modal = QGuiApplication::modalWindow();
    if (modal == nullptr) return false;
    const QWindow* window = ShownWindow(control);
    if (window == modal || (window != nullptr && modal->isAncestorOf(window))) return false;
    // A window shown modal without a modality of its own (a native dialog) holds the program.
    if (modal->modality() != Qt::WindowModal) return true;
    return window != nullptr && SharesAnOwner(*modal, *window);
}

bool AcceptsAction(const QWidget& control) {
    return control.isEnabled() && !IsHeldByModal(control);
}

bool TakesOutsideChange(const QWidget& control, bool readOnly) {
    return !readOnly && !IsHeldByModal(control);
}

}  // namespace platform
