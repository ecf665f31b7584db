// The pointer over the window. The large one is a library picture made into a colour cursor,
// its origin the hot spot: it shows while the mouse is used and hides after a touch until the
// mouse moves again, since a finger needs no pointer. Without it the desktop's own pointer is
// left as the desktop has it.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/assets/symbol_space.h"

namespace hh {

// Whether the large pointer shows after `e`: true for the mouse's own moves, presses and
// wheel turns, false for a finger (and the mouse events SDL makes up from it), nullopt for
// anything else.
std::optional<bool> largePointerShownAfter(const SDL_Event& e);

// The large pointer's height for a desktop `desktopHeight` pixels tall: about three times a
// usual pointer.
int largePointerHeight(int desktopHeight);

class WindowCursor {
 public:
  WindowCursor() = default;
  ~WindowCursor();
  WindowCursor(const WindowCursor&) = delete;
  WindowCursor& operator=(const WindowCursor&) = delete;

  // Makes and sets the large pointer from `symbol`, `heightPx` tall. False when it cannot be
  // made: the desktop's own pointer stays.
  bool useLarge(const SymbolSpace& symbols, const std::string& symbol, int heightPx);
  // Shows or hides the large pointer as `e` asks; nothing for the desktop's own.
  void follow(const SDL_Event& e);

 private:
  SDL_Cursor* cursor_ = nullptr;
  bool shown_ = true;
};

}  // namespace hh
