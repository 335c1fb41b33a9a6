/*
 * Plays the host and the user for a test by sending requests to the X server over an Xlib
 * connection of its own. Requests that change something end in XSync, directly or through a
 * helper, so the server has carried them out when the call returns. That says nothing about
 * whether the program under test has handled the resulting events; eventually() polls for such
 * effects. Pixels are read back with XGetImage, as plain 24-bit values.
 */
#include "tests/support/x11_desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace testing_support {
namespace {

// Compared with a whole pixel value; by the shifts in screenshot() it is red 1, green 254, blue 2.
constexpr unsigned long stainColor = 0x01FE02;

} // namespace

bool eventually(const std::function<bool()>& condition, int timeOutSeconds) {
    using namespace std::chrono;
    // A steady clock keeps the deadline right when the wall clock is changed.
    const auto deadline = steady_clock::now() + seconds(timeOutSeconds);
    while (!condition()) {
        // Checked after the condition has failed, so the condition is tried at least once, even
        // with a time-out of 0.
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

IOErrorHandler currentIOErrorHandler() {
    // Xlib has no getter, so the handler is swapped for the default one and put straight back. An
    // I/O error on another thread between the two calls would meet the default.
    const XIOErrorHandler current = XSetIOErrorHandler(nullptr);
    XSetIOErrorHandler(current);
    return current;
}

X11Desktop::X11Desktop() : display_(XOpenDisplay(nullptr)) {
    if (!display_) {
        std::fputs("This test needs an X display; run it under xvfb-run.\n", stderr);
        std::abort();
    }
}

X11Desktop::~X11Desktop() {
    XCloseDisplay(display_);
}

X11Desktop::WindowId X11Desktop::createWindow(const box2i& onScreen) {
    // Without a border, the first pixel of the content lies at the window's own position.
    const Window window =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), onScreen.min.x, onScreen.min.y,
                            unsigned(onScreen.width()), unsigned(onScreen.height()), 0, 0, 0);
    XMapRaised(display_, window);
    XSync(display_, False);
    return window;
}

void X11Desktop::destroyWindow(WindowId window) {
    XDestroyWindow(display_, window);
    XSync(display_, False);
}

void X11Desktop::killOwnerOf(WindowId window) {
    // X accepts any resource of a client here and closes that client's whole connection. Given a
    // window from createWindow(), it would cut this object's own connection.
    XKillClient(display_, window);
    XSync(display_, False);
}

std::vector<X11Desktop::WindowId> X11Desktop::childrenOf(WindowId window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display_, window, &root, &parent, &children, &count);
    // The server lists children from the bottom of the stack to the top. Without children the
    // count is 0 and the vector is empty.
    std::vector<WindowId> result(children, children + count);
    XFree(children);
    return result;
}

vec2i X11Desktop::sizeOf(WindowId window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    return {attributes.width, attributes.height};
}

OwnedImage<RGBA> X11Desktop::screenshot(WindowId window) {
    const auto [width, height] = sizeOf(window);
    // The window must be mapped and lie wholly on the screen, or the server answers with an error
    // instead of an image.
    XImage* const image =
        XGetImage(display_, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    OwnedImage<RGBA> picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.at(x, y) = {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel),
                                255};
        }
    }
    XDestroyImage(image);
    return picture;
}

void X11Desktop::stain(vec2i onScreen) {
    // The server paints the cover's background when it is mapped. Destroying it exposes the window
    // below, where the colour stays until something is drawn over it.
    const Window cover = XCreateSimpleWindow(display_, DefaultRootWindow(display_), onScreen.x, onScreen.y, 1,
                                             1, 0, 0, stainColor);
    XMapRaised(display_, cover);
    destroyWindow(cover);
}

bool X11Desktop::isStained(vec2i onScreen) {
    XImage* const image =
        XGetImage(display_, DefaultRootWindow(display_), onScreen.x, onScreen.y, 1, 1, AllPlanes, ZPixmap);
    const bool stained = XGetPixel(image, 0, 0) == stainColor;
    XDestroyImage(image);
    return stained;
}

void X11Desktop::moveTo(WindowId window, vec2i point) {
    // XTest moves the pointer in screen coordinates: for a window at (100, 50), the point (-5, 10)
    // becomes (95, 60).
    vec2i onScreen{};
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), point.x, point.y, &onScreen.x,
                          &onScreen.y, &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), onScreen.x, onScreen.y, CurrentTime);
    XSync(display_, False);
}

void X11Desktop::sendButton(unsigned button, bool down) {
    // The last argument is a delay in milliseconds; CurrentTime is 0, so the event is sent at
    // once.
    XTestFakeButtonEvent(display_, button, down, CurrentTime);
    XSync(display_, False);
}

void X11Desktop::press(unsigned button) {
    sendButton(button, true);
}

void X11Desktop::release(unsigned button) {
    sendButton(button, false);
}

void X11Desktop::click(unsigned button) {
    press(button);
    release(button);
}

void X11Desktop::sendKey(const char* name, bool down) {
    // A keycode names a key and not a character, so a capital letter needs "Shift_L" held down
    // around it.
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(name)), down, CurrentTime);
    XSync(display_, False);
}

void X11Desktop::keyDown(const char* name) {
    sendKey(name, true);
}

void X11Desktop::keyUp(const char* name) {
    sendKey(name, false);
}

void X11Desktop::type(const char* name) {
    keyDown(name);
    keyUp(name);
}

} // namespace testing_support
