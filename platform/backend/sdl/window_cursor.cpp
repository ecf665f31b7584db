/*
 * Turns a library picture into an SDL colour cursor, then shows or hides it by the kind of input
 * last used. follow does nothing until useLarge has succeeded once, as cursor_ is null before
 * that.
 */
#include "platform/backend/sdl/window_cursor.h"

#include <algorithm>

#include "platform/backend/sdl/symbol_surface.h"

namespace hh {

std::optional<bool> largePointerShownAfter(const SDL_Event& e) {
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
      return false;
    case SDL_MOUSEMOTION:
      // Mouse events that SDL derives from a touch give nullopt, so they do not undo the hiding
      // that the finger event caused.
      return e.motion.which != SDL_TOUCH_MOUSEID ? std::optional(true) : std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return e.button.which != SDL_TOUCH_MOUSEID ? std::optional(true) : std::nullopt;
    case SDL_MOUSEWHEEL:
      return e.wheel.which != SDL_TOUCH_MOUSEID ? std::optional(true) : std::nullopt;
    default:
      return std::nullopt;
  }
}

int largePointerHeight(int desktopHeight) {
  // A desktop 1080 pixels tall gives 83; below 624 the result is 48, from 1664 up 128.
  return std::clamp(desktopHeight / 13, 48, 128);
}

WindowCursor::~WindowCursor() {
  if (cursor_) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(cursor_);
  }
}

bool WindowCursor::useLarge(const SymbolSpace& symbols, const std::string& symbol, int heightPx) {
  SymbolSurface picture = drawSymbolSurface(symbols, symbol, heightPx);
  if (!picture.surface) return false;
  SDL_Cursor* made = SDL_CreateColorCursor(picture.surface, picture.originX, picture.originY);
  SDL_FreeSurface(picture.surface);
  if (!made) return false;
  // Switching first means the old cursor is no longer in use when it is freed.
  SDL_SetCursor(made);
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = made;
  return true;
}

void WindowCursor::follow(const SDL_Event& e) {
  if (!cursor_) return;
  std::optional<bool> show = largePointerShownAfter(e);
  if (!show || *show == shown_) return;
  shown_ = *show;
  SDL_ShowCursor(shown_ ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace hh
