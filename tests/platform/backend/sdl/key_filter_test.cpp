// Keys do nothing but Ctrl+Q, which quits.
#include "platform/backend/sdl/key_filter.h"

#include <gtest/gtest.h>

#include <vector>

namespace hh {
namespace {

// Builds one key event. The struct is zeroed first, so the fields not set here hold no stray
// values, and the state follows from the type, so a press and a release each look consistent.
SDL_KeyboardEvent key(SDL_Keycode sym, Uint16 mod, Uint32 type = SDL_KEYDOWN) {
  SDL_KeyboardEvent e{};
  e.type = type;
  e.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.keysym.sym = sym;
  e.keysym.mod = mod;
  return e;
}

TEST(KeyFilterTest, OnlyCtrlQQuits) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    Uint32 type;
    bool quits;
  };
  // Either Ctrl key counts, and the third row adds Shift and Num Lock: the modifiers form a bit
  // mask, so comparing it for equality with one Ctrl bit would fail there. The other rows drop the
  // Ctrl, the Q or the press.
  const std::vector<Case> cases = {
      {SDLK_q, KMOD_LCTRL, SDL_KEYDOWN, true},
      {SDLK_q, KMOD_RCTRL, SDL_KEYDOWN, true},
      {SDLK_q, KMOD_LCTRL | KMOD_LSHIFT | KMOD_NUM, SDL_KEYDOWN, true},
      {SDLK_q, KMOD_LCTRL, SDL_KEYUP, false},  // quits on the press, not the release
      {SDLK_q, KMOD_NONE, SDL_KEYDOWN, false},
      {SDLK_q, KMOD_LSHIFT, SDL_KEYDOWN, false},
      {SDLK_q, KMOD_LALT, SDL_KEYDOWN, false},
      {SDLK_ESCAPE, KMOD_NONE, SDL_KEYDOWN, false},
      {SDLK_ESCAPE, KMOD_LCTRL, SDL_KEYDOWN, false},
      {SDLK_a, KMOD_NONE, SDL_KEYDOWN, false},
      {SDLK_w, KMOD_LCTRL, SDL_KEYDOWN, false},
      {SDLK_F4, KMOD_LALT, SDL_KEYDOWN, false},
      {SDLK_SPACE, KMOD_NONE, SDL_KEYDOWN, false},
      {SDLK_RETURN, KMOD_NONE, SDL_KEYDOWN, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isQuitKey(key(c.sym, c.mod, c.type)), c.quits)
        << "key " << c.sym << " with modifiers " << c.mod << ", event " << c.type;
}

}  // namespace
}  // namespace hh
