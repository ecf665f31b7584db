/*
 * Reduces SDL mouse and touch events to the down, move and up of one contact at a time. source_
 * records who holds the pointer: a down is taken only while it is `none`, and moves and ups count
 * only from the holder. Every event passed on goes through track, so cancel knows where to
 * release.
 */
#include "platform/backend/sdl/pointer_tracker.h"

namespace hh {

std::optional<PointerEvent> PointerTracker::translate(const SDL_Event& e, const ScreenGeometry& g) {
  using Kind = PointerEvent::Kind;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = e.button;
      // SDL can also report a touch as mouse events; the finger cases handle those touches, so
      // taking both would double them.
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return std::nullopt;
      Point p = windowToDrawable(b.x, b.y, g);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (source_ != Source::none) return std::nullopt;
        source_ = Source::mouse;
        return track(PointerEvent{Kind::down, p});
      }
      if (source_ != Source::mouse) return std::nullopt;
      source_ = Source::none;
      return track(PointerEvent{Kind::up, p});
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::mouse) return std::nullopt;
      return track(PointerEvent{Kind::move, windowToDrawable(e.motion.x, e.motion.y, g)});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = e.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;  // made up from the mouse
      Point p = touchToDrawable(f.x, f.y, g);
      if (e.type == SDL_FINGERDOWN) {
        if (source_ != Source::none) return std::nullopt;
        source_ = Source::finger;
        device_ = f.touchId;
        finger_ = f.fingerId;
        return track(PointerEvent{Kind::down, p});
      }
      // Further fingers are ignored until the one that went down first lifts.
      if (source_ != Source::finger || f.touchId != device_ || f.fingerId != finger_)
        return std::nullopt;
      if (e.type == SDL_FINGERMOTION) return track(PointerEvent{Kind::move, p});
      source_ = Source::none;
      return track(PointerEvent{Kind::up, p});
    }
    default:
      return std::nullopt;
  }
}

std::optional<PointerEvent> PointerTracker::track(PointerEvent ev) {
  last_ = ev.at;
  return ev;
}

// Ends a held press at its last known position. The real release, if it still arrives, finds
// source_ at `none` and is dropped.
std::optional<PointerEvent> PointerTracker::cancel() {
  if (source_ == Source::none) return std::nullopt;
  source_ = Source::none;
  return PointerEvent{PointerEvent::Kind::up, last_};
}

}  // namespace hh
