// Verbs of the body: a figure claps, waves, jumps, hops, dances, marches, gallops, flaps, drums,
// tumbles or nods on the frames it is given. Each lays strokes on a Performer (performer.h) of a
// library figure (figure.h names the parts they move; a part the figure lacks is left out), and
// leaves it at rest before, between and after its actions.
//
// Frames are the hotspot clip's own: frame 1 is the rest the player shows, so actions start
// on frame 2 or later, and the frame each verb is given is the moment its sound starts on: the
// hands meet, the feet leave the ground, the arm goes up. Heights and travel are in the
// figure's own units (y up negative), turns in degrees, clockwise on screen.
//
//   Performer boy = Performer::of(movie, "boy");
//   clap(boy, {12, 24, 36, 48});                  // four claps, the mittens meeting on each
//   jump(boy, 60, {.height = 70, .arms = 110});   // then a jump, the arms flung up
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/kit/performer.h"

namespace hh::kit {

struct Clap {
  double angle = 52;  // how far each arm turns in: arm_l by −angle, arm_r by +angle
  int reach = 5;      // frames from open arms to the meeting, and as many back
  double bob = 3;     // the head's nod and the body's bounce on each clap
};
// The hands meet on each of `meets`.
void clap(Performer& p, const std::vector<int>& meets, const Clap& c = {});

struct Wave {
  std::string arm = "arm_r";
  double lift = -128;  // the raised arm's turn (up is negative for arm_r, positive for arm_l)
  double angle = 18;   // each wave's swing
  int waves = 3;
  int beat = 10;   // frames a wave
  double bob = 5;  // the body bounces with the waves
  double nod = 6;  // and the head rocks
};
// The arm goes up from `from`, waves and comes down again.
void wave(Performer& p, int from, const Wave& w = {});

struct Jump {
  double height = 60;
  int crouch = 4;      // frames of the crouch before the take-off
  int air = 10;        // frames off the ground
  bool atTop = false;  // the frame given is the top of the jump, not its take-off
  double arms = 0;     // both arms flung up by this much in the air (arm_l +, arm_r −)
  double legs = 0;     // both legs spread by this much in the air (leg_l +, leg_r −)
  double tilt = 0;     // the whole figure leaning back in the air (nose up)
  double turns = 0;    // whole turns in the air (a twirl, a somersault), about `middle`
  Point middle = {0, -100};
  double squash = 1;  // how hard it lands, 1 the usual squash
  double travel = 0;  // hop only: each hop lands this far right, the next one back again
  std::string part;   // the part that jumps (a present in a pile); empty: the whole figure
};
// The feet leave the ground on `frame` (or the figure is highest there, with `atTop`).
void jump(Performer& p, int frame, const Jump& j = {});
// Small jumps, one on each of `frames`; with `travel`, out and back in turn.
void hop(Performer& p, const std::vector<int>& frames,
         const Jump& j = {.height = 30, .crouch = 2, .air = 8});

struct Dance {
  int beats = 4;
  double bounce = 7;  // up on every beat
  double sway = 6;    // side to side, a sway every two beats
  double arms = 0;    // both arms raised this much and waving (0: the arms stay down)
  double armSwing = 24;
  double nod = 8;  // the head (and any tail) rocks along
};
// Dancing on the spot over frames from..to.
void dance(Performer& p, int from, int to, const Dance& d = {});

struct March {
  int steps = 2;      // steps of each leg over the frames given
  double lift = 9;    // how high a foot comes up
  double bob = 3;     // the body's bob on each step
  double swing = 12;  // the arms' swing, against the legs
  double lean = 2;    // leaning into the walk
};
// Marching on the spot over frames from..to (leg_l and leg_r in turn): a walk to be moved by
// the player, or a drummer's march.
void march(Performer& p, int from, int to, const March& m = {});

struct Gallop {
  int strides = 1;
  double reach = 26;  // the legs' swing fore and aft
  double rise = 5;    // the body's rise with each leap
  double rock = 3;    // and its rocking about its middle
  double phase = 0;   // where in the stride it starts, 0 to 1 (to set a team out of step)
  Point middle = {0, -80};
};
// A four-legged figure galloping over frames from..to.
void gallop(Performer& p, int from, int to, const Gallop& g = {});

struct Flap {
  double angle = 60;  // the wing's down-stroke
  int beats = 4;
};
// The wing (and the tail with it) beats over frames from..to.
void flap(Performer& p, int from, int to, const Flap& f = {});

struct Drum {
  double angle = 40;  // how high each arm is lifted before its beat (arm_l +, arm_r −)
  int lift = 3;       // frames of the arm's way up, twice as many, and down again after
  double bob = 3;     // the head nods on every beat
};
// The arms beat in turn, left first, each coming down on its beat (a drummer, a dog at its
// drum).
void drum(Performer& p, const std::vector<int>& beats, const Drum& d = {});

struct Tumble {
  double angle = 80;      // how far it topples (positive: to the right), about `pivot`
  Point pivot = {40, 0};  // where it goes over: its right foot (−40 for a fall to the left)
  int fall = 6;           // frames to fall, down on the frame given
  int lie = 8;            // frames lying there
  int rise = 10;          // frames to get up again
};
// The figure topples over, lands on `at` (a skater's fall, a snowman knocked over) and gets up.
void tumble(Performer& p, int at, const Tumble& t = {});

// `part` nods `times` over frames from..to, `angle` each way (a hello, a sniff, a look about).
void nod(Performer& p, int from, int to, double angle = 8, int times = 2,
         const std::string& part = "head");

}  // namespace hh::kit
