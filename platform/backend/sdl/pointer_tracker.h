// Turns SDL mouse and finger events into one touch at a time for Input: down, moves, up. The
// left mouse button and the first finger down each make a touch; other fingers and buttons
// during a touch are ignored, as are moves with nothing down and the mouse events SDL makes up
// from touches (the finger events already carry them).
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/backend/sdl/screen_geometry.h"

namespace hh {

struct PointerEvent {
  enum class Kind { down, move, up };
  Kind kind;
  Point at;  // drawable pixels
};

class PointerTracker {
 public:
  std::optional<PointerEvent> translate(const SDL_Event& e, const ScreenGeometry& g);
  // Ends a touch whose end will not come (the window lost focus mid-touch) where it last was,
  // so that the next touch is not ignored.
  std::optional<PointerEvent> cancel();
  bool touching() const { return source_ != Source::none; }

 private:
  enum class Source { none, mouse, finger };
  std::optional<PointerEvent> track(PointerEvent ev);

  Source source_ = Source::none;
  SDL_TouchID device_ = 0;
  SDL_FingerID finger_ = 0;
  Point last_;
};

}  // namespace hh
