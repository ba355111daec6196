/*
 * Starts a private X display for tests and inspects it through xcb. ChildProcess spawns a program
 * with posix_spawnp, keeps its pid and, once reaped, its wait status, and stops it with SIGTERM,
 * then SIGKILL. VirtualDesktop::Start runs Xvfb, reads from a pipe the display number it chose,
 * connects, then starts openbox and waits until the root window announces a window manager; every
 * other method needs that connection and root. The queries read EWMH properties, polling every 20
 * ms until a deadline, and each xcb reply is freed through a unique_ptr with std::free.
 */
#include "tests/support/x11/VirtualDesktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

// The process's own environment, a list of "NAME=value" strings ended by a null pointer, which
// EnvironmentWith copies.
extern char** environ;

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;
// Sleep and poll interval for every wait in this file.
constexpr std::chrono::milliseconds kPollStep(20);
// Bounds both the wait for Xvfb's display number and the wait for openbox to manage the display.
constexpr std::chrono::seconds kStartTimeout(20);

// The test's environment with each of `settings` ("NAME=value") put over its own.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string line(*entry);
        // The name keeps its '=', so a setting "PATHX=..." never matches "PATH=...". An entry with
        // no '=' gives npos + 1 = 0, an empty name that any setting matches, so that entry is kept
        // only when settings is empty.
        const std::string name = line.substr(0, line.find('=') + 1);
        bool replaced = false;
        for (const std::string& setting : settings)
            replaced = replaced || setting.compare(0, name.size(), name) == 0;
        if (!replaced) result.push_back(line);
    }
    // Settings go after the kept entries. For example, "DISPLAY=:5" drops an inherited
    // "DISPLAY=:0" and is added at the end.
    result.insert(result.end(), settings.begin(), settings.end());
    return result;
}

// The pointers go into the strings' own buffers and stay valid only while texts lives unchanged.
// The trailing nullptr ends the list as posix_spawn requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The digits the X server writes to its -displayfd descriptor, or "" when it wrote none
// (it could not start) within the time given.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    const auto deadline = Clock::now() + kStartTimeout;
    while (Clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        // A poll timeout or error just loops again until the deadline.
        if (::poll(&ready, 1, static_cast<int>(kPollStep.count())) <= 0) continue;
        char c = 0;
        // Stops at the newline, at end of file (Xvfb ended) or on a read error. The digits read so
        // far are kept, so "5\n" gives "5".
        if (::read(fd, &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    return number;
}

// xcb replies are malloc'ed blocks that the caller must free, hence std::free as deleter.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

}  // namespace

// A child still running when its object goes is terminated.
ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Start(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment, std::string& why,
                         int keepOpen) {
    // A copy, because Pointers needs non-const strings.
    std::vector<std::string> arguments = argv;
    std::vector<std::string> variables = EnvironmentWith(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A descriptor duplicated onto itself loses its close-on-exec flag in the child only.
    if (keepOpen >= 0) posix_spawn_file_actions_adddup2(&actions, keepOpen, keepOpen);
    // The two Pointers vectors are temporaries that live until the end of this full expression, so
    // the arrays stay valid for the whole call.
    const int error = ::posix_spawnp(&pid_, arguments.front().c_str(), &actions, nullptr,
                                     Pointers(arguments).data(), Pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        pid_ = -1;
        why = arguments.front() + " cannot be started: " + std::strerror(error);
        return false;
    }
    // Clears the status of an earlier child, so WaitForExit waits for this one.
    status_.reset();
    return true;
}

bool ChildProcess::Running() {
    // A zero timeout makes WaitForExit a single non-blocking check.
    return pid_ > 0 && !WaitForExit(std::chrono::milliseconds(0)).has_value();
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    // Once a status is stored, it is returned without calling waitpid again, since a reaped pid
    // cannot be waited for twice. With no child it returns the stored value, or nullopt.
    if (status_.has_value() || pid_ <= 0) return status_;
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
        // A waitpid error other than EINTR, such as no such child, also counts as ended and stores
        // the status, still 0. EINTR just tries again.
        if (ended == pid_ || (ended < 0 && errno != EINTR)) {
            status_ = status;
            return status_;
        }
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollStep);
    }
}

void ChildProcess::Stop() {
    if (!Running()) return;
    ::kill(pid_, SIGTERM);
    // Five seconds for SIGTERM, then SIGKILL and five more for the reap.
    if (!WaitForExit(std::chrono::seconds(5)).has_value()) {
        ::kill(pid_, SIGKILL);
        WaitForExit(std::chrono::seconds(5));
    }
}

VirtualDesktop::~VirtualDesktop() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
}

std::string VirtualDesktop::Start(int width, int height) {
    // The server picks a free display itself and names it on the pipe, so parallel runs
    // never meet on one display.
    int pipe[2];
    // O_CLOEXEC keeps both ends out of every child. Only pipe[1] is passed on, to Xvfb, through
    // keepOpen.
    if (::pipe2(pipe, O_CLOEXEC) != 0) return "no pipe for the X server's display number";
    std::string why;
    const bool started = server_.Start(
        {"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
         std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
        {}, why, pipe[1]);
    ::close(pipe[1]);
    const std::string number = started ? ReadDisplayNumber(pipe[0]) : "";
    ::close(pipe[0]);
    if (!started) return why;
    if (number.empty()) return "Xvfb did not start a display";
    display_ = ":" + number;

    // xcb_connect gives a connection object even when it fails, so the error is checked on it.
    connection_ = xcb_connect(display_.c_str(), nullptr);
    if (xcb_connection_has_error(connection_) != 0)
        return "cannot connect to the X server on " + display_;
    // The root window of the first screen, the one "-screen 0" made.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

    if (!windowManager_.Start({"openbox", "--sm-disable"}, {"DISPLAY=" + display_}, why))
        return why;
    const auto deadline = Clock::now() + kStartTimeout;
    // The loop ends early if openbox exits, rather than waiting out the 20 seconds.
    while (!WindowManagerRuns()) {
        if (!windowManager_.Running()) return "openbox ended without managing the display";
        if (Clock::now() >= deadline) return "openbox did not take over the display in time";
        std::this_thread::sleep_for(kPollStep);
    }
    // The empty string means success; every failure returns a reason.
    return "";
}

xcb_atom_t VirtualDesktop::Atom(const char* name) {
    // only_if_exists is 0, so the atom is created when missing. A failed request gives
    // XCB_ATOM_NONE.
    const auto reply = Owned(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::vector<std::uint32_t> VirtualDesktop::Cardinals(xcb_window_t window, const char* property,
                                                     xcb_atom_t type) {
    const auto reply = Owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, Atom(property), type, 0, 1024),
        nullptr));
    // A missing property or a format other than 32 gives an empty list.
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes here, hence the division by 4: _NET_FRAME_EXTENTS's 16 bytes
    // give 4 values.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

bool VirtualDesktop::WindowManagerRuns() {
    // An EWMH window manager sets this on the root once it runs.
    return !Cardinals(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
}

xcb_window_t VirtualDesktop::WaitForWindowOf(pid_t pid, std::chrono::milliseconds timeout) {
    return WaitForWindowOf(pid, "", timeout);
}

xcb_window_t VirtualDesktop::WaitForWindowOf(pid_t pid, const std::string& title,
                                             std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // do-while, so the windows are checked at least once, even with a zero timeout.
    do {
        for (const xcb_window_t window : Cardinals(root_, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
            const std::vector<std::uint32_t> owner =
                Cardinals(window, "_NET_WM_PID", XCB_ATOM_CARDINAL);
            if (owner.empty() || owner.front() != static_cast<std::uint32_t>(pid)) continue;
            if (!title.empty() && Name(window) != title) continue;
            const auto attributes = Owned(xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr));
            // Four frame extents mean the window manager has framed it, so it is both mapped and
            // managed.
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                FrameExtents(window).size() == 4)
                return window;
        }
        std::this_thread::sleep_for(kPollStep);
    } while (Clock::now() < deadline);
    return XCB_WINDOW_NONE;
}

bool VirtualDesktop::WaitUntilGone(xcb_window_t window, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    do {
        const auto attributes = Owned(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr));
        // A failed reply, as for a destroyed window, counts as gone, as does an unmapped window.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return true;
        std::this_thread::sleep_for(kPollStep);
    } while (Clock::now() < deadline);
    return false;
}

bool VirtualDesktop::WaitUntilActive(xcb_window_t window, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    do {
        const std::vector<std::uint32_t> active =
            Cardinals(root_, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
        if (!active.empty() && active.front() == window) return true;
        std::this_thread::sleep_for(kPollStep);
    } while (Clock::now() < deadline);
    return false;
}

std::string VirtualDesktop::Name(xcb_window_t window) {
    const auto reply =
        Owned(xcb_get_property_reply(connection_,
                                     xcb_get_property(connection_, 0, window, Atom("_NET_WM_NAME"),
                                                      Atom("UTF8_STRING"), 0, 1024),
                                     nullptr));
    // Only an 8-bit UTF8_STRING _NET_WM_NAME counts; any other property gives "".
    if (!reply || reply->format != 8) return "";
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    // The length in bytes bounds the text; no trailing zero is needed.
    return std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::optional<std::pair<int, int>> VirtualDesktop::FrameCorner(xcb_window_t window) {
    // The window manager puts each window it manages into a frame window of its own, a child
    // of the root window: the frame is the window's last ancestor below the root.
    for (;;) {
        const auto tree =
            Owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        // A failed query, as for a window already gone, gives no corner.
        if (!tree) return std::nullopt;
        if (tree->parent == root_) break;
        window = tree->parent;
    }
    const auto geometry =
        Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry) return std::nullopt;
    // The frame's parent is the root, so its position is already in screen coordinates.
    return std::pair<int, int>(geometry->x, geometry->y);
}

std::optional<ScreenRect> VirtualDesktop::Frame(xcb_window_t window) {
    const std::vector<std::uint32_t> extents = FrameExtents(window);
    const auto geometry =
        Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    const auto onScreen = Owned(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (extents.size() != 4 || !geometry || !onScreen) return std::nullopt;
    // _NET_FRAME_EXTENTS gives the left, right, top and bottom widths.
    const int left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]);
    const int top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
    // For example, a 300x200 window whose origin is at (100, 50) on screen, with extents 1, 1, 20
    // and 1, gives {99, 30, 302, 221}.
    return ScreenRect{onScreen->dst_x - left, onScreen->dst_y - top, geometry->width + left + right,
                      geometry->height + top + bottom};
}

std::vector<std::uint32_t> VirtualDesktop::FrameExtents(xcb_window_t window) {
    return Cardinals(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
}

void VirtualDesktop::RequestClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("_NET_CLOSE_WINDOW");
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2;  // asked for by the user through a pager or task bar
    // Sent to the root with these masks so that the window manager, which selects them there,
    // receives the request.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests; the flush sends this one now.
    xcb_flush(connection_);
}

xcb_keycode_t VirtualDesktop::KeyCode(std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Fetches the mapping of all keycodes at once; the table holds perKey keysyms for each.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto mapping = Owned(xcb_get_keyboard_mapping_reply(
        connection_,
        xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!mapping) return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKey = mapping->keysyms_per_keycode;
    for (int key = 0; key < count; ++key)
        for (int level = 0; level < perKey; ++level)
            if (keysyms[key * perKey + level] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode + key);
    // 0 means no key carries the keysym.
    return 0;
}

void VirtualDesktop::TypeKey(xcb_window_t window, std::uint32_t keysym) {
    for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
        xcb_key_press_event_t key{};
        key.response_type = type;
        // The keycode is looked up anew for both the press and the release.
        key.detail = KeyCode(keysym);
        key.time = XCB_CURRENT_TIME;
        key.root = root_;
        key.event = window;
        key.child = XCB_WINDOW_NONE;
        key.same_screen = 1;
        // Sent straight to the window, each with its event's own mask; the state is left 0, so no
        // modifier is reported down.
        xcb_send_event(
            connection_, 0, window,
            type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
            reinterpret_cast<const char*>(&key));
    }
    xcb_flush(connection_);
}

}  // namespace testing_support
