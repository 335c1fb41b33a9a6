/*
 * Plays host and user on the real desktop by creating windows, injecting input and pumping
 * messages on the calling thread. Window messages go through hostWindowProc, which finds the
 * desktop in the window's user data and shows them to onMessage before the default handling.
 * Injected input passes through send, which pumps afterwards. Pointer position, focus and
 * foreground window belong to the whole session, so other programs can disturb a test.
 */
#include "tests/support/win32_desktop.h"

namespace testing_support {
namespace {

constexpr const wchar_t* className = L"TestHostWindow";
constexpr ULONGLONG timeOutMilliseconds = 20'000;
constexpr UINT tickMilliseconds = 15;

LRESULT CALLBACK hostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages sent during CreateWindowExW, as the pointer is stored after it returns;
    // onMessage does not see those.
    const auto* desktop = reinterpret_cast<Win32Desktop*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (desktop && desktop->onMessage)
        desktop->onMessage(window, message, wParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

Win32Desktop::Win32Desktop() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = hostWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = className;
    // The result is not checked: for a second desktop in the same process the class already
    // exists, and that registration serves.
    RegisterClassW(&windowClass);
    SetCursorPos(0, 0);
}

Win32Desktop::~Win32Desktop() {
    // Cleared first, so that messages caused by the destruction do not reach a callback whose
    // captures may be gone.
    onMessage = nullptr;
    for (const HWND window : windows_)
        DestroyWindow(window);
    pump();
}

HWND Win32Desktop::createWindow(const box2i& area, HWND parent) {
    // WS_CLIPCHILDREN keeps the black background from being painted over an editor's child window.
    const DWORD style = (parent ? WS_CHILD : WS_POPUP) | WS_CLIPCHILDREN;
    const HWND window = CreateWindowExW(0, className, L"Host", style, area.min.x, area.min.y, area.width(),
                                        area.height(), parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // wine offers a window that is shown active to the window manager, and waits two seconds for its answer.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // Child windows are not listed, because Windows destroys them with their parent.
    if (!parent) {
        windows_.push_back(window);
        SetForegroundWindow(window);
    }
    pump();
    return window;
}

void Win32Desktop::pump() {
    // An editor that animates on a busy machine always has another tick due, but input goes before ticks.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        // One timer message ends the call, so anything queued behind it waits for the next pump.
        if (message.message == WM_TIMER)
            return;
    }
}

bool Win32Desktop::pumpUntil(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + timeOutMilliseconds;
    // The condition is tested after each pump and before the deadline, so it is tested at least
    // once.
    for (pump(); !condition(); pump()) {
        if (GetTickCount64() > deadline)
            return false;
        // Wakes early for new messages. The 15 ms limit lets a condition that changes without a
        // message be noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, tickMilliseconds, QS_ALLINPUT);
    }
    return true;
}

void Win32Desktop::pumpTicks(int count) {
    for (int tick = 0; tick < count; ++tick) {
        // One millisecond more than the tick, so that a timer of that period is due by the time of
        // the pump.
        Sleep(tickMilliseconds + 1);
        pump();
    }
}

vec2i Win32Desktop::sizeOf(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return {int(rect.right), int(rect.bottom)};
}

OwnedImage<RGBA> Win32Desktop::screenshot(HWND window) {
    const auto [width, height] = sizeOf(window);
    BITMAPINFO info{};
    // The negative height makes rows run from top to bottom. At 32 bits per pixel they have no
    // padding, so one pointer can walk the whole picture.
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    // Without DCX_CLIPCHILDREN the context includes the child windows, although the window's own
    // style would clip them out.
    const HDC source = GetDCEx(window, nullptr, DCX_CACHE);
    const HDC copy = CreateCompatibleDC(source);
    const HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, source, 0, 0, SRCCOPY);
    // GDI may batch its drawing; the flush completes the copy before the bits are read directly.
    GdiFlush();

    OwnedImage<RGBA> picture(width, height);
    const auto* next = static_cast<const RGBQUAD*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, ++next)
            picture.at(x, y) = {next->rgbRed, next->rgbGreen, next->rgbBlue, 255};
    // The context goes first, since a bitmap cannot be deleted while selected into one.
    DeleteDC(copy);
    DeleteObject(bitmap);
    ReleaseDC(window, source);
    return picture;
}

void Win32Desktop::moveTo(HWND window, vec2i point) {
    POINT target{point.x, point.y};
    ClientToScreen(window, &target);
    // Absolute input counts in 65536ths of the screen; this is the middle of the pixel.
    const auto scaled = [](LONG pixel, int metric) {
        // Pixel 960 of 1920 gives (960 * 65536 + 32768) / 1920 = 32785, which maps back to about
        // 960.5.
        return (pixel * 65536 + 32768) / GetSystemMetrics(metric);
    };
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = scaled(target.x, SM_CXSCREEN);
    input.mi.dy = scaled(target.y, SM_CYSCREEN);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    send(input);
}

void Win32Desktop::press() {
    sendMouse(MOUSEEVENTF_LEFTDOWN);
}

void Win32Desktop::release() {
    sendMouse(MOUSEEVENTF_LEFTUP);
}

void Win32Desktop::click() {
    press();
    release();
}

void Win32Desktop::drag(HWND window, vec2i from, vec2i by) {
    moveTo(window, from);
    press();
    // The halfway stop gives the window a move with the button held before the one that reaches
    // the end.
    moveTo(window, from + by / 2);
    moveTo(window, from + by);
    release();
}

void Win32Desktop::sendMouse(DWORD flags, int data) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // The cast keeps the bits of a negative value, such as a wheel turned backwards.
    input.mi.mouseData = DWORD(data);
    input.mi.dwFlags = flags;
    send(input);
}

void Win32Desktop::keyDown(WORD key) {
    sendKey(key, 0);
}

void Win32Desktop::keyUp(WORD key) {
    sendKey(key, KEYEVENTF_KEYUP);
}

void Win32Desktop::type(WORD key) {
    keyDown(key);
    keyUp(key);
}

void Win32Desktop::sendKey(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    send(input);
}

void Win32Desktop::send(INPUT input) {
    SendInput(1, &input, sizeof input);
    // SendInput merely queues the event; pumping here lets callers check its effect straight away.
    pump();
}

} // namespace testing_support
