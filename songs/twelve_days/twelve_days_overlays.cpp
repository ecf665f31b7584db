// The overlay characters of days 9 to 11: the nine ladies, the ten lords and the eleven pipers,
// created from their symbols and stood in their rows on top of the display root, over a scene
// clip that is their backdrop. They are the showing's placed objects (its characterArray), so
// the next hand-over or recap, and the clean-ups, take them away.
#include <memory>
#include <string>
#include <vector>

#include "playback/scene.h"
#include "playback/scene_runner.h"
#include "songs/twelve_days/twelve_days_hooks.h"

namespace hh {
namespace {

struct Cast {
  std::vector<std::string> symbols;  // one per character, in the order they stand
  std::vector<std::string> sounds;   // the pipers': one pair per character
  double width = 0;                  // of the display width
};

// A recap names the hook alone: it takes the arguments of the scene's start entry.
const HookRef& castEntry(const HookRef& ref, const SceneData& scene) {
  if (ref.has("symbols")) return ref;
  for (const HookRef& h : scene.onStart) {
    if (h.name == ref.name && h.has("symbols")) return h;
  }
  ref.fail("symbols", "named neither here nor in the scene's start hook " + ref.name);
}

// The symbols of `count` characters: given one per character, or a few taken in turn.
Cast readCast(const HookRef& ref, const SceneData& scene, std::size_t count) {
  const HookRef& entry = castEntry(ref, scene);
  Cast cast;
  const nlohmann::json& symbols = entry.args.at("symbols");
  if (!symbols.is_array() || symbols.empty()) entry.fail("symbols", "must be a list of symbols");
  for (std::size_t i = 0; i < count; ++i) {
    const nlohmann::json& sym = symbols[i % symbols.size()];
    if (!sym.is_string()) entry.fail("symbols", "must be a list of symbols");
    cast.symbols.push_back(sym.get<std::string>());
  }
  cast.width = entry.number("width");
  if (cast.width <= 0) entry.fail("width", "must be more than 0");
  if (entry.has("sounds")) {
    const nlohmann::json& sounds = entry.args.at("sounds");
    if (!sounds.is_array() || sounds.size() != count)
      entry.fail("sounds", "one sound pair per character");
    for (const nlohmann::json& p : sounds) {
      if (!p.is_string()) entry.fail("sounds", "one sound pair per character");
      cast.sounds.push_back(p.get<std::string>());
    }
  }
  return cast;
}

// Creates the cast, each sized and resting on frame 1 (`rest`), placed by `stand` and put on
// top of the display root for the showing.
void standCast(Scene& s, const Cast& cast, bool rest,
               const std::function<void(std::size_t, Clip&, const std::vector<ClipPtr>&)>& stand) {
  SceneRunner& runner = s.runner();
  if (!runner.ctx.symbols || !runner.ctx.root) return;
  std::vector<ClipPtr> placed;
  for (std::size_t i = 0; i < cast.symbols.size(); ++i) {
    ClipPtr c = runner.ctx.symbols->createClip(cast.symbols[i]);
    if (!c) continue;  // a fault of the assets
    runner.metrics.scalingwidth(*c, cast.width);
    if (rest) c->gotoAndStop(1);
    stand(i, *c, placed);
    s.actors().place(c, *runner.ctx.root);
    placed.push_back(c);
  }
}

std::vector<ClipPtr> castOf(Scene& s) {
  std::vector<ClipPtr> out;
  for (const DisplayPtr& d : s.actors().placed()) {
    if (auto c = std::dynamic_pointer_cast<Clip>(d)) out.push_back(c);
  }
  return out;
}

// Five ladies in the back row at 0.2 H, four offset to the right in front at 0.45 H; taps go
// through them to the scene's tap area.
SceneHook ladies(const HookRef& ref, const SceneData& scene) {
  const Cast cast = readCast(ref, scene, 9);
  return [cast](Scene& s) {
    const DisplayMetrics& m = s.runner().metrics;
    standCast(s, cast, true, [&m](std::size_t i, Clip& c, const std::vector<ClipPtr>&) {
      const double w = c.width();
      c.x = i < 5 ? 0.15 * m._width + i * w : 0.22 * m._width + (i - 5) * w;
      c.y = (i < 5 ? 0.2 : 0.45) * m._height;
      c.ignoreTaps = true;
    });
  };
}

void ladiesSwap(Scene& s, Hotspot& h) {
  s.startSound(h);
  const double H = s.runner().metrics._height;
  std::vector<ClipPtr> row = castOf(s);
  bool& clicked = s.flag("clicked");
  // The back row (the first five) comes forward, or goes back again.
  const bool backForward = !clicked;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const bool front = (i < 5) == backForward;
    row[i]->y = (front ? 0.45 : 0.2) * H;
  }
  for (std::size_t i = 0; i < row.size(); ++i) {
    const bool forward = (i < 5) == backForward;
    if (forward) s.runner().ctx.root->addChild(row[i]);  // drawn over the other row
  }
  clicked = backForward;
}

// Six lords in the back row, four in front of the second to the fifth; the first lord's height
// sets the back row's line. A recap's lords are not stopped: they leap on.
SceneHook lords(const HookRef& ref, const SceneData& scene) {
  const Cast cast = readCast(ref, scene, 10);
  return [cast](Scene& s) {
    const DisplayMetrics& m = s.runner().metrics;
    double firstHeight = 0;
    standCast(s, cast, !s.recap(),
              [&m, &firstHeight](std::size_t i, Clip& c, const std::vector<ClipPtr>& placed) {
                if (i == 0) firstHeight = c.height();
                const double w = c.width();
                if (i < 6) {
                  c.x = 0.05 * m._width + i * w;
                  c.y = 0.52 * m._height - firstHeight / 2;
                } else {
                  c.x = i - 5 < placed.size() ? placed[i - 5]->x : 0;
                  c.y = 0.63 * m._height;
                }
                c.ignoreTaps = true;
              });
  };
}

void lordsLeap(Scene& s, Hotspot&) {
  for (const ClipPtr& lord : castOf(s)) lord->play();
}

SceneHook lordsWatch(const HookRef& ref, const SceneData&) {
  const std::string pair = ref.text("sound");
  return [pair](Scene& s) {
    std::vector<ClipPtr> row = castOf(s);
    if (row.empty()) return;
    if (row.front()->currentFrame() == 2) s.runner().sounds.play(pair);  // one for the group
    for (const ClipPtr& lord : row) {
      if (lord->currentFrame() == lord->totalFrames()) lord->gotoAndStop(1);
    }
  };
}

// Five monkeys in the back row, six in front, the last mirrored beside the tenth; each plays on
// its own tap (none in a recap).
SceneHook pipers(const HookRef& ref, const SceneData& scene) {
  const Cast cast = readCast(ref, scene, 11);
  return [cast](Scene& s) {
    const DisplayMetrics& m = s.runner().metrics;
    const bool tablet = s.runner().tablet;
    standCast(s, cast, true, [&m, tablet](std::size_t i, Clip& c, const std::vector<ClipPtr>&) {
      const double w = c.width();
      if (i < 5) {
        c.x = 0.05 * m._width + i * 0.8 * w;
        c.y = (tablet ? 0.3 : 0.15) * m._height;
      } else {
        c.x = 0.005 * m._width + (i - 5) * 0.76 * w;
        c.y = (tablet ? 0.6 : 0.5) * m._height;
      }
    });
    std::vector<ClipPtr> row = castOf(s);
    if (row.size() == 11) {
      ClipPtr last = row[10];
      last->scaleX = -last->scaleX;
      last->x = row[9]->x + 1.5 * last->width();
    }
    if (s.recap()) return;
    std::weak_ptr<const void> showing = s.weak_from_this();
    for (const ClipPtr& monkey : row) {
      std::weak_ptr<Clip> weak = monkey;
      monkey->addTapListener(showing, [weak](TapEvent&) {
        if (ClipPtr c = weak.lock()) c->play();
      });
    }
  };
}

SceneHook pipersWatch(const HookRef& ref, const SceneData& scene) {
  HookRef start = ref;
  start.name = "pipers";
  const Cast cast = readCast(start, scene, 11);
  if (cast.sounds.size() != 11) ref.fail("sounds", "the pipers' start hook names their sounds");
  return [cast](Scene& s) {
    std::vector<ClipPtr> row = castOf(s);
    for (const ClipPtr& monkey : row) {
      if (monkey->currentFrame() == monkey->totalFrames()) monkey->gotoAndStop(1);
    }
    for (std::size_t i = 0; i < row.size() && i < cast.sounds.size(); ++i) {
      if (row[i]->currentFrame() == 2) s.runner().sounds.play(cast.sounds[i]);
    }
  };
}

}  // namespace

void addOverlayCharacters(HookRegistry& hooks) {
  hooks.sceneMaker("ladies", ladies);
  hooks.hotspot("ladiesSwap", ladiesSwap);
  hooks.sceneMaker("lords", lords);
  hooks.hotspot("lordsLeap", lordsLeap);
  hooks.sceneMaker("lordsWatch", lordsWatch);
  hooks.sceneMaker("pipers", pipers);
  hooks.sceneMaker("pipersWatch", pipersWatch);
}

}  // namespace hh
