/*
 * Has Windows open the link, copied first because ShellExecuteA needs a terminated string.
 */
#include "vanta/window/browser.h"

#include <string>
#include <windows.h>

#include <shellapi.h>

namespace vanta {

void browseNoGC(std::string_view link) {
    ShellExecuteA(nullptr, "open", std::string(link).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace vanta
