// Scene 1's sleigh ride down the hill: the sleigh starts just out of sight on the left, at the
// given height, and drives (dx, dy) every display frame while its flag is set (it is cleared
// while the horse jumps); as soon as it is a whole width past the display's right edge it
// starts again on the left. The display width is compared with the sleigh's own coordinates in
// the scene clip, as the scene is laid out for it.
#include "playback/scene.h"
#include "songs/jingle_bells/jingle_bells.h"

namespace hh {

void JingleBellsClass::addHillHooks(HookRegistry& h) {
  h.sceneMaker("sleighRide", [this](const HookRef& ref, const SceneData& scene) -> SceneHook {
    const double dx = ref.number("dx"), dy = ref.number("dy"), top = ref.number("y");
    const std::string flag = ref.text("flag");
    scene.childOf("sleigh");
    return [this, dx, dy, top, flag](Scene& s) {
      DisplayPtr sleigh = s.role("sleigh");
      if (!sleigh) return;
      sleigh->x = -sleigh->width();
      sleigh->y = top;
      bool& moving = s.flag(flag);
      const double W = metrics_._width;
      s.actors().mover([sleigh = std::weak_ptr<DisplayObject>(sleigh), &moving, dx, dy, top, W] {
        DisplayPtr g = sleigh.lock();
        if (!g) return;
        const double w = g->width();
        if (g->x < W + w && moving) {
          g->x += dx;
          g->y += dy;
        }
        if (g->x >= W + w) {
          g->x = -w;
          g->y = top;
        }
      });
    };
  });
}

}  // namespace hh
