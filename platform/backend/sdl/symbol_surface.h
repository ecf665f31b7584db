// A library picture as an SDL surface, for what the window system draws itself: the pointer
// and the window's icon.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/assets/symbol_space.h"

namespace hh {

struct SymbolSurface {
  SDL_Surface* surface = nullptr;  // straight (not premultiplied) ARGB; the caller frees it
  int originX = 0, originY = 0;    // where the symbol's origin lies, in pixels
};

// Draws `name` scaled to `heightPx` pixels tall on a transparent surface with a pixel of room
// around its art. Empty (null surface) when there is no such picture or no memory for it.
SymbolSurface drawSymbolSurface(const SymbolSpace& symbols, const std::string& name, int heightPx);

}  // namespace hh
