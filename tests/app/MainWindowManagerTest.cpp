// The program itself on a virtual X server whose window manager (openbox) frames its windows with
// title bars, as a user's desktop does: what only such frames show is tested here.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "core/DataFile.h"
#include "core/ProgramOptions.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/Environment.h"
#include "tests/support/x11/VirtualDesktop.h"

namespace {

using Corner = std::pair<int, int>;
using testing_support::ScreenRect;

// A sanitizer build starts slowly; nothing here waits longer than a window takes to show.
constexpr std::chrono::seconds kWindowTimeout(60);

// Keys as <X11/keysymdef.h> names them.
constexpr std::uint32_t kAltKey = 0xFFE9, kReturnKey = 0xFF0D, kRightKey = 0xFF53,
                        kDownKey = 0xFF54;

// A window of the main window's menu: its title, and the places of the menu (left to right),
// of its item and, in a submenu, of the submenu's item, separators not counted.
struct MenuWindow {
    const char* title;
    int menu;
    int item;
    int subItem = -1;
};

// Every window the menu opens centred over the main window. The subject's statistics take the
// name of the subject, "Matematyka", as their title.
const MenuWindow kCentredWindows[] = {
    {"Alarmy", 3, 1},
    {"Opcje", 4, 3},
    {"Plan lekcji", 4, 0, 0},
    {"Terminarz", 4, 1},
    {"Oceny końcowe", 1, 3},
    {"Statystyka", 3, 0},
    {"Kategorie zdarzeń", 4, 2},
    {"Informacje", 2, 3},
    {"Raport TXT", 0, 4, 0},
    {"Raport HTML", 0, 4, 1},
    {"Dane Ucznia", 1, 0},
    {"Ustawienia alarmu", 1, 1},
    {"Wartości ocen", 1, 2},
    {"Dodaj przedmiot", 2, 0},
    {"Modyfikacja przedmiotu", 2, 1},
    {"Usuń przedmiot", 2, 2},
    {"Matematyka", 2, 4},
    {"Edytor ocen", 2, 6},
    {"Plan lekcji HTML", 4, 0, 1},
    {"O programie...", 5, 0},
};

// The frame's centre, doubled so that it stays a whole number.
std::pair<int, int> DoubledCentre(const ScreenRect& frame) {
    return {2 * frame.left + frame.width, 2 * frame.top + frame.height};
}

class MainWindowUnderWindowManager : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string why = desktop.Start(screenWidth, screenHeight);
        if (!why.empty()) GTEST_SKIP() << "No X server with a window manager to test on: " << why;
        // A copy of the program in a folder of its own, as its settings file lives beside it.
        std::filesystem::copy_file(QV_PROGRAM_FILE, program);
    }

    std::string SettingsPath() const { return programDir.File("settings.dat"); }

    void WriteSettings(int left, int top) {
        TProgramOptions options;
        options.Left = left;
        options.Top = top;
        ASSERT_EQ(0, options.SaveToFile(SettingsPath()));
    }

    // A document with a subject that the program opens at its start.
    void WriteSettingsOpeningADocument(int left, int top) {
        TDataFile document;
        testing_support::MakeNew(document);
        testing_support::AddSubject(document, "Matematyka", {12, 9});
        ASSERT_EQ(0, document.SaveToFile(documentPath));
        TProgramOptions options;
        options.OpenLastFile = 1;
        options.LastFile = documentPath;
        options.Left = left;
        options.Top = top;
        ASSERT_EQ(0, options.SaveToFile(SettingsPath()));
    }

    Corner StoredCorner() {
        TProgramOptions options;
        EXPECT_EQ(0, options.LoadFromFile(SettingsPath()));
        return {options.Left, options.Top};
    }

    // Starts the program and waits for its main window to be shown in its frame, with a title
    // bar; XCB_WINDOW_NONE, the failure added, when it is not.
    xcb_window_t StartProgram() {
        std::string why;
        const std::vector<std::string> environment = {
            "DISPLAY=" + desktop.Display(), "QT_QPA_PLATFORM=xcb",
            std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") + QV_LSAN_SUPPRESSIONS};
        if (!run.Start({program}, environment, why)) {
            ADD_FAILURE() << why;
            return XCB_WINDOW_NONE;
        }
        const xcb_window_t window = desktop.WaitForWindowOf(run.Pid(), kWindowTimeout);
        if (window == XCB_WINDOW_NONE) {
            ADD_FAILURE() << "the main window was not shown";
            return XCB_WINDOW_NONE;
        }
        const std::vector<std::uint32_t> extents = desktop.FrameExtents(window);
        EXPECT_GT(extents.at(2), 0u) << "a title bar above the window";
        return window;
    }

    // Closes the main window by the window manager, as the title bar's close button does, and
    // expects the program to end.
    void CloseProgram(xcb_window_t window) {
        desktop.RequestClose(window);
        const std::optional<int> status = run.WaitForExit(kWindowTimeout);
        EXPECT_TRUE(status.has_value()) << "the program did not end when its window was closed";
        if (status.has_value()) {
            EXPECT_TRUE(WIFEXITED(*status));
            EXPECT_EQ(0, WEXITSTATUS(*status));
        }
    }

    // Starts the program and closes it. The frame's corner while shown.
    Corner StartAndClose() {
        const xcb_window_t window = StartProgram();
        if (window == XCB_WINDOW_NONE) return {};
        const Corner shown = desktop.FrameCorner(window).value_or(Corner(-1, -1));
        CloseProgram(window);
        return shown;
    }

    // Opens the menu window with the keyboard alone, as a user without a mouse does: Alt puts
    // the menu bar under the keys, Right goes from menu to menu, Down opens one and goes from
    // item to item, Right opens a submenu and Return runs the item. The window once shown.
    xcb_window_t OpenFromTheMenu(xcb_window_t mainWindow, const MenuWindow& window) {
        // The keys go where the focus is, back on the main window once a window has closed.
        if (!desktop.WaitUntilActive(mainWindow, kWindowTimeout)) return XCB_WINDOW_NONE;
        desktop.TypeKey(mainWindow, kAltKey);
        for (int i = 0; i < window.menu; ++i) desktop.TypeKey(mainWindow, kRightKey);
        desktop.TypeKey(mainWindow, kDownKey);
        for (int i = 0; i < window.item; ++i) desktop.TypeKey(mainWindow, kDownKey);
        if (window.subItem >= 0) {
            desktop.TypeKey(mainWindow, kRightKey);
            for (int i = 0; i < window.subItem; ++i) desktop.TypeKey(mainWindow, kDownKey);
        }
        desktop.TypeKey(mainWindow, kReturnKey);
        return desktop.WaitForWindowOf(run.Pid(), window.title, kWindowTimeout);
    }

    int screenWidth = 1280;
    int screenHeight = 1024;
    testing_support::TempDir programDir;
    const std::string program = programDir.File("quirvale2");
    const std::string documentPath = programDir.File("uczen.ocn");
    testing_support::VirtualDesktop desktop;
    testing_support::ChildProcess run;
};

TEST_F(MainWindowUnderWindowManager, OpensWhereItWasClosedStartAfterStart) {
    WriteSettings(300, 200);
    for (int start = 1; start <= 4; ++start) {
        EXPECT_EQ(Corner(300, 200), StartAndClose()) << "start " << start;
        EXPECT_EQ(Corner(300, 200), StoredCorner()) << "stored after start " << start;
    }
}

TEST_F(MainWindowUnderWindowManager, TheFirstStartsPlaceIsKeptByTheNext) {
    const Corner first = StartAndClose();
    EXPECT_EQ(first, StoredCorner());
    for (int start = 2; start <= 3; ++start) {
        EXPECT_EQ(first, StartAndClose()) << "start " << start;
        EXPECT_EQ(first, StoredCorner()) << "stored after start " << start;
    }
}

// A screen of 1400 × 1000 pixels, no larger than many a laptop's.
class MainWindowOnASmallScreen : public MainWindowUnderWindowManager {
  protected:
    MainWindowOnASmallScreen() {
        screenWidth = 1400;
        screenHeight = 1000;
    }
};

// Each window is shown first in the run, then again: its frame, title bar included, is centred
// over the main window's frame from that first showing on.
TEST_F(MainWindowUnderWindowManager, EveryMenuWindowOpensCentredOverTheMainWindowTheFirstTime) {
    WriteSettingsOpeningADocument(200, 150);
    const xcb_window_t mainWindow = StartProgram();
    if (mainWindow == XCB_WINDOW_NONE) return;
    const std::optional<ScreenRect> mainFrame = desktop.Frame(mainWindow);
    ASSERT_TRUE(mainFrame.has_value());
    for (const char* showing : {"first", "second"}) {
        for (const MenuWindow& command : kCentredWindows) {
            const std::string what = std::string(command.title) + ", " + showing + " showing";
            const xcb_window_t window = OpenFromTheMenu(mainWindow, command);
            if (window == XCB_WINDOW_NONE) {
                ADD_FAILURE() << what << ": not shown";
                continue;
            }
            const std::optional<ScreenRect> frame = desktop.Frame(window);
            ASSERT_TRUE(frame.has_value()) << what;
            EXPECT_GT(desktop.FrameExtents(window).at(2), 0u) << what << ": no title bar";
            // Halving rounds down: the doubled centres differ by at most one pixel's worth.
            const auto [mainX, mainY] = DoubledCentre(*mainFrame);
            const auto [x, y] = DoubledCentre(*frame);
            EXPECT_LE(std::abs(mainX - x), 2) << what << ", across";
            EXPECT_LE(std::abs(mainY - y), 2) << what << ", down";
            desktop.RequestClose(window);
            EXPECT_TRUE(desktop.WaitUntilGone(window, kWindowTimeout)) << what;
        }
    }
    CloseProgram(mainWindow);
}

// Stored where only its corner would reach the screen, the window is moved onto it the least
// way, and its frame, title bar included, lies whole on the screen against its edges.
TEST_F(MainWindowOnASmallScreen, AWindowStoredByTheCornerOpensWholeOnTheScreen) {
    WriteSettings(1300, 900);
    const xcb_window_t window = StartProgram();
    if (window == XCB_WINDOW_NONE) return;
    const std::optional<ScreenRect> frame = desktop.Frame(window);
    ASSERT_TRUE(frame.has_value());
    EXPECT_LT(0, frame->left);
    EXPECT_LT(0, frame->top);
    EXPECT_EQ(screenWidth, frame->left + frame->width);
    EXPECT_EQ(screenHeight, frame->top + frame->height);
    const Corner shown = desktop.FrameCorner(window).value_or(Corner(-1, -1));
    CloseProgram(window);
    EXPECT_EQ(shown, StoredCorner());
}

}  // namespace
