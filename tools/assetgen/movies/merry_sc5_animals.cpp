// Scene 5's animals on the rug. Each breathes at rest on its library idle clip and, when
// tapped, acts with the library's parts so that its sound's moment lands on the frame the
// player starts the sound on: the reindeer's head toss (17), the dog's bark (18), the cat's
// miaow (6), the rabbit's hop (5), the squirrel's leap (16) and the rat's squeaking jump (29).
#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/kit/rig.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_kit.h"
#include "tools/assetgen/movies/merry_sc5_parts.h"

namespace hh::movies::sc5 {
namespace {

using kit::Pen;
namespace motion = kit::motion;

}  // namespace

kit::ClipBuilder deer(kit::PackBuilder& movie) {
  // Looks about, lifts a front hoof, stamps it on 17 with a toss of the head that shakes its
  // collar bell; the tail flicks.
  Performer a(partsOf(movie, "reindeer"), 36);
  a.idle("reindeer", 2, a.frames() - 1, "idle_end");
  a.part("head", [](int f) {
    double look = sample(motion::swing(7, 1), 2, 12, f).rot;
    double toss = -24 * held(f, 12, 17, 19, 30);
    double jingle = sample(motion::shake(7, 3), 17, 32, f).rot;
    return turn(look + toss + jingle);
  });
  a.part("leg_fr", [](int f) { return turn(-38 * held(f, 9, 14, 15, 17)); });
  a.part("body", [](int f) {
    double jolt = std::sin(M_PI * ease(f, 16, 22));
    return Offset{0, 0, 1 + 0.03 * jolt, 1 - 0.05 * jolt, 0};
  });
  a.part("tail", [](int f) { return sample(motion::swing(18, 3), 14, 32, f); });
  return a.build();
}

kit::ClipBuilder dog(kit::PackBuilder& movie, const kit::Palette& pal) {
  // Pictures laid over its head, drawn in its space, registered with the head's joint as their
  // origin so that they ride on the head's keys.
  constexpr Point kHead{32, -58};
  kit::Rig over(pal, "mc_sc5");
  over.part(movie, "dog_bark", kHead, [&](Pen& p) {
    // The jaw dropped open under the muzzle, a pink tongue inside.
    p.fill(kit::darker(pal.holly, 0.35))
        .roundPolygon({{54, -78}, {88, -80}, {80, -56}, {58, -58}}, 8);
    p.fill(pal.softPink).noOutline().ellipse(68, -61, 10, 5);
    p.outline().fill(pal.cream).ellipse(70, -82, 19, 10);
    p.fill(pal.eye).ellipse(86, -88, 8, 6.5);
  });
  over.part(movie, "woof", kHead, [&](Pen& p) {
    p.line({{114, -98}, {134, -108}}, 6).line({{116, -80}, {140, -80}}, 6);
    p.line({{106, -116}, {120, -132}}, 6);
  });

  // Wags, cocks its head, winds up and barks on 18 with its nose in the air and a little hop.
  Performer a(partsOf(movie, "dog"), 36);
  a.idle("dog", 2, a.frames() - 1, "idle_end");
  a.part("head", [](int f) {
    double cock = 9 * held(f, 2, 7, 11, 14);
    double windUp = 8 * held(f, 13, 16, 16, 17);
    double bark = -20 * held(f, 16, 18, 21, 28);
    return turn(cock + windUp + bark);
  });
  a.overlay("mc_sc5_dog_bark", "mc_sc5_dog_bark", "head").show("mc_sc5_dog_bark", 18, 22);
  a.overlay("mc_sc5_woof", "mc_sc5_woof", "head").show("mc_sc5_woof", 18, 24);
  a.part("mc_sc5_woof", [](int f) {
    double pop = 0.9 + 0.15 * ease(f, 18, 21);
    return Offset{0, 0, pop, pop, 0};
  });
  a.part("tail", [](int f) { return sample(motion::swing(26, 6), 2, 34, f); });
  a.part("body", [](int f) {
    double squat = held(f, 13, 16, 16, 18), stretch = held(f, 17, 18, 20, 24);
    return Offset{0, 0, 1 + 0.04 * squat - 0.02 * stretch, 1 - 0.06 * squat + 0.05 * stretch, 0};
  });
  a.whole([](int f) { return sample(motion::bounce(14, 1), 17, 25, f); });
  return a.build();
}

kit::ClipBuilder cat(kit::PackBuilder& movie, const kit::Palette& pal) {
  constexpr Point kHead{0, -64};
  kit::Rig over(pal, "mc_sc5");
  over.part(movie, "cat_miaow", kHead, [&](Pen& p) {
    p.fill(pal.cream).noOutline().ellipse(-9, -80, 11, 8.5).ellipse(9, -80, 11, 8.5);
    p.outline().fill(kit::darker(pal.holly, 0.35)).thinOutline().ellipse(0, -74, 7, 9);
    p.noOutline().fill(pal.softPink).ellipse(0, -69, 5, 3.5);
    p.fill(pal.softPink).thinOutline().roundPolygon({{-5, -88}, {5, -88}, {0, -83}}, 2);
  });
  // Sits up tall and miaows on 6 with a tilt of the head; the tail swishes.
  Performer a(partsOf(movie, "cat"), 32);
  a.idle("cat", 2, a.frames() - 1, "idle_end");
  auto up = [](int f) { return held(f, 2, 6, 16, 24); };
  a.part("body", [=](int f) { return Offset{0, 0, 1 - 0.02 * up(f), 1 + 0.05 * up(f), 0}; });
  a.part("head", [=](int f) {
    double tilt = -10 * held(f, 2, 6, 14, 20) + 6 * held(f, 16, 20, 22, 27);
    double grow = 1 + 0.05 * held(f, 3, 6, 12, 18);
    return Offset{0, -62 * 0.05 * up(f), grow, grow, tilt};
  });
  a.overlay("mc_sc5_cat_miaow", "mc_sc5_cat_miaow", "head").show("mc_sc5_cat_miaow", 5, 15);
  a.part("tail", [](int f) { return sample(motion::swing(26, 2), 2, 30, f); });
  return a.build();
}

kit::ClipBuilder bunny(kit::PackBuilder& movie) {
  // Hops, taking off on 5, its ears flying out in the air and flopping after it lands.
  Performer a(partsOf(movie, "rabbit"), 26);
  a.idle("rabbit", 2, a.frames() - 1, "idle_end");
  for (double side : {-1.0, 1.0}) {
    a.part(side < 0 ? "ear_l" : "ear_r", [side](int f) {
      double fly = 16 * held(f, 4, 8, 14, 18);
      double flop = sample(motion::shake(9, 2), 18, 25, f).rot;
      return turn(side * (fly + flop));
    });
  }
  const int from = jumpFrom(5, 20);
  a.whole([=](int f) { return sample(motion::jump(56, 1), from, 20, f); });
  return a.build();
}

kit::ClipBuilder squirrel(kit::PackBuilder& movie) {
  // Flicks its tail, crouches and leaps on 16, the tail streaming behind.
  Performer a(partsOf(movie, "squirrel"), 36);
  a.idle("squirrel", 2, a.frames() - 1, "idle_end");
  a.part("tail", [](int f) {
    double flick = sample(motion::swing(10, 2), 2, 12, f).rot;
    double stream = 8 * held(f, 15, 19, 24, 30);
    return turn(flick + stream);
  });
  a.part("head",
         [](int f) { return turn(-8 * held(f, 2, 5, 9, 13) - 6 * held(f, 15, 18, 24, 30)); });
  const int from = jumpFrom(16, 34);
  a.whole([=](int f) { return sample(motion::jump(60, 1), from, 34, f); });
  return a.build();
}

kit::ClipBuilder rat(kit::PackBuilder& movie) {
  // Sniffs about, then jumps with a squeak on 29, its tail whipping and its paws tucked.
  Performer a(partsOf(movie, "rat"), 48);
  a.idle("rat", 2, a.frames() - 1, "idle_end");
  a.part("head", [](int f) {
    double sniff = sample(motion::shake(7, 4), 2, 20, f).rot;
    return turn(sniff - 12 * held(f, 26, 29, 34, 40));
  });
  a.part("tail", [](int f) { return sample(motion::swing(14, 3), 2, 46, f); });
  for (const char* leg : {"leg_fl", "leg_fr"}) {
    a.part(leg, [](int f) { return turn(-30 * held(f, 28, 31, 36, 41)); });
  }
  for (const char* leg : {"leg_bl", "leg_br"}) {
    a.part(leg, [](int f) { return turn(26 * held(f, 28, 31, 36, 41)); });
  }
  const int from = jumpFrom(29, 46);
  a.whole([=](int f) { return sample(motion::jump(44, 1), from, 46, f); });
  return a.build();
}

}  // namespace hh::movies::sc5
