/*
 * Acts out sounds: on each call frame a picture springs from the voice's point and, where the
 * voice has one, the open mouth shows. Except in sing(), which lays no gesture, head and body
 * strokes begin some frames earlier so that they build up to the sound. Their start is held to
 * frame 2 or later, while the curves keep their shape around the call. The helpers pass over parts
 * the figure lacks, so one act serves different figures.
 */
#include "tools/assetgen/kit/verbs_calls.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verb_frames.h"
#include "tools/assetgen/kit/verb_pictures.h"
#include "tools/assetgen/kit/verbs_body.h"

namespace hh::kit {
namespace {

using motion::Offset;

// A turn of `part` shaped by frame over from..to, when the figure has it.
void turnBy(Performer& p, const std::string& part, int from, int to,
            const std::function<double(double)>& degrees) {
  if (!p.has(part)) return;
  p.move(part, framed(from, to, [=](double f) { return turn(degrees(f)); }), from, to);
}

// The tail (if any) swishing over the whole act, `angle` each way.
void swish(Performer& p, int from, int to, double angle, int times) {
  if (p.has("tail")) p.move("tail", motion::swing(angle, times), from, to);
}

// Counts from 1 and gives each call's prop a name of its own within the act: woof1, woof2.
std::string numbered(const std::string& stem, std::size_t i) {
  return stem + std::to_string(i + 1);
}

// Lines bursting from the voice's point over frames from..to, growing as they go.
void burst(Performer& p, const Voice& v, const std::string& name, int from, int to,
           bool mirrored = false) {
  // Mirrors the direction left to right and keeps its height: -20, up to the right, becomes 200,
  // up to the left. The mouth's x is flipped to match.
  const double toward = mirrored ? 180 - v.toward : v.toward;
  const double size = v.size;
  Point at = v.mouth;
  if (mirrored) at.x = -at.x;
  p.propOn(kBurst, name, v.part, at, from, to, [=](double u) {
    Placement pl;
    pl.rotation = toward;
    // Grows from 0.7 to 1.1 of the voice's size and stays opaque until 0.6 of the way, then fades
    // out.
    pl.scaleX = pl.scaleY = size * (0.7 + 0.4 * u);
    pl.alpha = 1 - ease(u, 0.6, 1);
    return pl;
  });
}

}  // namespace

void showVoice(Performer& p, const Voice& v, int from, int to) {
  if (v.open.empty()) return;
  // The acts come here once for each call, so the overlay is added the first time only and found
  // by its name afterwards.
  if (!p.has(v.open)) p.overlay(v.open, v.open, v.part);
  p.show(v.open, from, to);
}

void lines(Performer& p, const Voice& v, const std::string& name, int at) {
  checkFrames("lines", {at});
  burst(p, v, name, at, at + 4);
}

void bark(Performer& p, const std::vector<int>& barks, const Voice& v, const Bark& b) {
  checkFrames("bark", barks);
  for (std::size_t i = 0; i < barks.size(); ++i) {
    const int at = barks[i], from = std::max(2, at - 5), to = at + 6;
    turnBy(p, v.part, from, to, [=](double f) { return -b.toss * pulse(f, from - 0.5, at, to); });
    if (b.leap > 0) {
      // The leap takes off on the bark itself: for a bark on 20 it crouches from 16, lands on 31
      // and settles by 35, well after the head is back.
      jump(p, at, {.height = b.leap, .crouch = 4, .air = 11});
    } else {
      p.body(framed(from, to,
                    [=](double f) {
                      double up = bump(f, from - 0.5, at + 3);
                      return Offset{0, -b.bounce * up, 1, 1, -4 * up};
                    }),
             from, to);
    }
    for (const char* leg : {"leg_fr", "leg_fl"}) {
      turnBy(p, leg, from, to, [=](double f) { return -18 * bump(f, from - 0.5, at + 4); });
    }
    showVoice(p, v, at, at + 3);
    burst(p, v, numbered("woof", i), at, at + 4);
  }
  // Three barks give seven swishes. Taking back() relies on checkFrames() having refused an empty
  // list.
  swish(p, 2, barks.back() + 6, 24, int(barks.size()) * 2 + 1);
}

void meow(Performer& p, const std::vector<int>& meows, const Voice& v, const Meow& m) {
  checkFrames("meow", meows);
  for (std::size_t i = 0; i < meows.size(); ++i) {
    const int at = meows[i], from = std::max(2, at - 4), to = at + 12;
    p.body(framed(from, to,
                  [=](double f) {
                    double up = held(f, from - 0.5, at, at + 6, to);
                    // The body narrows by a third of what it gains in height: a stretch of 0.06
                    // makes it 1.06 tall and 0.98 wide.
                    return Offset{0, 0, 1 - m.stretch / 3 * up, 1 + m.stretch * up, 0};
                  }),
           from, to);
    // The head starts down on at + 4, two frames before the body begins to shrink back.
    turnBy(p, v.part, from, to,
           [=](double f) { return -m.tilt * held(f, from - 0.5, at, at + 4, to); });
    showVoice(p, v, at, at + 6);
    burst(p, v, numbered("mew", i), at, at + 5);
  }
  swish(p, 2, meows.back() + 12, 24, 2);
}

void squeak(Performer& p, const std::vector<int>& squeaks, const Voice& v, const Squeak& s) {
  checkFrames("squeak", squeaks);
  for (std::size_t i = 0; i < squeaks.size(); ++i) {
    const int at = squeaks[i], from = std::max(2, at - 5), to = at + 14;
    p.body(
        framed(from, to,
               [=](double f) { return turn(-s.rear * held(f, from - 0.5, at - 1, at + 6, to)); }),
        from, to, s.hind);
    turnBy(p, v.part, from, to, [=](double f) {
      // The wobble is 0 on the squeak's own frame, so the shake sets in without a jump on top of
      // the raised head.
      return -10 * held(f, from - 0.5, at, at + 5, to) + 5 * wobble(f, at, at + 8, 2);
    });
    showVoice(p, v, at, at + 5);
    burst(p, v, numbered("squeak", i), at, at + 5);
  }
  swish(p, 2, squeaks.back() + 14, 14, 2);
}

void laugh(Performer& p, const std::vector<int>& beats, const Voice& v, const Laugh& l) {
  checkFrames("laugh", beats);
  const int first = beats.front(), last = beats.back();
  const int from = std::max(2, first - 6), to = last + 10;
  // Hands to the belly and leaning back for the whole laugh.
  auto holding = [=](double f) { return held(f, from - 0.5, first - 1, last + 4, to); };
  turnBy(p, "arm_l", from, to, [=](double f) { return -l.hands * holding(f); });
  turnBy(p, "arm_r", from, to, [=](double f) { return l.hands * holding(f); });
  p.body(framed(from, to, [=](double f) { return turn(-l.lean * holding(f)); }), from, to, l.waist);
  for (std::size_t i = 0; i < beats.size(); ++i) {
    const int at = beats[i], b0 = std::max(2, at - 1);
    p.body(framed(b0, at + 6,
                  [=](double f) {
                    // Measured from at - 1 even when the stroke's start was moved up to frame 2,
                    // so an early beat keeps its curve and only loses its beginning.
                    double k = bump(f, at - 1, at + 6);
                    return Offset{0, -6 * k, 1 + l.bounce * 0.6 * k, 1 - l.bounce * k, 0};
                  }),
           b0, at + 6);
    burst(p, v, numbered("ho", i) + "l", at, at + 4, true);
    burst(p, v, numbered("ho", i) + "r", at, at + 4);
  }
  turnBy(p, v.part, from, to, [=](double f) {
    // Rocks once every 7 frames. The sine is 0 on the first beat, so switching it on there makes
    // no jump, and the envelope lets it die away.
    return 4 * std::sin(2 * M_PI * (f - first) / 7) * (f > first ? 1 : 0) * holding(f);
  });
  showVoice(p, v, first, last + 6);
}

void sing(Performer& p, const std::vector<int>& chirps, const Voice& v) {
  checkFrames("sing", chirps);
  for (std::size_t i = 0; i < chirps.size(); ++i) {
    const int at = chirps[i];
    showVoice(p, v, at, at + 3);
    const double drift = i % 2 ? -0.6 : 1;
    p.propOn(i % 2 ? kNoteBlue : kNoteRed, numbered("note", i), v.part, v.mouth, at, at + 18,
             [=](double u) {
               Placement pl;
               // The sway is 0 at both ends, so a note finishes 30 right and 60 above the mouth;
               // odd ones sway the other way, and less.
               pl.x = 30 * u + 8 * drift * std::sin(2 * M_PI * u);
               pl.y = -60 * u;
               pl.rotation = 14 * std::sin(2 * M_PI * u) * drift;
               // Fades in over the first fifth and out over the last quarter, and the lower of the
               // two counts.
               pl.alpha = std::min(1.0, std::min(5 * u, 4 * (1 - u)));
               pl.scaleX = pl.scaleY = v.size * (0.6 + 0.5 * std::min(1.0, 4 * u));
               return pl;
             });
  }
}

void toss(Performer& p, int at, const Voice& v, const Toss& t) {
  checkFrames("toss", {at});
  const int from = std::max(2, at - 8), to = at + 16;
  turnBy(p, v.part, from, to, [=](double f) {
    // For a toss on 20 the head is down by 16 and back by 19, while the upward pulse already
    // starts on 17, so the two blend. It peaks on 20 with the jingle, and the wobble follows from
    // 22.
    return t.lower * held(f, from - 0.5, at - 4, at - 3, at - 1) -
           t.toss * pulse(f, at - 3, at, at + 12) + 6 * wobble(f, at + 2, to, 2);
  });
  burst(p, v, "jingle", at, at + 5);
  swish(p, from, to, 18, 3);
}

}  // namespace hh::kit
