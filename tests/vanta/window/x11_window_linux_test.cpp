/*
 * Runs the X11 window against a real server: pixels, input, the connection that windows share,
 * Xlib's error handlers, and the loss of the server. Windows call their listener from their own
 * event threads, so tests wait with eventually() or EXPECT_HEARD instead of looking once. The last
 * tests start a server of their own, freeze it and kill it. They do so in child processes, because
 * a lost display can end a process and because the display variable and the error handlers belong
 * to the whole process.
 */
#include "tests/support/x11_desktop.h"
#include "tests/vanta/window/listener.h"

#include <gtest/gtest.h>

#include <bit>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// After the test framework, whose names Xlib's macros would break.
#include "vanta/window/x11_input.h"

#include <X11/Xlib.h>

#include <X11/keysym.h>

namespace testing_support {
namespace {

using WindowId = X11Desktop::WindowId;

/// Waits until as much has been written as is expected, and returns it.
std::string await(Listener& listener, std::string_view expected) {
    // Gathers the text over several polls, as it may arrive in pieces. Only the length is awaited;
    // the caller's comparison finds text that is wrong.
    std::string heard;
    eventually([&] { return (heard += listener.take()).size() >= expected.size(); });
    return heard;
}

// A macro, so that a failure is reported at the line of the test. It uses its second argument
// twice, which must therefore have no side effects.
#define EXPECT_HEARD(listener, expected) EXPECT_EQ(await(listener, expected), expected)

// X names windows by number, while createWindow() takes a pointer, so the number's bits are handed
// over as one. A parent of 0 means a window without a parent.
Owned<IWindow> openIn(WindowId parent, Listener& listener, vec2i size = {100, 80}) {
    return createWindow(WindowUsage::host, std::bit_cast<void*>(parent), listener, GraphicsBackend::x11,
                        size.x, size.y);
}

std::ptrdiff_t openFiles() {
    // The listing itself holds a descriptor, which is counted too, so only differences between two
    // calls mean anything.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

class X11WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Keeps the pointer off the window, so that opening it brings no mouse entries.
        desktop.moveTo(parent, {-10, -10});
        window = openIn(parent, listener);
        ASSERT_TRUE(window);
        EXPECT_HEARD(listener, "size 100 80; ");
    }

    bool comesToShow(WindowId shown, vec2i point, RGBA color) {
        return eventually([&] { return desktop.screenshot(shown).at(point.x, point.y) == color; });
    }

    bool waitTicks() {
        // The goal is worked out once, when the lambda is made, and not anew at each poll.
        return eventually([&, until = listener.ticks + 10] { return listener.ticks >= until; });
    }

    // Destroyed in reverse order: the window and its event thread go before the listener they
    // call, and the desktop goes last.
    X11Desktop desktop;
    WindowId parent = desktop.createWindow({50, 50, 350, 250});
    Listener listener;
    Owned<IWindow> window;
};

TEST_F(X11WindowTest, ShowsExactlyWhatIsDirtyAndNothingWhileIdle) {
    EXPECT_EQ(desktop.childrenOf(parent), std::vector{std::bit_cast<WindowId>(window->systemHandle())});
    ASSERT_TRUE(comesToShow(parent, {99, 79}, orange));

    listener.repaint(blue, {10, 20, 30, 40});
    ASSERT_TRUE(comesToShow(parent, {29, 39}, blue));
    const OwnedImage<RGBA> screen = desktop.screenshot(parent);
    // The area runs from 10, 20 up to but not including 30, 40. So 29, 39 is its last pixel, and
    // the points at 9, 20 and 29, 40 are just outside.
    EXPECT_EQ(screen.at(10, 20), blue);
    EXPECT_EQ(screen.at(9, 20), orange);
    EXPECT_EQ(screen.at(29, 40), orange);

    // The first wait lets drawing that is still under way finish; the second must then pass
    // without a frame.
    ASSERT_TRUE(waitTicks());
    const int frames = listener.frames;
    ASSERT_TRUE(waitTicks());
    EXPECT_EQ(listener.frames, frames);

    // A window that comes and goes on top makes the server ask for the picture again. The buffer
    // is blue all over by now, so the corner that was still orange on the screen turns blue.
    desktop.destroyWindow(desktop.createWindow({0, 0, 400, 300}));
    EXPECT_TRUE(comesToShow(parent, {99, 79}, blue)) << "what another window has covered is shown again";
}

TEST_F(X11WindowTest, TakesEverySizeThatItCanHold) {
    EXPECT_FALSE(window->requestResize(0, 50, false));
    EXPECT_FALSE(window->requestResize(50, -1, false));
    // Each side would fit in 16 bits, but together they make more than 4 billion pixels.
    EXPECT_FALSE(window->requestResize(65535, 65535, false));
    // Asking for the present size succeeds without a "size" entry, as the text expected below
    // shows.
    EXPECT_TRUE(window->requestResize(100, 80, false));
    EXPECT_TRUE(window->requestResize(200, 150, false));
    EXPECT_HEARD(listener, "size 200 150; ");
    EXPECT_TRUE(comesToShow(parent, {199, 149}, orange));
}

TEST_F(X11WindowTest, FollowsThePointerAlsoOutsideWhileAButtonIsHeld) {
    desktop.moveTo(parent, {10, 20});
    desktop.moveTo(parent, {13, 18});
    desktop.press();
    desktop.moveTo(parent, {-20, 18});
    desktop.moveTo(parent, {5, 18});
    desktop.release();
    desktop.moveTo(parent, {-20, 18});
    desktop.moveTo(parent, {50, 50});
    // Entering starts a new count, so its step is 0 0. During the drag, steps go on outside: 13 to
    // -20 is -33, and back to 5 is 25. X reports the buttons as they were before an event, so the
    // press lacks "left" and the release has it. Leaving with no button held gives only "exit".
    EXPECT_HEARD(listener,
                 "move 10 20 0 0; move 13 18 3 -2; click 0; exit; move -20 18 -33 0; move 5 18 25 0; "
                 "left release 0; exit; move 50 50 0 0; ");
}

TEST_F(X11WindowTest, DeliversButtonsWheelKeysAndModifiers) {
    desktop.moveTo(parent, {10, 20});
    // X numbers the middle button 2 and the right one 3, while the listener hears 2 and 1. Buttons
    // 6 to 9 must stay silent; with 5 at the end, an entry from them would stand before the
    // wheel's.
    for (const unsigned button : {2, 3, 3, 6, 7, 8, 9, 5})
        desktop.click(button);
    EXPECT_HEARD(listener, "move 10 20 0 0; click 2; middle release 2; click 1; right release 1; double 1; "
                           "right release 1; wheel 0 -1; ");

    for (const char* modifier : {"Control_L", "Alt_L", "Shift_L"}) {
        desktop.keyDown(modifier);
        desktop.click(4);
        desktop.type("b");
        desktop.keyUp(modifier);
    }
    // Control and Alt leave the letter as it is, key 16, while Shift makes it the capital, 42. The
    // modifier keys themselves leave no entry.
    EXPECT_HEARD(listener, "ctrl wheel 0 1; down 16; up 16; alt wheel 0 1; down 16; up 16; "
                           "shift wheel 0 1; down 42; up 42; ");
}

TEST(X11Input, ADoubleClickIsTheSameButtonSoonAfterAndNearby) {
    // The limits belong to the double click: 500 ms and 4 pixels still count, while 501 ms or 5
    // pixels do not. The server's clock wraps at 32 bits, so from 0xFFFFFFF0 to 50 is only 16 + 50
    // = 66 ms. Time is wider than that on 64-bit Linux, so a plain difference would be far off.
    const struct {
        Time firstTime;
        unsigned firstButton;
        Time time;
        int x;
        const char* heard;
    } cases[] = {
        {1000, Button1, 1500, 4, "click 0; double 0; "}, {1000, Button1, 1501, 0, "click 0; click 0; "},
        {1000, Button1, 1100, 5, "click 0; click 0; "},  {1000, Button3, 1100, 0, "click 1; click 0; "},
        {0, Button4, 100, 0, "wheel 0 1; click 0; "},    {0xFFFFFFF0, Button1, 50, 0, "click 0; double 0; "},
    };
    for (const auto& c : cases) {
        Listener listener;
        X11Pointer pointer(listener);
        XButtonEvent event{};
        event.time = c.firstTime;
        event.button = c.firstButton;
        pointer.press(event);
        event.time = c.time;
        event.button = Button1;
        event.x = c.x;
        pointer.press(event);
        EXPECT_EQ(listener.take(), c.heard);
    }
}

TEST(X11Input, ConvertsKeysyms) {
    // The letters and digits are tried at both ends of their ranges, and the colon is the
    // character right after '9'. 71 stands for a key without a counterpart.
    const std::pair<KeySym, int> cases[] = {
        {XK_space, 0},     {XK_Up, 1},      {XK_Down, 2},    {XK_Left, 3},       {XK_Right, 4},
        {XK_0, 5},         {XK_9, 14},      {XK_KP_0, 5},    {XK_KP_9, 14},      {XK_a, 15},
        {XK_z, 40},        {XK_A, 41},      {XK_Z, 66},      {XK_BackSpace, 67}, {XK_Return, 68},
        {XK_KP_Enter, 68}, {XK_Escape, 69}, {XK_Delete, 70}, {XK_KP_Up, 71},     {XK_F1, 71},
        {XK_colon, 71},    {NoSymbol, 71},
    };
    for (const auto& [keysym, key] : cases)
        EXPECT_EQ(int(convertKeyFromX11(keysym)), key) << keysym;
}

TEST_F(X11WindowTest, WindowsShareOneConnectionThatTheLastOneCloses) {
    // The fixture's window holds the connection open, so it must go before the files are counted.
    window.reset();
    const auto filesBefore = openFiles();
    window = openIn(parent, listener);
    const auto filesOfFirst = openFiles() - filesBefore;
    const WindowId otherParent = desktop.createWindow({400, 50, 500, 130});
    Listener other;
    Owned<IWindow> second = openIn(otherParent, other);
    // Two windows with connections of their own would take twice the files of one. Sharing saves
    // exactly the one descriptor of the connection: if the first window took 3, both take 5.
    EXPECT_EQ(openFiles() - filesBefore, 2 * filesOfFirst - 1);

    desktop.moveTo(parent, {1, 2});
    desktop.moveTo(otherParent, {3, 4});
    EXPECT_HEARD(listener, "size 100 80; move 1 2 0 0; exit; ");
    EXPECT_HEARD(other, "size 100 80; move 3 4 0 0; ");

    window.reset();
    EXPECT_TRUE(desktop.childrenOf(parent).empty());
    // The remaining window must still paint after the one that opened the connection has gone.
    other.repaint(blue, {0, 0, 100, 80});
    EXPECT_TRUE(comesToShow(otherParent, {0, 0}, blue));
    second.reset();
    EXPECT_EQ(openFiles(), filesBefore);
}

TEST_F(X11WindowTest, WindowsComeAndGoOnSeveralThreadsAtOnce) {
    // Without this window to hold it, the shared connection itself is opened and closed again and
    // again while the threads compete for it.
    window.reset();
    const auto openAndClose = [this] {
        for (int round = 0; round < 20; ++round) {
            Listener own;
            // The window is a temporary and closes at the end of this statement, before its
            // listener goes.
            EXPECT_TRUE(openIn(parent, own));
        }
    };
    const std::jthread threads[] = {std::jthread(openAndClose), std::jthread(openAndClose)};
}

TEST_F(X11WindowTest, OpeningFailsCleanlyAndLeavesTheHostsErrorHandlerAlone) {
    // Static, because a lambda that becomes a plain C callback cannot capture anything.
    static int hostErrors;
    hostErrors = 0;
    const XErrorHandler hostHandler = [](Display*, XErrorEvent*) { return ++hostErrors; };
    const XErrorHandler original = XSetErrorHandler(hostHandler);
    const WindowId gone = desktop.createWindow({0, 0, 1, 1});
    desktop.destroyWindow(gone);

    Listener unused;
    // The server answers with an error for a window that no longer exists. The opening must turn
    // it into a failure without passing it to the host's handler.
    EXPECT_FALSE(openIn(gone, unused));
    EXPECT_FALSE(openIn(parent, unused, {0, 80}));
    EXPECT_EQ(hostErrors, 0);
    // The host's own mistake has to reach the host's handler, which shows that it is still in
    // place.
    desktop.destroyWindow(gone);
    EXPECT_EQ(hostErrors, 1);

    // A window that is still open would keep the connection, and the next opening would not need
    // DISPLAY at all.
    window.reset();
    // A copy, since the pointer from getenv() may no longer hold once the variable is removed.
    const std::string display = std::getenv("DISPLAY");
    unsetenv("DISPLAY");
    EXPECT_FALSE(openIn(parent, unused));
    setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(unused.take(), "");
    EXPECT_TRUE(openIn(parent, unused));
    // Setting a handler returns the one before it, so this line checks and restores at once.
    EXPECT_EQ(XSetErrorHandler(original), hostHandler);
}

TEST_F(X11WindowTest, StandsInForLibX11sIOErrorHandlerOnlyWhileOpenAndNeverForTheHostsOwn) {
    // The fixture's window has already replaced the handler, so it has to close before libX11's
    // own can be read.
    window.reset();
    const XIOErrorHandler libX11s = currentIOErrorHandler();
    window = openIn(parent, listener);
    EXPECT_NE(currentIOErrorHandler(), libX11s);
    window.reset();
    EXPECT_EQ(currentIOErrorHandler(), libX11s);

    const XIOErrorHandler hostHandler = [](Display*) { return 0; };
    window = openIn(parent, listener);
    // The host sets its handler while a window is open. Closing may put back the old handler only
    // if ours is still the current one.
    XSetIOErrorHandler(hostHandler);
    window.reset();
    EXPECT_EQ(currentIOErrorHandler(), hostHandler) << "the host's replacement of ours stays";
    // A host with a handler of its own keeps it from the start; nothing is put in its place.
    window = openIn(parent, listener);
    EXPECT_EQ(currentIOErrorHandler(), hostHandler);
    window.reset();
    // Null brings back libX11's default, so that later tests do not inherit this handler.
    EXPECT_EQ(XSetIOErrorHandler(nullptr), hostHandler);
}

TEST_F(X11WindowTest, SurvivesTheLossOfItsConnection) {
    ASSERT_TRUE(comesToShow(parent, {0, 0}, orange) && waitTicks());
    // Cuts the connection from the server's side, while the server and the desktop's own
    // connection live on.
    desktop.killOwnerOf(std::bit_cast<WindowId>(window->systemHandle()));
    EXPECT_HEARD(listener, "cancelled; ");
    EXPECT_FALSE(window->requestResize(130, 90, false));

    // The lost connection is given up with its last window, and only then can a new window get a
    // new one.
    window.reset();
    window = openIn(parent, listener);
    EXPECT_TRUE(comesToShow(parent, {0, 0}, orange));
}

TEST_F(X11WindowTest, SurvivesItsParent) {
    desktop.destroyWindow(parent);
    listener.repaint(blue, {0, 0, 100, 80});
    // The answer is not checked, as the news of the parent's end may come before or after this
    // call. Once the window counts as terminated, the answer must be false.
    window->requestResize(120, 90, false);
    EXPECT_HEARD(listener, "cancelled; ");
    EXPECT_TRUE(window->terminated());
    EXPECT_FALSE(window->requestResize(130, 90, false));
}

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
// When a display's exit handler returns, libX11 unlocks the display's own lock once more than it locked it.
// Every Xlib call of the windows is made under the X lock, so no other thread can be holding it then.
extern "C" const char* __tsan_default_suppressions() {
    return "mutex:libX11.so.6\n";
}
#endif
#endif

/// An X server of the test's own, which it can freeze and kill. It becomes the process's display.
class PrivateServer {
public:
    PrivateServer() {
        int pipe[2];
        // The global qualifier is needed because the array has the same name as the function.
        require(::pipe(pipe) == 0, "no pipe");
        const std::string fd = std::to_string(pipe[1]);
        const char* const arguments[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                                         "1280x800x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        // The child keeps only the writing end, whose number it is given in its arguments.
        posix_spawn_file_actions_addclose(&quiet, pipe[0]);
        const int spawned =
            posix_spawnp(&pid_, "Xvfb", &quiet, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&quiet);
        ::close(pipe[1]);

        // The server writes its display number once it listens.
        std::string number;
        // Reads up to the line's end, so "99" becomes ":99" below. This process has closed its own
        // writing end, so a server that quits early ends the loop with an end of file instead of
        // blocking it.
        for (char c = 0; spawned == 0 && ::read(pipe[0], &c, 1) == 1 && c != '\n';)
            number += c;
        ::close(pipe[0]);
        require(!number.empty(), "no X server");
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~PrivateServer() { kill(); }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    /// Requests then wait for answers that never come.
    void freeze() { ::kill(pid_, SIGSTOP); }
    void kill() {
        // The exchange leaves 0 behind, so the destructor does nothing after an explicit kill().
        // SIGKILL works on a frozen process too, and waiting for the child means that the server
        // is really gone on return.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitpid(std::exchange(pid_, 0), nullptr, 0);
        }
    }

private:
    pid_t pid_ = 0;
};

enum class Moment { open, closing, resizing };

/// Ends the process with a reason unless `holds`, as a test that runs in a process of its own must.
void check(bool holds, const char* reason) {
    if (!holds) {
        std::fputs(reason, stderr);
        // Leaves at once, without destructors or exit handlers, which could wait for threads that
        // are stuck on the server. The code 1 differs from the 0 that the parent process expects.
        std::_Exit(1);
    }
}

/// The host's side: two editors on the same server, which dies while one of them waits for it. Returns only
/// if the process survives and a new editor opens on a new server.
void loseTheServer(Moment moment) {
    // The server comes first, as its constructor sets the display that the windows open on.
    PrivateServer server;
    Listener listener;
    Listener bystander;
    // Each tick repaints the whole window, so that the event thread is always sending pixels.
    listener.during = [&](std::string_view call) {
        if (call == "tick")
            listener.repaint(blue, {0, 0, 930, 600});
    };
    Owned<IWindow> window = openIn(0, listener, {930, 600});
    Owned<IWindow> other = openIn(0, bystander);
    check(window && other, "no editor opened");
    check(eventually([&] { return listener.frames > 2; }), "the editor does not paint");

    server.freeze();
    std::jthread host;
    if (moment == Moment::closing) {
        host = std::jthread([&] { window.reset(); });
    } else if (moment == Moment::resizing) {
        // Both sides change from one step to the next, so no request is skipped for asking for the
        // present size.
        host = std::jthread([&](const std::stop_token& stop) {
            for (int step = 0; !stop.stop_requested(); ++step)
                window->requestResize(600 + step % 300, 400 + step % 200, false);
        });
    }
    // Gives the other thread time to send a request and to be waiting for its answer when the
    // server dies.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.kill();

    // Asks the other window first, because the host's thread may still be using `window`.
    check(eventually([&] { return other->terminated(); }), "an editor missed the loss of its server");
    // Asks the thread to stop and joins it. This ends the resizing, and it makes sure that a
    // closing thread has finished with `window` before it is read here.
    host = {};
    // Each window hears of it on its own event thread.
    check(!window || eventually([&] { return window->terminated(); }),
          "the editor missed the loss of its server");
    window.reset();

    // The connection that has lost its server takes no new window until its last one has closed.
    PrivateServer next;
    Listener later;
    // The bystander still holds the lost connection, so this must fail although DISPLAY already
    // names the new server.
    check(!openIn(0, later), "a window opened on a lost connection");
    other.reset();
    Owned<IWindow> again = openIn(0, later);
    check(again && eventually([&] { return later.frames > 0; }), "no editor opened on the new server");
}

int hostIOErrors = 0;

TEST(X11ServerLoss, TheHostSurvivesItsServerWhateverTheEditorIsDoing) {
    // The child starts the test program afresh instead of forking in the middle, which is
    // unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The two switches below make four kinds of host, so each is tried three times for a moment.
    // Run 6, for example, has no Xlib threads but a handler of its own.
    constexpr int runs = 12;
    for (const Moment moment : {Moment::open, Moment::closing, Moment::resizing}) {
        for (int run = 0; run < runs; ++run) {
            // Half the runs as in a host whose Xlib takes locks of its own; half as in a host with an I/O
            // error handler of its own, which notes the loss and lets the display decide, and half as in one
            // with none, whose Xlib's own handler would end the process at once.
            const bool threads = run % 2 == 1;
            const bool hostHandles = run / 2 % 2 == 1;
            // Only an exit with code 0 passes. A failed check() ends with 1, a hang dies of the
            // alarm's signal, and Xlib's own handler ends the process with an error.
            EXPECT_EXIT(
                {
                    alarm(60); // A hang ends the process too.
                    if (threads)
                        XInitThreads();
                    if (hostHandles)
                        XSetIOErrorHandler([](Display*) { return ++hostIOErrors, 0; });
                    const XIOErrorHandler before = currentIOErrorHandler();
                    loseTheServer(moment);
                    check(currentIOErrorHandler() == before, "the process's I/O error handler has changed");
                    check(!hostHandles || hostIOErrors > 0, "the host's handler did not hear of the loss");
                    std::exit(0);
                },
                testing::ExitedWithCode(0), "")
                << "moment " << int(moment) << ", run " << run;
        }
    }
}

// The window stands in for libX11's I/O error handler, but it must not swallow the loss of a
// display that the host opened itself. The window is first left to notice its own loss, which the
// process survives. XSync() then touches the host's dead display and must end the process with
// libX11's message; getting past it would exit with 0 and fail.
TEST(X11ServerLoss, AHostWithoutAHandlerStillEndsWhenItsOwnDisplayLosesTheServer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(60);
            PrivateServer server;
            Display* const hosts = XOpenDisplay(nullptr);
            Listener listener;
            const Owned<IWindow> window = openIn(0, listener);
            check(hosts && window, "nothing opened");
            server.kill();
            check(eventually([&] { return window->terminated(); }),
                  "the editor missed the loss of its server");
            XSync(hosts, False);
            std::exit(0);
        },
        // libX11's handler exits with 1, which a thread sanitizer changes when it finds the editor's threads
        // unjoined at exit.
        [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; },
        "X connection to .* broken");
}

} // namespace
} // namespace testing_support
