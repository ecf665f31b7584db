// Verbs of the voice: a figure barks, meows, squeaks, laughs, sings or tosses its head on the
// frames it is given, its mouth open (an overlay) and lines bursting from it as the sound
// starts. Conventions as in verbs_body.h; the lines and notes are verb pictures
// (verb_pictures.h).
//
//   Voice v = content::voiceOf("dog");         // content/voices.h: the library dog's mouth
//   Performer dog = Performer::of(movie, "dog");
//   bark(dog, {10, 22, 34}, v);                // three barks, mouth open on each
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/kit/performer.h"

namespace hh::kit {

// Where a figure's sound comes from: the part that opens (its head), the overlay drawn over it
// while the sound lasts (an open mouth, shut laughing eyes; none if empty), and the point the
// lines burst from, in that part's own space (its joint at 0, 0), with their direction in
// degrees (0 to the right, clockwise) and their size.
struct Voice {
  std::string part = "head";
  std::string open;
  Point mouth;
  double toward = -20;
  double size = 1;
};

// The voice's overlay shown on frames from..to (a laughing face through a cheer).
void showVoice(Performer& p, const Voice& v, int from, int to);
// Lines bursting from the voice's point from `at` (a jingle, a handbell's ring, a whistle),
// under the instance name `name`.
void lines(Performer& p, const Voice& v, const std::string& name, int at);

// A bark: the head thrown up, mouth open, lines bursting, with a little spring. With other
// numbers, any call of a raised head: a cow's moo, a goose's honk, a horse's neigh.
struct Bark {
  double toss = 18;    // how far the head is thrown up on each bark
  double bounce = 12;  // a little spring of the whole dog with it
  double leap = 0;     // instead a leap this high, taking off with the bark
};
void bark(Performer& p, const std::vector<int>& barks, const Voice& v, const Bark& b = {});

struct Meow {
  double stretch = 0.06;  // sitting up taller for it
  double tilt = 10;       // the head tilting
};
void meow(Performer& p, const std::vector<int>& meows, const Voice& v, const Meow& m = {});

struct Squeak {
  double rear = 20;  // rearing up on the hind legs, turning about `hind`
  Point hind = {-30, 0};
};
void squeak(Performer& p, const std::vector<int>& squeaks, const Voice& v, const Squeak& s = {});

struct Laugh {
  double bounce = 0.05;  // the belly's bounce on each laugh
  double hands = 26;     // the arms come in to hold the belly (arm_l −, arm_r +)
  double lean = 5;       // leaning back, about `waist`
  Point waist = {0, -60};
};
// Each of `beats` is one "ho"; the lines burst from both sides of the mouth.
void laugh(Performer& p, const std::vector<int>& beats, const Voice& v, const Laugh& l = {});

// A bird's chirps: the beak opens on each and a note rises from it, red and blue in turn.
void sing(Performer& p, const std::vector<int>& chirps, const Voice& v);

struct Toss {
  double lower = 16;  // the head dips first
  double toss = 22;   // then tosses up on the frame given, shaking as it comes back
};
// The head tossed up on `at`, a jingle bursting from the voice's point (a reindeer's bell).
void toss(Performer& p, int at, const Voice& v, const Toss& t = {});

}  // namespace hh::kit
