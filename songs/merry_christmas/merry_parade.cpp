// Scene 2's parade: five characters cross the street from the start marker to one width past
// the end marker, each moved by a tween of its x that the scene owns. The yellow boy sets off
// at once; the reindeer once he is `followAt` of his widths past the start, the blue boy once
// the reindeer is; the pink girl when the yellow boy arrives, the green boy when the reindeer
// does. Each width is taken when its character sets off.
#include "songs/merry_christmas/merry_christmas.h"

namespace hh {
namespace {

// The walkers in the scene file's order.
enum Walker { yellowBoy, reindeerWalker, blueBoy, pinkGirl, greenBoy };

}  // namespace

void Merry_Christmas::startParade(Scene& scene, const std::vector<double>& seconds,
                                  double followAt) {
  const DisplayPtr startMarker = scene.role("start"), endMarker = scene.role("end");
  if (!startMarker || !endMarker) return;
  const double start = startMarker->x, end = endMarker->x;
  const std::vector<DisplayPtr> walkers = scene.children("walkers");
  for (const DisplayPtr& w : walkers) {
    if (w) w->x = start - w->width();  // waiting off-stage
  }
  // A character sets off into `field`: from the start marker to one width past the end
  // marker, its width taken now.
  auto setOff = [&scene, walkers, seconds, start, end](TweenPtr& field, Walker w) -> double {
    const DisplayPtr& c = walkers[w];
    if (!c) return 0;
    const double width = c->width();
    field = scene.actors().tween(c, Prop::x, start, end + width, seconds[w]);
    return width;
  };
  // Once the leader is `followAt` of its widths past the start, `flag` is set and the next
  // one sets off.
  auto follow = [start, followAt](const TweenPtr& leader, double width, bool& flag,
                                  std::function<void()> next) {
    leader->onUpdate = [start, followAt, width, &flag, next](double x) {
      if (flag || x < start + followAt * width) return;
      flag = true;
      next();
    };
  };
  auto startIt = [](const TweenPtr& t) {
    if (t) t->start();
  };

  const double yellowWidth = setOff(yellowboytween, yellowBoy);
  if (!yellowboytween) return;
  bool& reindeerGone = scene.flag("yellowboy");
  bool& blueGone = scene.flag("reindeer");
  follow(yellowboytween, yellowWidth, reindeerGone,
         [this, &blueGone, setOff, follow, startIt] {  // onChangeybSc2
           const double width = setOff(reindeertween, reindeerWalker);
           if (!reindeertween) return;
           follow(reindeertween, width, blueGone, [this, setOff, startIt] {  // onChangerdSc2
             setOff(blueboytween, blueBoy);
             startIt(blueboytween);
           });
           reindeertween->onComplete = [this, setOff, startIt] {  // onFinishrdSc2
             setOff(greenboytween, greenBoy);
             startIt(greenboytween);
           };
           reindeertween->start();
         });
  yellowboytween->onComplete = [this, setOff, startIt] {  // onFinishybSc2
    setOff(pinkgirltween, pinkGirl);
    startIt(pinkgirltween);
  };
  yellowboytween->start();
}

}  // namespace hh
