#include "platform/qt/WindowFrame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace platform {
namespace {

// A window manager that offers to tell answers at once; one that has not within this time is
// taken to tell nothing, and the window to have no frame.
constexpr std::chrono::milliseconds kAnswerTimeout(500);
constexpr std::chrono::milliseconds kPollStep(1);

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
    return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The 32-bit values of a property of the window; empty when it has none.
std::vector<std::uint32_t> Values(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property, xcb_atom_t type) {
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The frame the window manager announces on the window (_NET_FRAME_EXTENTS: left, right, top,
// bottom), in the screen's pixels.
std::optional<QMargins> AnnouncedFrame(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t extents) {
    const std::vector<std::uint32_t> widths =
        Values(connection, window, extents, XCB_ATOM_CARDINAL);
    if (widths.size() != 4) return std::nullopt;
    return QMargins(static_cast<int>(widths[0]), static_cast<int>(widths[2]),
                    static_cast<int>(widths[1]), static_cast<int>(widths[3]));
}

// An X window manager frames a window only as it maps it, but it tells the frame it will give a
// window not mapped yet when asked (_NET_REQUEST_FRAME_EXTENTS), by announcing it on the window.
std::optional<QMargins> FrameToComeOnX11(QWindow& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (const std::optional<QMargins> announced = AnnouncedFrame(connection, id, extents))
        return announced;

    const auto geometry =
        Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry) return std::nullopt;
    const xcb_window_t root = geometry->root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        Values(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    do {
        if (const std::optional<QMargins> announced = AnnouncedFrame(connection, id, extents))
            return announced;
        std::this_thread::sleep_for(kPollStep);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

int ToLogical(int pixels, qreal ratio) {
    return static_cast<int>(std::lround(pixels / ratio));
}

}  // namespace

QMargins FrameMargins(QWidget& window) {
    window.winId();
    QWindow* native = window.windowHandle();
    if (native == nullptr) return {};
    // Known once the window manager has framed the window, and kept while it is hidden.
    const QMargins framed = native->frameMargins();
    if (!framed.isNull()) return framed;
    const std::optional<QMargins> toCome = FrameToComeOnX11(*native);
    if (!toCome) return {};
    const qreal ratio = native->devicePixelRatio();
    return {ToLogical(toCome->left(), ratio), ToLogical(toCome->top(), ratio),
            ToLogical(toCome->right(), ratio), ToLogical(toCome->bottom(), ratio)};
}

QSize FramedSize(QWidget& window) {
    return window.size().grownBy(FrameMargins(window));
}

}  // namespace platform
