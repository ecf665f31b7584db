// Keys: a child pressing keys must not leave the app, so every key does nothing except the
// grown-up's Ctrl+Q, which quits. Escape is ignored too.
#pragma once

#include <SDL.h>

namespace hh {

bool isQuitKey(const SDL_KeyboardEvent& e);

}  // namespace hh
