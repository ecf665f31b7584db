// Scene 6 of Jingle Bells: stars are shining bright over the village green, where four
// reindeer make music (a bell, a dance, a jump up the scale, a saxophone) round a dancing
// snowman, and Santa floats over in his hot-air balloon. Two homes light up and stay lit.
//
// The balloon is three clips deep, as the player addresses it: jingleSc6SantaBallon (the one
// tapped) holds jingleSc6SantaBallon2 (floating, a loop) which holds ballonColor, the
// envelope: five colours, each shown on the stop frame the player holds it at (1, 4, 7, 10,
// 13) and changing with a squeeze on the way to the next.
//
// The scene clip has two frames alike: the player shows its frame 2.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/movies/jingle_bells/children.h"
#include "tools/assetgen/movies/jingle_bells/homes.h"
#include "tools/assetgen/movies/jingle_bells/movie.h"
#include "tools/assetgen/movies/jingle_bells/scene6_art.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace jb6;
namespace motion = kit::motion;

constexpr int kColourFrames = 3;  // frames between one colour's stop and the next
constexpr int kFloat = 72;        // the balloon's float, a loop

// The envelope's colour clip: colour i from frame 3i (its first colour from frame 1), each
// arriving with a stretch; 15 frames, the last running on into frame 1.
kit::ClipBuilder envelopeColours() {
  const int frames = kEnvelopes * kColourFrames;
  Performer p = Performer::thing(envelope(0), frames);
  for (int i = 1; i < kEnvelopes; ++i) {
    p.swap("body", envelope(i), i * kColourFrames, std::min(frames, (i + 1) * kColourFrames - 1));
  }
  p.swap("body", envelope(0), frames, frames);
  for (int i = 1; i <= kEnvelopes; ++i) {
    const int at = std::min(frames, i * kColourFrames);
    p.body(kit::framed(at - 1, at,
                       [=](double f) {
                         const double k =
                             f < at ? -0.08 : 0.1;  // a squeeze, then the new colour stretching
                         return Offset{0, 0, 1 + k, 1 - k, 0};
                       }),
           at - 1, at);
  }
  return p.build();
}

// Santa in his basket under the envelope, floating up and down and swaying, a loop.
void addBalloon(const JingleScene& j) {
  kit::PackBuilder& movie = j.movie;
  movie.clip("hotspot_ballonColor", envelopeColours(), kit::Origin::joint);
  Performer wave = Performer::of(movie, "santa");
  kit::wave(wave, 8, {.lift = -130, .angle = 20, .waves = 4, .beat = 9, .bob = 0, .nod = 6});
  movie.clip("jb_sc6_santa_waving", wave.build(), kit::Origin::feet);
  Performer floating({{"santa", "jb_sc6_santa_waving", local(0, kBasketTop + 44, 0.5)},
                      {"ropes", "jb_sc6_ropes", {}},
                      {"basket", "jb_sc6_basket", {}},
                      {"ballonColor", "hotspot_ballonColor", {}}},
                     kFloat);
  floating.loops().body(motion::breathe(16, 0, 1) + motion::swing(3, 1), 1, kFloat + 1,
                        {0, kBasketTop});
  movie.clip("jb_sc6_floating", floating.build(), kit::Origin::joint);
  kit::ClipBuilder balloon(1);
  balloon.part("jb_sc6_floating", "jingleSc6SantaBallon2");
  movie.clip("jb_sc6_balloon", balloon, kit::Origin::joint);
}

// The snowman dances, waving his stick arms, and laughs "ho ho, ha ha!".
kit::ClipBuilder dancingSnowman(const JingleScene& j, int at) {
  Performer p = Performer::of(j.movie, "snowman");
  const kit::Voice v = content::voiceOf("snowman");
  kit::dance(p, at, at + 40, {.beats = 6, .bounce = 12, .sway = 8, .arms = 40, .armSwing = 30});
  kit::showVoice(p, v, at, at + 30);
  kit::lines(p, v, "ho", at + 1);
  kit::lines(p, v, "ha", at + 14);
  return p.build();
}

// The reindeer with the bell in its mouth tosses its head: ding-ding, ding-ding.
kit::ClipBuilder bellDeer(const JingleScene& j, int at) {
  const Child deer = holding(j.movie, j.src, figure(j.movie, "reindeer", "reindeer"),
                             "jb_sc6_deer_bell", {{"jb_handbell", "bell", "head", "head"}});
  Performer p = deer.performer();
  kit::toss(p, at + 3, deer.voice, {.lower = 12, .toss = 26});
  p.move("bell",
         kit::framed(at, at + 30,
                     [=](double f) { return kit::turn(24 * kit::wobble(f, at, at + 30, 4)); }),
         at, at + 30);
  kit::lines(p, {"head", "", {62, 20}, 30, 1}, "ding", at + 14);
  p.body(motion::bounce(5, 2), at + 10, at + 26);
  return deer.build(p);
}

// The dancing reindeer nods to the beat, then from its trigger dances on its hind legs.
kit::ClipBuilder dancingDeer(const JingleScene& j, int beat) {
  Performer p = Performer::of(j.movie, "reindeer");
  const int end = beat + 36;
  kit::nod(p, 2, beat - 1, 8, 2);
  p.body(motion::bounce(3, 2), 2, beat - 1);
  kit::dance(p, beat, end, {.beats = 4, .bounce = 24, .sway = 9, .nod = 14});
  p.move("leg_fl", motion::swing(28, 3), beat, end);
  p.move("leg_fr", motion::swing(-28, 3), beat, end);
  return p.build();
}

// The reindeer jumps high up the scale, legs flung out, at the top on the run's last note.
kit::ClipBuilder jumpingDeer(const JingleScene& j, int at) {
  Performer p = Performer::of(j.movie, "reindeer");
  kit::jump(p, at + 12,
            {.height = 96, .crouch = 8, .air = 18, .atTop = true, .legs = 0, .tilt = 12});
  for (const char* leg : {"leg_fl", "leg_fr"}) {
    p.move(leg,
           kit::framed(at + 4, at + 22,
                       [=](double f) { return kit::turn(-40 * kit::bump(f, at + 4, at + 22)); }),
           at + 4, at + 22);
  }
  kit::sing(p, {at, at + 4, at + 8, at + 12}, {"head", "", {64, -28}, -60, 1});
  return p.build();
}

// The reindeer plays its saxophone: a riff of five notes, its head bobbing, notes rising.
kit::ClipBuilder saxDeer(const JingleScene& j, int at) {
  const Child deer = holding(j.movie, j.src, figure(j.movie, "reindeer", "reindeer"),
                             "jb_sc6_deer_sax", {{"jb_sax", "sax", "head", "head"}});
  Performer p = deer.performer();
  for (int i = 0; i < 5; ++i) {
    const int n = at + 5 * i;
    p.move("head",
           kit::framed(n, n + 5,
                       [=](double f) { return kit::turn(-8 * kit::bump(f, n - 0.5, n + 5)); }),
           n, n + 5);
  }
  kit::sing(p, {at + 1, at + 7, at + 13, at + 19}, {"head", "", {76, 38}, -40, 1.1});
  p.body(motion::swing(4, 2), at, at + 30, {0, -60});
  return deer.build(p);
}

}  // namespace

void addJingleSc6(const JingleScene& j) {
  kit::PackBuilder& movie = j.movie;
  const SceneTriggers& t = j.triggers;
  const SceneSpace s{Registration::topLeft};
  addPictures(movie, j.src.palette);
  addBalloon(j);

  kit::ClipBuilder scene(2);
  scene.part("jb_sc6_back", "back");
  scene.part("moon", "moon", s.place(1150, 100, 0.72));
  scene.part("jb_sc6_balloon", "jingleSc6SantaBallon", s.place(430, 300, 0.92));
  hotspot(movie, scene, "jingleSc6Home1", lightingUp(4, 40), s.place(150, 600, 0.8));
  hotspot(movie, scene, "jingleSc6Home2", lightingUp(4, 40), s.place(1136, 600, 0.76));

  hotspot(movie, scene, "jingleSc6Reindeer1", bellDeer(j, t.first("jingleSc6Reindeer1")),
          s.place(300, kGreen, 0.88));
  hotspot(movie, scene, "jingleSc6Reindeer2", dancingDeer(j, t.first("jingleSc6Reindeer2")),
          s.place(478, kGreen + 6, 0.88));
  hotspot(movie, scene, "jingleSc6Iceman", dancingSnowman(j, t.first("jingleSc6Iceman")),
          s.place(650, kGreen, 0.94));
  hotspot(movie, scene, "jingleSc6Reindeer3", jumpingDeer(j, t.first("jingleSc6Reindeer3")),
          s.place(830, kGreen + 6, 0.88, true));
  hotspot(movie, scene, "jingleSc6Reindeer4", saxDeer(j, t.first("jingleSc6Reindeer4")),
          s.place(1010, kGreen, 0.88, true));
  arrowHint(scene, s, "jingleSc6Arrow", 580, 150, 90);
  movie.clip("jingleSc6", scene, kit::Origin::joint);
}

}  // namespace hh::movies
