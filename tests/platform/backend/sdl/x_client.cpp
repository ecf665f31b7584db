/*
 * Talks to an X server as a separate client: one function posts a close request to a window, the
 * other copies the current pointer picture. Each call opens its own connection to the named
 * display and closes it before returning, so no state is kept between calls.
 */
#include "tests/platform/backend/sdl/x_client.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdlib>

namespace hh::test {

bool askWindowToClose(const std::string& display, const std::string& window) {
  char* end = nullptr;
  const unsigned long id = std::strtoul(window.c_str(), &end, 10);
  // The whole string must be a decimal number: "0x1f" stops at the x and is refused, as is 0.
  if (window.empty() || *end != '\0' || id == 0) return false;
  Display* x = XOpenDisplay(display.c_str());
  if (!x) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = id;
  e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(x, id, False, NoEventMask, &e) != 0;
  // Waits until the server has processed the request before the connection closes.
  XSync(x, False);
  XCloseDisplay(x);
  return sent;
}

std::optional<PointerImage> pointerImage(const std::string& display) {
  Display* x = XOpenDisplay(display.c_str());
  if (!x) return std::nullopt;
  std::optional<PointerImage> image;
  int eventBase = 0, errorBase = 0;
  if (XFixesQueryExtension(x, &eventBase, &errorBase)) {
    // The image belongs to the caller, so it is freed once its pixels are copied.
    if (XFixesCursorImage* c = XFixesGetCursorImage(x)) {
      image.emplace();
      image->width = c->width;
      image->height = c->height;
      // Xlib hands the pixels over in longs, one pixel in the low 32 bits of each.
      for (int i = 0; i < c->width * c->height; ++i)
        image->argb.push_back(static_cast<std::uint32_t>(c->pixels[i]));
      XFree(c);
    }
  }
  XCloseDisplay(x);
  return image;
}

}  // namespace hh::test
