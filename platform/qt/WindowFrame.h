#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

namespace platform {

// The widths of the frame, title bar included, that the window manager puts around the
// top-level `window`: those it framed it with when it was shown, or, for a window it has not
// framed yet, those it says it will frame it with. None where no window manager tells.
QMargins FrameMargins(QWidget& window);

// The size of the window with that frame around it.
QSize FramedSize(QWidget& window);

}  // namespace platform
