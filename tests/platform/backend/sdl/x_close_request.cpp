/*
 * Posts a WM_DELETE_WINDOW client message to a window over a short-lived connection of its own,
 * after checking that the id is a plain nonzero decimal number.
 */
#include "tests/platform/backend/sdl/x_close_request.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace hh::test {

bool askWindowToClose(const std::string& display, const std::string& window) {
  char* end = nullptr;
  const unsigned long id = std::strtoul(window.c_str(), &end, 10);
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
  // With an empty event mask the server delivers the event to the client that created the window.
  const bool sent = XSendEvent(x, id, False, NoEventMask, &e) != 0;
  XSync(x, False);
  XCloseDisplay(x);
  return sent;
}

}  // namespace hh::test
