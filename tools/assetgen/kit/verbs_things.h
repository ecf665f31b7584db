// Verbs of things: a tree shakes its snow off, sparkles pop over something, a star spins, a
// cloud squashes and lets snow fall, a house lights its windows and puffs smoke, a bell rings.
// Conventions as in verbs_body.h: frame 1 is the rest, the frame given is the one the sound starts
// on, points in the thing's own space (origin at its foot, or at its middle for a cloud, its hook
// for a bell). The flakes, sparkles and puffs are verb pictures (verb_pictures.h).
//
//   Performer fir = Performer::thing("mc_sc4_fir");
//   shakeWithSnow(fir, 2, {.from = snowPoints(shapeBounds(movie, "mc_sc4_fir"), 10)});
//   Performer house = Performer::thing("house_dark");
//   houseLight(house, 2, 34);        // lit from 2 to 34, dark again on 35 (the rest)
#pragma once

#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "tools/assetgen/kit/performer.h"

namespace hh::kit {

struct Shake {
  double angle = 4;  // the rattle, in degrees about the thing's foot, dying away
  int times = 3;
  int gather = 0;  // frames before `at` in which it gathers itself (a squash), from frame 2
};
// The thing rattles from `at`.
void shake(Performer& p, int at, const Shake& s = {});

struct Snow {
  std::vector<Point> from;  // where the clumps start, shaken off the branch tips
  double ground = 0;        // where they land and melt
  int fall = 16;            // frames a clump takes to reach the ground
};
// The thing shakes from `at`; the snow slides off and falls, one clump after another.
void shakeWithSnow(Performer& p, int at, const Snow& s, const Shake& k = {});
// `n` branch tips down the two sides of a tree whose crown fills `crown` (its bounds), from the
// bottom tier up to the top.
std::vector<Point> snowPoints(const Rect& crown, int n);

struct Sparkle {
  int life = 12;    // frames each sparkle shows
  int stagger = 3;  // frames between one sparkle's start and the next
  double size = 1;
};
// Sparkles popping at `spots`, one after another from `from`.
void sparkle(Performer& p, int from, const std::vector<Point>& spots, const Sparkle& s = {});

struct Cloud {
  double squash = 0.16;  // a pillow's squash and spring
  double dip = 10;       // sinking a little as it squashes
  double width = 150;    // the flakes fall from under this much of it
  int flakes = 5;
  double fall = 120;  // how far they fall before they melt away
};
// The cloud (its middle the origin) squashes from `at` and lets a flurry of flakes fall.
void cloud(Performer& p, int at, const Cloud& c = {});

struct HouseLight {
  std::string lit = "house_lit";  // the picture with the windows lit
  double jump = 18;               // a happy hop as the lights come on (0: none)
  Point chimney = {51, -226};     // where the smoke comes out (0 puffs: none)
  int puffs = 2;
};
// The windows light on `on` (the picture swapped on "body") and stay lit through `off`.
void houseLight(Performer& p, int on, int off, const HouseLight& h = {});

// `part` spins round `turns` times over frames from..to, growing as it goes (a tree's star).
void spin(Performer& p, const std::string& part, int from, int to, int turns = 1);

struct Ring {
  double swing = 17;  // the bell's swing on its hook, dying away
  double cycles = 2.5;
  int frames = 30;  // how long it rings
  double lag = 14;  // the clapper's swing behind the bell
};
// A bell (parts body and clapper, hanging from its origin) rings from `at`.
void ring(Performer& p, int at, const Ring& r = {});

}  // namespace hh::kit
