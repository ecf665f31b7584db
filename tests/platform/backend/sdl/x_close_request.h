// What a window manager sends when the close button of a window is clicked, for tests on an X
// display of their own (which runs no window manager).
#pragma once

#include <string>

namespace hh::test {

// Sends the X window `window` (its id, as xdotool prints it) on `display` the WM_DELETE_WINDOW
// message. False when the display or the window cannot be reached.
bool askWindowToClose(const std::string& display, const std::string& window);

}  // namespace hh::test
