#include "platform/backend/sdl/key_filter.h"

namespace hh {

bool isQuitKey(const SDL_KeyboardEvent& e) {
  // The key's meaning in the current layout, so Ctrl+Q is where the Q is printed.
  return e.type == SDL_KEYDOWN && e.keysym.sym == SDLK_q && (e.keysym.mod & KMOD_CTRL) != 0;
}

}  // namespace hh
