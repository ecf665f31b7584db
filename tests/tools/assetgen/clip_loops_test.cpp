// The library's clips as others use them: every looping clip runs on through its seam, and the
// animals and objects keep the origins, instance names and frames that scenes address.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/display/timeline.h"
#include "tests/tools/assetgen/generated.h"

namespace hh {
namespace {

const SpanDef* spanOn(const LayerDef& layer, int frame) {
  for (const SpanDef& s : layer.spans) {
    if (s.first <= frame && frame <= s.last) return &s;
  }
  return nullptr;
}

// What one layer shows on each frame of the clip, placed as the player places it.
struct Track {
  std::vector<const SpanDef*> spans;  // by frame - 1; nullptr where the layer is empty
  std::vector<Placement> at;
};

Track track(const LayerDef& layer, int frames) {
  Track t;
  for (int f = 1; f <= frames; ++f) {
    const SpanDef* s = spanOn(layer, f);
    Span span;
    if (s) span.keys = s->keys;
    t.spans.push_back(s);
    t.at.push_back(s ? Timeline::placementAt(span, f) : Placement{});
  }
  return t;
}

// How far a placement moves from one frame to the next, field by field (turns modulo 360).
std::vector<double> step(const Placement& a, const Placement& b) {
  return {std::abs(b.x - a.x),
          std::abs(b.y - a.y),
          std::abs(b.scaleX - a.scaleX),
          std::abs(b.scaleY - a.scaleY),
          std::abs(std::remainder(b.rotation - a.rotation, 360)),
          std::abs(b.alpha - a.alpha)};
}

// A clip that loops shows no jump where its last frame runs into its first: each part there
// moves no further than it does between any two frames of the loop. The kit's motions end
// where they started (spins whole turns later), so for them the seam is still; a sheet that
// keeps moving through its seam passes too. Clips with stop frames do not loop.
TEST(ClipLoops, EveryLoopRunsOnThroughItsSeam) {
  const char* fields[] = {"x", "y", "scaleX", "scaleY", "rotation", "alpha"};
  for (const SymbolDef& s : test::generatedPacks().pack().symbols) {
    if (s.kind != SymbolDef::Kind::clip || !s.clip.stopFrames.empty()) continue;
    SCOPED_TRACE(s.name);
    int frames = s.clip.totalFrames;
    for (std::size_t l = 0; l < s.clip.layers.size(); ++l) {
      SCOPED_TRACE("layer " + std::to_string(l));
      Track t = track(s.clip.layers[l], frames);
      const SpanDef *first = t.spans.front(), *last = t.spans.back();
      ASSERT_EQ(first == nullptr, last == nullptr) << "shown at only one end";
      if (!first) continue;
      EXPECT_EQ(first->symbol, last->symbol);
      std::vector<double> biggest(6, 0.0);
      for (int f = 0; f + 1 < frames; ++f) {
        if (!t.spans[f] || t.spans[f] != t.spans[f + 1]) continue;
        std::vector<double> d = step(t.at[f], t.at[f + 1]);
        for (int i = 0; i < 6; ++i) biggest[i] = std::max(biggest[i], d[i]);
      }
      // A part may jump back to its start where it is not seen (a puff or a sheet of snow that
      // has faded out); its fading must still run on.
      auto unseen = [](const Placement& p) { return !p.visible || p.alpha < 0.01; };
      bool hidden = unseen(t.at.front()) || unseen(t.at.back());
      std::vector<double> seam = step(t.at.back(), t.at.front());
      for (int i = hidden ? 5 : 0; i < 6; ++i) EXPECT_LE(seam[i], biggest[i] + 1e-6) << fields[i];
    }
  }
}

std::set<std::string> instanceNames(const ClipDef& clip) {
  std::set<std::string> names;
  for (const LayerDef& layer : clip.layers) {
    for (const SpanDef& span : layer.spans) names.insert(span.name);
  }
  return names;
}

// What the song scenes build the animals and objects by: each symbol's origin, the instances
// they move or swap by name, and the frames of the clips they step through.
TEST(ClipLoops, AnimalsAndObjectsKeepTheirParts) {
  const std::vector<std::string> legs4 = {"leg_bl", "leg_fl", "tail", "body",
                                          "leg_br", "leg_fr", "head"};
  const std::vector<std::string> front = {"leg_l", "leg_r", "body", "arm_l", "arm_r", "head"};
  const std::vector<std::string> bird = {"legs", "tail", "body", "wing"};
  struct Case {
    const char* name;
    kit::Origin origin;
    std::vector<std::string> parts;  // instance names it must hold
    int frames = 0;                  // 0: any
    std::vector<int> stops = {};
  };
  const Case cases[] = {
      {"rabbit", kit::Origin::feet, {"body", "ear_l", "ear_r", "head"}},
      {"rabbit_hop", kit::Origin::feet, {"rabbit"}},
      {"squirrel", kit::Origin::feet, {"tail", "body", "head"}},
      {"squirrel_flick", kit::Origin::feet, {"tail", "head"}},
      {"squirrel_jump", kit::Origin::feet, {"squirrel"}},
      {"rat_walk", kit::Origin::feet, legs4},
      {"horse_walk", kit::Origin::feet, legs4},
      {"horse_nod", kit::Origin::feet, legs4},
      {"robin_flap", kit::Origin::feet, bird},
      {"bluebird_hop", kit::Origin::feet, {"bluebird"}},
      {"hen_peck", kit::Origin::feet, {"legs", "body", "wing", "head"}},
      {"hen_flap", kit::Origin::feet, {"legs", "body", "wing", "head"}},
      {"swan", kit::Origin::feet, {"neck", "body", "wing"}},
      {"swan_flap", kit::Origin::feet, {"neck", "body", "wing"}},
      {"goose_walk", kit::Origin::feet, {"leg_l", "leg_r", "head", "body", "wing"}},
      {"goose_honk", kit::Origin::feet, {"leg_l", "leg_r", "head", "body", "wing"}},
      {"monkey_clap",
       kit::Origin::feet,
       {"tail", "leg_l", "leg_r", "body", "arm_l", "arm_r", "head"}},
      {"monkey_jump", kit::Origin::feet, {"monkey"}},
      {"teddy_wave", kit::Origin::feet, front},
      {"teddy_bounce", kit::Origin::feet, {"teddy"}},
      {"hippo_wave", kit::Origin::feet, front},
      {"hippo_squash", kit::Origin::feet, {"hippo"}},
      {"tiger_pounce", kit::Origin::feet, legs4},
      {"tiger_swish", kit::Origin::feet, legs4},
      {"fox_walk", kit::Origin::feet, legs4},
      {"fox_sit", kit::Origin::feet, {"tail", "body", "head"}},
      {"elephant_wave", kit::Origin::feet, {"body", "trunk", "head", "ear"}},
      {"elephant_spray", kit::Origin::feet, {"trunk", "head", "ear", "spray"}},
      {"cow_moo", kit::Origin::feet, legs4},
      {"pig_bounce", kit::Origin::feet, {"pig"}},
      {"pig_squash", kit::Origin::feet, {"pig"}},
      {"cloud", kit::Origin::centre, {"body"}},
      {"cloud_squash", kit::Origin::centre, {"body"}},
      {"moon", kit::Origin::centre, {"glow", "body"}},
      {"sun", kit::Origin::centre, {"rays", "face"}},
      {"sun_spin", kit::Origin::centre, {"rays", "face"}},
      {"sleigh", kit::Origin::feet, {"runners", "body"}},
      {"sleigh_bells",
       kit::Origin::feet,
       {"runners", "body", "strap", "bell_1", "bell_2", "bell_3"}},
      {"train",
       kit::Origin::feet,
       {"carriage", "engine", "wheel_1", "wheel_2", "wheel_3", "wheel_4", "wheel_5", "wheel_6",
        "puff_1", "puff_2"}},
      {"lamp", kit::Origin::feet, {"dark", "lit"}, 2, {1}},
      {"lamp_dark", kit::Origin::feet, {}},
      {"lamp_lit", kit::Origin::feet, {}},
      {"fire", kit::Origin::feet, {"place", "glow", "flame_l", "flame_r", "flame_c", "logs"}},
      {"fire_out", kit::Origin::feet, {}},
      {"balloons", kit::Origin::feet, {"left", "right", "middle", "bow"}},
      {"spaceship", kit::Origin::centre, {"flame", "body"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SymbolDef* s = test::generatedPacks().find(c.name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(test::generatedPacks().origin(c.name), c.origin);
    if (c.parts.empty()) continue;
    ASSERT_EQ(s->kind, SymbolDef::Kind::clip);
    std::set<std::string> names = instanceNames(s->clip);
    for (const std::string& part : c.parts) EXPECT_TRUE(names.contains(part)) << part;
    if (c.frames) {
      EXPECT_EQ(s->clip.totalFrames, c.frames);
    }
    EXPECT_EQ(s->clip.stopFrames, c.stops);
  }
}

}  // namespace
}  // namespace hh
