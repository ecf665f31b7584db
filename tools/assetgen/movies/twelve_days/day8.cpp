// Day 8 of The Twelve Days of Christmas: eight maids a-milking. The farm meadow by the barn,
// the eight milkmaids in their aprons and bonnets in two rows and their spotted cow on the
// right. Each loops an idle stretch (a sway, a look about) until a tap sends it into its act:
// two drink their glass of milk, two spill their pail, two wave hello, one gives a thumbs-up,
// one drops the pail she balances on her head, and the cow lifts her head to moo.
//
// The frames of the idle loops and of the acts are the scene file's.
#include <cmath>
#include <functional>
#include <string>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day8_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace day8;

constexpr int kDay = 8;
constexpr double kMaidScale = 1.2;
const std::string kGroup = "TDOC_girlsgroup_Sc8";

struct Act {
  int loopEnd,
      from;  // the idle loop 1..loopEnd (loopEnd stands for frame 1), the act's first frame
};

Act actOf(const DayScene& d, const std::string& path) {
  return {d.data.loopEnd(kDay, path), d.data.tapFrom(kDay, path)};
}

// The idle stretch: a sway from the feet, the head tilting against it, a little swing of the
// arms; one loop over 1..loopEnd.
void idleSway(Performer& p, int loopEnd, double phase) {
  auto at = [=](double f) { return 2 * M_PI * ((f - 1) / (loopEnd - 1) + phase); };
  p.body(kit::framed(1, loopEnd, [=](double f) { return kit::turn(2.5 * std::sin(at(f))); }), 1,
         loopEnd);
  p.move("head", kit::framed(1, loopEnd, [=](double f) { return kit::turn(-4 * std::sin(at(f))); }),
         1, loopEnd);
  for (const char* arm : {"arm_l", "arm_r"}) {
    const double way = std::string(arm) == "arm_l" ? 1 : -1;
    p.move(arm,
           kit::framed(1, loopEnd, [=](double f) { return kit::turn(way * 4 * std::sin(at(f))); }),
           1, loopEnd);
  }
}

// A turn of one part held over a stretch: eased up over `rise` frames from `from`, held, and
// eased back to rest by `to`.
void hold(Performer& p, const std::string& part, int from, int to, double angle, int rise = 6) {
  p.move(part,
         kit::framed(from, to,
                     [=](double f) {
                       return kit::turn(angle * kit::held(f, from, from + rise, to - rise, to));
                     }),
         from, to);
}

kit::ClipBuilder maidClip(const kit::Rig& rig, const Act& a, int frames, double phase,
                          const std::vector<kit::Wear>& wear,
                          const std::function<void(Performer&)>& act) {
  Performer p(kit::partsOf(rig), frames);
  for (const kit::Wear& w : wear) p.wear(w.symbol, w.name, w.on);
  idleSway(p, a.loopEnd, phase);
  act(p);
  return p.build();
}

// She lifts her glass and drinks it down, head back, then beams and hops.
void drinks(Performer& p, int from) {
  hold(p, "arm_r", from, from + 26, -138, 8);
  hold(p, "head", from + 6, from + 24, -12, 5);
  kit::sparkle(p, from + 24, {{-30, -190}, {34, -200}}, {.life = 10, .stagger = 4});
  kit::hop(p, {from + 30}, {.height = 16, .crouch = 3, .air = 7});
}

// Her pail swings up, the milk splashes out, and her hands fly up: oops!
void spills(Performer& p, int from) {
  hold(p, "arm_l", from, from + 14, 70, 4);
  p.propOn("tdoc_sc8_splash", "splash", "arm_l", {-20, 50}, from + 4, from + 16, [](double u) {
    Placement at = local(-30 * u, -40 * u + 60 * u * u, 0.8 + 0.6 * u);
    at.alpha = 1 - kit::ease(u, 0.6, 1.0);
    return at;
  });
  hold(p, "arm_r", from + 6, from + 24, -150, 4);
  kit::lines(p, {"head", "", {0, -60}, -90, 1}, "oops", from + 6);
}

// She waves hello with a bounce.
void waves(Performer& p, int from) {
  kit::wave(p, from, {.lift = -128, .angle = 22, .waves = 3, .beat = 8});
  kit::lines(p, {"head", "", {30, -40}, -40, 0.9}, "hello", from + 4);
}

// Thumbs up, with a nod and a hop.
void thumbsUp(Performer& p, int from, int frames) {
  p.overlay("tdoc_sc8_thumb", "thumb", "arm_r").show("thumb", from + 2, frames - 2);
  hold(p, "arm_r", from, frames - 2, -100, 5);
  kit::nod(p, from + 4, from + 16, 10, 2);
  kit::hop(p, {from + 10}, {.height = 14, .crouch = 2, .air = 6});
}

// The pail on her head wobbles, topples off and lands with a splash beside her; she ducks.
void dropsThePail(Performer& p, int from, int frames) {
  const int off = from + 6, land = from + 16;
  p.overlay("tdoc_sc8_pail_head", "pail", "head").show("pail", 1, off).show("pail", frames, frames);
  p.move(
      "head",
      kit::framed(from, off, [=](double f) { return kit::turn(8 * kit::wobble(f, from, off, 2)); }),
      from, off);
  p.prop("tdoc_sc8_pail", "falling", off + 1, frames - 2, [=](double u) {
    double f = off + 1 + u * (frames - 3 - off);
    double t = std::min(1.0, (f - off) / (land - off));
    Placement at = local(70 * t, -230 + 230 * t * t, 1);
    at.rotation = 120 * t;
    return at;
  });
  p.prop("tdoc_sc8_splash", "splash", land, land + 10, [](double u) {
    Placement at = local(70, -10, 0.8 + 0.6 * u);
    at.alpha = 1 - kit::ease(u, 0.6, 1.0);
    return at;
  });
  hold(p, "arm_l", off - 2, land + 8, 90, 4);
  hold(p, "arm_r", off - 2, land + 8, -90, 4);
  kit::lines(p, {"head", "", {0, -60}, -90, 1}, "clank", land);
}

// The cow: chewing and swishing her tail in her idle stretch, then head up for a long moo.
kit::ClipBuilder cow(const DayScene& d, const Act& a) {
  const int frames = a.from + 32;
  Performer p(kit::partsOf(d.movie, "cow"), frames);
  auto at = [=](double f) { return 2 * M_PI * (f - 1) / (a.loopEnd - 1); };
  p.move("tail",
         kit::framed(1, a.loopEnd, [=](double f) { return kit::turn(14 * std::sin(2 * at(f))); }),
         1, a.loopEnd);
  p.move("head",
         kit::framed(1, a.loopEnd, [=](double f) { return kit::turn(3 * std::sin(3 * at(f))); }), 1,
         a.loopEnd);
  const kit::Voice moo = content::voiceOf("cow");
  hold(p, "head", a.from, frames - 2, -18, 6);
  kit::showVoice(p, moo, a.from + 3, frames - 6);
  kit::lines(p, moo, "moo", a.from + 4);
  return p.build();
}

}  // namespace

void addDay8(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  const std::vector<kit::Rig> rigs = addPictures(movie, d.src, s);
  auto path = [](const char* name) { return kGroup + "." + name; };

  struct Maid {
    const char* name;
    int rig;
    double x, y;
    bool mirrored;
  };
  const Maid maids[] = {
      {"TDOC_girlglassmilkleft_Sc8", 0, 150, kBackRow, false},
      {"TDOC_girlwavingleft_Sc8", 4, 350, kBackRow, false},
      {"TDOC_girlthumbsup_Sc8", 6, 550, kBackRow, false},
      {"TDOC_girlglassmilkright_Sc8", 1, 750, kBackRow, true},
      {"TDOC_girlbucketmilkleft_Sc8", 2, 100, kFrontRow, false},
      {"TDOC_girlbucketonhead_Sc8", 7, 300, kFrontRow, false},
      {"TDOC_girlwavingright_Sc8", 5, 500, kFrontRow, true},
      {"TDOC_girlbucketmilkright_Sc8", 3, 700, kFrontRow, true},
  };
  kit::ClipBuilder group(1);
  for (std::size_t i = 0; i < std::size(maids); ++i) {
    const Maid& m = maids[i];
    const std::string name = m.name;
    const Act a = actOf(d, path(m.name));
    const double phase = i * 0.37;
    kit::ClipBuilder clip(1);
    if (name.find("glassmilk") != std::string::npos) {
      clip = maidClip(rigs[m.rig], a, a.from + 44, phase, {{"tdoc_sc8_glass", "glass", "arm_r"}},
                      [&](Performer& p) { drinks(p, a.from); });
    } else if (name.find("bucketmilk") != std::string::npos) {
      clip = maidClip(rigs[m.rig], a, a.from + 28, phase, {{"tdoc_sc8_pail_l", "pail", "arm_l"}},
                      [&](Performer& p) { spills(p, a.from); });
    } else if (name.find("waving") != std::string::npos) {
      clip =
          maidClip(rigs[m.rig], a, a.from + 36, phase, {}, [&](Performer& p) { waves(p, a.from); });
    } else if (name.find("thumbsup") != std::string::npos) {
      const int frames = a.from + 28;
      clip = maidClip(rigs[m.rig], a, frames, phase, {},
                      [&](Performer& p) { thumbsUp(p, a.from, frames); });
    } else {
      const int frames = a.from + 36;
      clip = maidClip(rigs[m.rig], a, frames, phase, {},
                      [&](Performer& p) { dropsThePail(p, a.from, frames); });
    }
    hotspot(movie, group, m.name, clip, local(m.x, m.y, kMaidScale, m.mirrored));
  }
  movie.clip("tdoc_sc8_girlsgroup", group, kit::Origin::joint);

  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc8_back", "back");
  scene.part("tdoc_sc8_girlsgroup", kGroup, s.place(0, 0));
  hotspot(movie, scene, "TDOC_cowright_Sc8", cow(d, actOf(d, "TDOC_cowright_Sc8")),
          s.place(1050, 668, 1.75, true));
  arrowHint(scene, s, sc.arrow, 1040, 330);
  movie.clip(sc.clip, scene, kit::Origin::topLeft);
}

}  // namespace hh::movies
