// A small X client for tests on an X display of their own (which runs no window manager): it
// sends what a window manager sends and reads what the X server shows as the pointer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hh::test {

// Sends the X window `window` (its id, as xdotool prints it) on `display` the WM_DELETE_WINDOW
// message, as a window manager does when the window's close button is clicked. False when the
// display or the window cannot be reached.
bool askWindowToClose(const std::string& display, const std::string& window);

// The pointer the X server shows now, as XFixes gives it: each pixel 0xAARRGGBB.
struct PointerImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
};
std::optional<PointerImage> pointerImage(const std::string& display);

}  // namespace hh::test
