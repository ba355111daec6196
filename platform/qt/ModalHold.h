#pragma once

class QWidget;

// A modal window holds the program beneath it: the mouse and the keys cannot reach the windows
// it holds, and neither can an action asked for through the accessibility interface.
namespace platform {

// Whether a modal window holds the control's window, as Qt decides for the mouse and the keys:
// the modal window opened last holds every window but itself and the windows it owns (its
// pop-ups, the dialogs it opens); a window-modal one only the windows that share an owner with
// it. A window not shown yet (a pop-up menu before its first showing) belongs to the window it
// was made for.
bool IsHeldByModal(const QWidget& control);

// Whether an action on the control through the accessibility interface acts now: the control
// is enabled and no modal window holds it, as a click on it needs. Asked when the action is
// asked for, and again when it runs after the call has returned.
bool AcceptsAction(const QWidget& control);

// Whether the control takes a change of its text or value that the program does not make itself,
// as the accessibility interface makes it for on-screen keyboards and voice control: only where
// a key could make it, so not while the control is read-only nor while a modal window holds it.
// A control that does not take the change gives its text or value back, and tells no change.
bool TakesOutsideChange(const QWidget& control, bool readOnly = false);

}  // namespace platform
