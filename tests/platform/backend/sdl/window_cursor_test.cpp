// The large pointer shows while the mouse is used and hides after a touch: a finger needs none,
// and the mouse events SDL makes up from a finger must not bring it back.
#include "platform/backend/sdl/window_cursor.h"

#include <gtest/gtest.h>

namespace hh {
namespace {

SDL_Event event(Uint32 type, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  switch (type) {
    case SDL_MOUSEMOTION:
      e.motion.which = which;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      e.button.which = which;
      break;
    case SDL_MOUSEWHEEL:
      e.wheel.which = which;
      break;
    default:
      break;
  }
  return e;
}

TEST(WindowCursor, ShownByTheMouseHiddenByAFinger) {
  struct Case {
    const char* name;
    SDL_Event e;
    std::optional<bool> shown;
  };
  const Case cases[] = {
      {"mouse moved", event(SDL_MOUSEMOTION), true},
      {"mouse pressed", event(SDL_MOUSEBUTTONDOWN), true},
      {"mouse released", event(SDL_MOUSEBUTTONUP), true},
      {"wheel turned", event(SDL_MOUSEWHEEL), true},
      {"finger down", event(SDL_FINGERDOWN), false},
      {"finger moved", event(SDL_FINGERMOTION), false},
      {"finger up", event(SDL_FINGERUP), std::nullopt},
      {"motion made up from a finger", event(SDL_MOUSEMOTION, SDL_TOUCH_MOUSEID), std::nullopt},
      {"press made up from a finger", event(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID), std::nullopt},
      {"a key", event(SDL_KEYDOWN), std::nullopt},
      {"a window event", event(SDL_WINDOWEVENT), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(largePointerShownAfter(c.e), c.shown);
  }
}

TEST(WindowCursor, SizedForTheScreenAboutThreeTimesAUsualPointer) {
  EXPECT_EQ(largePointerHeight(1080), 83);
  EXPECT_EQ(largePointerHeight(800), 61);
  EXPECT_EQ(largePointerHeight(200), 48) << "never tiny";
  EXPECT_EQ(largePointerHeight(4320), 128) << "nor huge";
}

}  // namespace
}  // namespace hh
