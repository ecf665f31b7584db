// The movers of days 3, 5 and 7: the right hen's jump, the ring fall, the drifting clouds and
// the swan that swims back. Each runs on the showing's actors, so it ends with the showing.
#include <memory>

#include "playback/scene.h"
#include "playback/scene_runner.h"
#include "songs/twelve_days/twelve_days_hooks.h"

namespace hh {
namespace {

// A tween time of zero or less fails when the hook is made, before any tap. The return is chained
// to the end of the upward tween: from y 300 with height 40 the hen goes to 260, then back to 300.
HotspotHook henJump(const HookRef& ref, const SceneData&) {
  const double height = ref.number("height"), seconds = ref.number("seconds");
  if (seconds <= 0) ref.fail("seconds", "must be more than 0");
  return [height, seconds](Scene& s, Hotspot& h) {
    ClipPtr hen = h.clip.lock();
    if (!hen || hen->currentFrame() != 1) return;  // not while its animation runs
    hen->play();
    const double from = hen->y;
    TweenPtr up = s.actors().tween(hen, Prop::y, from, from - height, seconds);
    std::weak_ptr<Clip> weakHen = hen;
    up->onComplete = [&s, weakHen, from, height, seconds] {
      if (ClipPtr c = weakHen.lock())
        s.actors().tween(c, Prop::y, from - height, from, seconds)->start();
    };
    up->start();
  };
}

HotspotHook ringFall(const HookRef& ref, const SceneData& scene) {
  const double step = ref.number("step"), below = ref.number("below"), above = ref.number("above");
  const std::vector<double> rests = ref.numbers("rests");
  // Pairs rests[i] with ring i; refusing an empty list also lets the mover read rings[0].
  if (rests.size() != scene.childrenOf("rings").size() || rests.empty())
    ref.fail("rests", "one rest height per ring");
  return [step, below, above, rests](Scene& s, Hotspot& h) {
    for (const DisplayPtr& r : s.children("rings")) {
      if (auto ring = std::dynamic_pointer_cast<Clip>(r)) ring->stop();
    }
    bool& falling = s.flag("ringsFalling");
    if (falling) return;  // one fall at a time
    falling = true;
    // The callback must stop its own mover, but the handle exists only once mover() has returned,
    // so both share a slot that the assignment fills.
    auto mover = std::make_shared<Handle>(0);
    const std::size_t tapArea = h.index;
    *mover = s.actors().mover([&s, tapArea, mover, step, below, above, rests] {
      s.startSound(s.hotspots[tapArea]);  // anew on every display frame of the fall
      std::vector<DisplayPtr> rings = s.children("rings");
      const double H = s.runner().metrics._height;
      for (const DisplayPtr& r : rings) {
        if (r) r->y += step;
      }
      bool& fromTop = s.flag("ringsFromTop");
      // Ring 0 decides for the whole set. With H 1000, below 1.1 and above 1, its passing y 1100
      // puts a ring whose rest is 200 at -800.
      if (rings[0] && rings[0]->y > below * H) {
        fromTop = true;
        for (std::size_t i = 0; i < rings.size(); ++i) {
          if (rings[i]) rings[i]->y = rests[i] - above * H;
        }
      }
      // On the way down the rings are already past their rests, so landing is tested only after
      // the jump to the top.
      if (!fromTop) return;
      bool landed = false;
      for (std::size_t i = 0; i < rings.size(); ++i) {
        if (!rings[i] || rings[i]->y <= rests[i]) continue;
        // A step can overshoot: with rest 200 and step 30, 190 becomes 220 and is set back to 200.
        rings[i]->y = rests[i];
        if (auto ring = std::dynamic_pointer_cast<Clip>(rings[i])) ring->play();
        if (i == 0) landed = true;
      }
      if (landed) {
        fromTop = false;
        s.flag("ringsFalling") = false;
        s.actors().stopMover(*mover);
      }
    });
  };
}

SceneHook drift(const HookRef& ref, const SceneData& scene) {
  const std::string role = ref.text("role");
  const std::vector<double> speeds = ref.numbers("speeds");
  if (speeds.size() != scene.childrenOf(role).size()) ref.fail("speeds", "one speed per cloud");
  const std::string wrapTo = ref.text("wrapTo");
  if (wrapTo != "display" && wrapTo != "pastDisplay")
    ref.fail("wrapTo", "must be display or pastDisplay");
  const bool past = wrapTo == "pastDisplay";
  return [role, speeds, past](Scene& s) {
    s.actors().mover([&s, role, speeds, past] {
      const double W = s.runner().metrics._width;
      std::vector<DisplayPtr> clouds = s.children(role);
      for (std::size_t i = 0; i < clouds.size(); ++i) {
        DisplayPtr c = clouds[i];
        if (!c) continue;
        c->x -= speeds[i];
        // With W 1000 and a width of 200, a cloud at -201 returns at 1000, or at 1200 with
        // pastDisplay.
        if (c->x < -c->width()) c->x = past ? W + c->width() : W;
      }
    });
  };
}

void swimBack(Scene& s, Hotspot& h) {
  ClipPtr swan = h.clip.lock();
  if (!swan) return;
  swan->stop();
  bool& swimming = s.flag("swanSwimsBack");
  // A second mover would take the swan back two frames per tick.
  if (swimming) return;
  swimming = true;
  auto mover = std::make_shared<Handle>(0);
  const std::size_t index = h.index;
  std::weak_ptr<Clip> weakSwan = swan;
  *mover = s.actors().mover([&s, index, weakSwan, mover] {
    ClipPtr c = weakSwan.lock();
    if (!c) return;
    c->prevFrame();
    // From frame 5 the ticks show 4, 3 and 2; only then are the mover, flag and tap reset.
    if (c->currentFrame() != 2) return;
    s.actors().stopMover(*mover);
    s.flag("swanSwimsBack") = false;
    s.attachTap(s.hotspots[index]);
    c->gotoAndStop(1);
  });
}

}  // namespace

// swimBack takes no arguments, so it is registered as the handler itself; the others are makers
// that check theirs and return the handler.
void addDayMovers(HookRegistry& hooks) {
  hooks.hotspotMaker("henJump", henJump);
  hooks.hotspotMaker("ringFall", ringFall);
  hooks.sceneMaker("drift", drift);
  hooks.hotspot("swimBack", swimBack);
}

}  // namespace hh
