#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A process started from a program name looked up on PATH, with extra environment settings
// ("NAME=value") over the test's own. It is ended (SIGTERM, then SIGKILL) and reaped when the
// object goes, unless it ended before.
class ChildProcess {
  public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // False, with the reason in `why`, when the program cannot be started. `keepOpen` is a
    // descriptor the child inherits (-1 for none).
    bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
               std::string& why, int keepOpen = -1);
    pid_t Pid() const { return pid_; }
    bool Running();
    // The exit status as waitpid(2) gives it, once the process ended within `timeout`.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    void Stop();

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// A rectangle on the screen, in pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A virtual X server (Xvfb) on a display no other run uses, with the openbox window manager
// managing it: windows get title bars and frames as on a user's desktop.
class VirtualDesktop {
  public:
    VirtualDesktop() = default;
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    // Empty once the server runs, with one screen of width × height, and openbox manages it;
    // otherwise why not.
    std::string Start(int width = 1280, int height = 1024);
    // The DISPLAY value of the server, ":N".
    const std::string& Display() const { return display_; }

    // The top-level window the process `pid` shows, once the window manager has framed and
    // mapped it within `timeout`; XCB_WINDOW_NONE when none was.
    xcb_window_t WaitForWindowOf(pid_t pid, std::chrono::milliseconds timeout);
    // The same for the window titled `title` (its _NET_WM_NAME).
    xcb_window_t WaitForWindowOf(pid_t pid, const std::string& title,
                                 std::chrono::milliseconds timeout);
    // True once `window` is no longer shown, within `timeout`.
    bool WaitUntilGone(xcb_window_t window, std::chrono::milliseconds timeout);
    // True once the window manager has given `window` the keyboard focus, within `timeout`.
    bool WaitUntilActive(xcb_window_t window, std::chrono::milliseconds timeout);
    // The top-left corner of the window manager's frame around `window`, on the screen.
    std::optional<std::pair<int, int>> FrameCorner(xcb_window_t window);
    // The whole frame around `window` on the screen: the window grown by its frame's widths.
    std::optional<ScreenRect> Frame(xcb_window_t window);
    // The frame's left, right, top and bottom widths as the window manager announces them.
    std::vector<std::uint32_t> FrameExtents(xcb_window_t window);
    // Asks the window manager to close `window`, as its title bar's close button does.
    void RequestClose(xcb_window_t window);
    // Presses and releases the key of `keysym` (as <X11/keysymdef.h> names it) in the program
    // whose window is `window`: the events go to that window as the keyboard's do, and the
    // program hands them to whatever has its focus, a menu open in it included.
    void TypeKey(xcb_window_t window, std::uint32_t keysym);

  private:
    xcb_atom_t Atom(const char* name);
    std::vector<std::uint32_t> Cardinals(xcb_window_t window, const char* property,
                                         xcb_atom_t type);
    bool WindowManagerRuns();
    std::string Name(xcb_window_t window);
    xcb_keycode_t KeyCode(std::uint32_t keysym);

    ChildProcess server_;
    ChildProcess windowManager_;
    std::string display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

}  // namespace testing_support
