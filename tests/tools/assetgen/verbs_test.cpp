// The verb library: each verb acts on exactly the frames it is given (the frame the sound
// starts on), a performer rests on its idle clip before and after its act, and frames a clip
// cannot play are refused. Run on the library's own characters.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/timeline.h"
#include "tests/tools/assetgen/clip_probe.h"
#include "tests/tools/assetgen/generated.h"
#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/performer.h"
#include "tools/assetgen/kit/verb_pictures.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"

namespace hh::kit {
namespace {

using test::framesShowing;
using test::shown;

// A part that is not on the frame gives NAN. Every comparison with NAN is false, so a check on a
// missing part fails, where a default of 0 could pass for a part at rest.
double turnOf(const ClipDef& clip, const std::string& part, int frame) {
  auto s = shown(clip, part, frame);
  return s ? s->at.rotation : NAN;
}

// As with turnOf, a missing part gives NAN. Y grows downwards, so a part that is higher up has the
// smaller value.
double yOf(const ClipDef& clip, const std::string& part, int frame) {
  auto s = shown(clip, part, frame);
  return s ? s->at.y : NAN;
}

Performer actor(const std::string& who) {
  return Performer::of(test::generatedPacks(), who);
}

// The overlay name is left empty, so this voice has no open-mouth picture and serves cases that
// look at the burst lines alone or at a refusal.
Voice voice() {
  return Voice{"head", "", {40, -10}};
}

// A performer rests on its idle clip on frame 1 and on its last frame, acts in between, and is
// one frame longer than its act.
TEST(Performer, RestsOnItsIdleClipBeforeAndAfterItsAct) {
  Performer boy = actor("boy");
  clap(boy, {6, 14});
  ClipDef clip = boy.build().build();
  // The length is derived from the act: the last clap on 14, the frames the arms need to swing
  // back, then one frame of rest.
  EXPECT_EQ(clip.totalFrames, 14 + Clap{}.reach + 1);
  // The two rests are separate instances with their own names, both showing the whole figure's
  // clip. The separate parts, such as the arm, must be absent there or the figure would be drawn
  // twice.
  for (int f : {1, clip.totalFrames}) {
    SCOPED_TRACE(f);
    auto idle = shown(clip, f == 1 ? "idle" : "idle_end", f);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->symbol, "boy");
    EXPECT_FALSE(shown(clip, "arm_l", f));
  }
  for (int f = 2; f < clip.totalFrames; ++f) EXPECT_TRUE(shown(clip, "arm_l", f)) << f;
}

// An overlay rides on its part: on every frame it stands where the part stands.
TEST(Performer, OverlaysRideOnTheirPartAndShowOnlyWhenAsked) {
  Performer dog = actor("dog");
  dog.overlay("verb_flake", "open", "head").show("open", 5, 7);
  // Head and body move at the same time, so the overlay has to follow the sum of both motions and
  // not just the head's own.
  dog.move("head", motion::swing(20, 2), 2, 12);
  dog.body(motion::bounce(10, 1), 2, 12);
  ClipDef clip = dog.build().build();
  // Only visible frames are counted here, 5 to 7. The overlay is placed on the other frames too,
  // but hidden, which lets the loop below compare it with the head on all of 2 to 12.
  EXPECT_EQ(framesShowing(clip, "open"), (std::vector<int>{5, 6, 7}));
  for (int f = 2; f <= 12; ++f) {
    auto head = shown(clip, "head", f), open = shown(clip, "open", f);
    ASSERT_TRUE(head && open);
    EXPECT_NEAR(open->at.x, head->at.x, 0.1) << f;
    EXPECT_NEAR(open->at.y, head->at.y, 0.1) << f;
    EXPECT_NEAR(open->at.rotation, head->at.rotation, 0.1) << f;
  }
}

// A figure wearing a hat carries it on its head at rest (its idle clip dressed, the hat keyed
// as the head is, just above it) and on every frame it acts; a part it lacks is refused.
TEST(Performer, WearsItsThingsAtRestAndOnEveryFrameItActs) {
  // Wearing a hat registers a new idle clip, "hen_hat", in the movie it is given, so the test
  // builds a movie of its own and only reads from the shared packs.
  PackBuilder library;
  PackBuilder& movie = library.movie("test_movie", "test_root");
  const SymbolDef* hen = test::generatedPacks().find("hen");
  ASSERT_NE(hen, nullptr);
  // Copies the pictures the hen's clip uses. One picture may serve several spans and a second
  // registration would throw, hence the has() test. Origin::joint accepts art lying anywhere
  // around its pivot.
  for (const LayerDef& layer : hen->clip.layers)
    for (const SpanDef& span : layer.spans)
      if (!movie.has(span.symbol))
        movie.shape(span.symbol, test::generatedPacks().find(span.symbol)->shapeData,
                    Origin::joint);
  movie.clip("hen", hen->clip, Origin::feet);

  Performer p = Performer::wearing(movie, "hen", {{"verb_flake", "hat", "head"}}, "hen_hat");
  nod(p, 2, 12, 20);
  ClipDef clip = p.build().build();
  // The hat is a part of its own on all but the first and last frame; on those two the dressed
  // idle clip already carries it.
  EXPECT_EQ(framesShowing(clip, "hat").size(), std::size_t(clip.totalFrames - 2));
  for (int f = 2; f < clip.totalFrames; ++f) {
    auto head = shown(clip, "head", f), hat = shown(clip, "hat", f);
    ASSERT_TRUE(head && hat);
    EXPECT_NEAR(hat->at.rotation, head->at.rotation, 0.1) << f;
  }

  const ClipDef& idle = movie.find("hen_hat")->clip;
  ASSERT_EQ(idle.layers.size(), hen->clip.layers.size() + 1);
  // Stops one short of the last layer, because the hat is expected in the layer right after the
  // head's and is read at i + 1.
  for (std::size_t i = 0; i + 1 < idle.layers.size(); ++i) {
    if (idle.layers[i].spans.front().name != "head") continue;
    const SpanDef& hat = idle.layers[i + 1].spans.front();
    EXPECT_EQ(hat.name, "hat");
    EXPECT_EQ(hat.symbol, "verb_flake");
    // The hat needs a key wherever the head has one, or it would drift off the head between keys.
    ASSERT_EQ(hat.keys.size(), idle.layers[i].spans.front().keys.size());
    for (std::size_t k = 0; k < hat.keys.size(); ++k)
      EXPECT_EQ(hat.keys[k].at.y, idle.layers[i].spans.front().keys[k].at.y);
  }
  EXPECT_THROW(dressed(movie, "hen", {{"verb_flake", "hat", "hat_stand"}}), Error);
}

// A loop's last frame runs on into its first as its next frame would; a part faded out is
// hidden.
TEST(Performer, LoopsRunThroughTheirSeamAndFadedPartsHide) {
  Performer wheel = Performer::thing("train_wheel", 16);
  // The spin runs to frame 17 of a 16-frame clip because frame 17 is frame 1 again. Ending it on
  // 16 would show the same turn on the last and the first frame and make the loop stutter.
  wheel.loops().body(motion::spin(1), 1, 17).fade("body", 5, 6, [](double) { return 0; });
  ClipDef clip = wheel.build().build();
  ASSERT_EQ(clip.totalFrames, 16);
  const double step = turnOf(clip, "body", 16) - turnOf(clip, "body", 15);
  // The remainder folds each difference into -180..180, so passing from almost 360 back to 0
  // counts as one small step and not as nearly a full turn.
  EXPECT_NEAR(std::remainder(turnOf(clip, "body", 1) + 360 - turnOf(clip, "body", 16), 360),
              std::remainder(step, 360), 25)
      << "no jump at the seam";
  // Of 16 frames, the two faded ones, 5 and 6, do not count, which leaves 14. The part is still
  // placed on them with its visible flag off, as the next check shows.
  EXPECT_EQ(framesShowing(clip, "body").size(), 14u);
  EXPECT_FALSE(shown(clip, "body", 5)->at.visible);
  EXPECT_THROW(Performer::thing("train_wheel").loops(), Error) << "a loop needs its length";
}

// Each verb's moment falls on the frame it is given; before the act the figure is at rest.
TEST(Verbs, EachActsOnTheFramesItIsGiven) {
  struct Case {
    const char* name;
    std::function<ClipDef()> build;
    std::function<void(const ClipDef&)> check;
  };
  const Case cases[] = {
      {"clap: the arms turn in furthest exactly where the hands meet",
       [] {
         Performer p = actor("boy");
         clap(p, {12, 24, 36, 47}, {.angle = 50});
         return p.build().build();
       },
       [](const ClipDef& c) {
         for (int m : {12, 24, 36, 47}) {
           SCOPED_TRACE(m);
           // Frame 2 is the measure of rest here and in the cases below: on frame 1 a figure shows
           // its idle clip, so its arms and legs cannot be looked up there.
           double rest = turnOf(c, "arm_r", 2);
           // Within the little squash of the body that goes with each clap.
           EXPECT_NEAR(turnOf(c, "arm_r", m) - rest, 50, 1);
           // Smaller turns on both neighbouring frames prove the peak is on the beat itself and
           // not a frame early or late.
           EXPECT_LT(turnOf(c, "arm_r", m - 1), turnOf(c, "arm_r", m));
           EXPECT_LT(turnOf(c, "arm_r", m + 1), turnOf(c, "arm_r", m));
           // The left arm mirrors the right, so the same inward turn has the opposite sign.
           EXPECT_NEAR(turnOf(c, "arm_l", m) - turnOf(c, "arm_l", 2), -50, 1);
         }
       }},
      {"jump: on the ground on its take-off frame, off it on the frames after",
       [] {
         Performer p = actor("girl");
         jump(p, 16, {.height = 80, .air = 10, .arms = 90});
         return p.build().build();
       },
       [](const ClipDef& c) {
         const double ground = yOf(c, "body", 2);
         // A crouch lowers the body, and lower means a larger y, so at take-off the leg may be at
         // its resting height or below it.
         EXPECT_GE(yOf(c, "leg_l", 16), yOf(c, "leg_l", 2)) << "crouched, not yet off";
         // With 10 frames in the air, a take-off on 16 lands on 26, so 17 to 25 are off the ground
         // and the top falls on 21, where the body is checked against the height of 80 with some
         // slack.
         for (int f = 17; f < 26; ++f) EXPECT_LT(yOf(c, "leg_l", f), yOf(c, "leg_l", 2) - 5) << f;
         EXPECT_LT(yOf(c, "body", 21), ground - 70);
         EXPECT_GT(turnOf(c, "arm_l", 21), turnOf(c, "arm_l", 2) + 60) << "the arms fly up";
       }},
      {"hop: each hop leaves the ground after its frame",
       [] {
         Performer p = actor("rabbit");
         hop(p, {5, 20}, {.height = 40});
         return p.build().build();
       },
       [](const ClipDef& c) {
         const double rest = yOf(c, "body", 2);
         for (int t : {5, 20}) {
           // On the take-off frame the body may sink but not rise by more than 1. Four frames
           // later it must be over 25 up, out of a height of 40.
           EXPECT_GT(yOf(c, "body", t), rest - 1) << t;
           EXPECT_LT(yOf(c, "body", t + 4), rest - 25) << t;
         }
       }},
      {"hop with travel: out on the first hop, back on the second, waiting between",
       [] {
         Performer p = actor("rabbit");
         hop(p, {5, 30}, {.height = 30, .air = 8, .travel = 46});
         return p.build().build();
       },
       [](const ClipDef& c) {
         const double home = shown(c, "body", 2)->at.x;
         // The first hop lasts from 5 to 13 and the second starts on 30, so frame 20 lies in the
         // wait between them.
         EXPECT_NEAR(shown(c, "body", 20)->at.x - home, 46, 0.5) << "waiting out there";
         // The last frame belongs to the idle clip, so the final place of the body is read one
         // frame earlier.
         EXPECT_NEAR(shown(c, "body", c.totalFrames - 1)->at.x - home, 0, 0.5) << "back home";
       }},
      {"jump at its top: highest on the frame given",
       [] {
         Performer p = actor("boy");
         jump(p, 12, {.height = 50, .air = 10, .atTop = true});
         return p.build().build();
       },
       [](const ClipDef& c) {
         // Half of the 10 frames in the air lie on each side of the top, so the flight runs from 7
         // to 17 and each frame from 8 to 16 must be lower than frame 12.
         for (int f = 8; f <= 16; ++f) {
           if (f == 12) continue;
           EXPECT_GT(yOf(c, "body", f), yOf(c, "body", 12)) << f;
         }
       }},
      {"drum: the arms come down in turn, each hitting on its beat",
       [] {
         Performer p = actor("teddy");
         // Beats go to the arms in turn: left on 8, right on 16, left again on 24. Rest is
         // therefore read on 13 for the left arm and on 21 for the right, clear of their own
         // strokes.
         drum(p, {8, 16, 24}, {.angle = 40, .lift = 3});
         return p.build().build();
       },
       [](const ClipDef& c) {
         // At rest between their own beats.
         const double l = turnOf(c, "arm_l", 13), r = turnOf(c, "arm_r", 21);
         // An arm is lifted to one side of its rest and strikes a little past it on the other:
         // above +30, then -12 for the left arm. The right arm does the same with the signs
         // reversed.
         EXPECT_GT(turnOf(c, "arm_l", 5) - l, 30) << "lifted before its beat";
         EXPECT_NEAR(turnOf(c, "arm_l", 8) - l, -12, 0.5) << "down on it";
         EXPECT_LT(turnOf(c, "arm_r", 13) - r, -30);
         EXPECT_NEAR(turnOf(c, "arm_r", 16) - r, 12, 0.5);
         EXPECT_NEAR(turnOf(c, "arm_r", 8), r, 0.01) << "one arm at a time";
       }},
      {"tumble: down on the frame given, up again after",
       [] {
         Performer p = actor("snowman");
         tumble(p, 10, {.angle = 80});
         return p.build().build();
       },
       [](const ClipDef& c) {
         const double rest = turnOf(c, "body", 2);
         // The fall starts before the given frame so that the full 80 degrees are reached on it,
         // as the smaller turn two frames earlier confirms.
         EXPECT_NEAR(turnOf(c, "body", 10) - rest, 80, 0.5);
         EXPECT_LT(turnOf(c, "body", 8) - rest, 80);
         EXPECT_NEAR(turnOf(c, "body", c.totalFrames - 1) - rest, 0, 0.5);
       }},
      {"wave: the arm stays down before the wave and goes up in it",
       [] {
         Performer p = actor("santa");
         p.move("head", motion::still(), 2, 8);
         wave(p, 9);
         return p.build().build();
       },
       [](const ClipDef& c) {
         const double rest = turnOf(c, "arm_r", 2);
         // The given frame is the last one at rest. The raise follows it as a negative turn, more
         // than 90 degrees from rest by frame 29.
         EXPECT_NEAR(turnOf(c, "arm_r", 9), rest, 0.1);
         EXPECT_LT(turnOf(c, "arm_r", 9 + 20), rest - 90);
       }},
      {"bark: the mouth is open from each bark on, and lines burst from it",
       [] {
         Performer p = actor("dog");
         bark(p, {12, 30}, Voice{"head", "verb_flake", {54, -8}});
         return p.build().build();
       },
       [](const ClipDef& c) {
         // Each bark keeps the mouth open for four frames, 12 to 15 and 30 to 33. The overlay goes
         // by its symbol's name, and the bursts are numbered from 1, one for each bark.
         EXPECT_EQ(framesShowing(c, "verb_flake"),
                   (std::vector<int>{12, 13, 14, 15, 30, 31, 32, 33}));
         EXPECT_EQ(framesShowing(c, "woof1").front(), 12);
         EXPECT_EQ(framesShowing(c, "woof2").front(), 30);
         EXPECT_LT(turnOf(c, "head", 12), turnOf(c, "head", 2) - 10) << "the head is thrown up";
       }},
      {"meow and squeak: the lines burst on the frame given",
       [] {
         Performer cat = actor("cat");
         meow(cat, {6}, voice());
         Performer rat = actor("rat");
         squeak(rat, {11}, voice());
         ClipDef both = cat.build().build();
         ClipDef r = rat.build().build();
         // Joins both clips' layers so that one check can read them. That works because the names
         // looked up differ; the length stays that of the first clip, so the check must not rely
         // on it.
         both.layers.insert(both.layers.end(), r.layers.begin(), r.layers.end());
         return both;
       },
       [](const ClipDef& c) {
         EXPECT_EQ(framesShowing(c, "mew1").front(), 6);
         EXPECT_EQ(framesShowing(c, "squeak1").front(), 11);
       }},
      {"houseLight: the windows are lit from the frame given to the last one asked",
       [] {
         Performer p = Performer::thing("house_dark");
         houseLight(p, 2, 34);
         return p.build().build();
       },
       [](const ClipDef& c) {
         // A thing shows its body on frame 1 already, unlike a figure, which shows its idle clip
         // there. Lighting swaps the symbol of that same body, so no second house is laid over the
         // first.
         EXPECT_EQ(shown(c, "body", 1)->symbol, "house_dark");
         for (int f : {2, 20, 34}) EXPECT_EQ(shown(c, "body", f)->symbol, "house_lit") << f;
         EXPECT_EQ(shown(c, "body", 35)->symbol, "house_dark");
         EXPECT_EQ(c.totalFrames, 35);
       }},
      {"shakeWithSnow and cloud: no snow before the frame given, snow from then on",
       [] {
         Performer p = Performer::thing("tree_body");
         // Six points give six snow parts, snow1 to snow6, which the check goes through by name.
         shakeWithSnow(p, 10, {.from = snowPoints({-90, -250, 180, 230}, 6)});
         Performer c = Performer::of(test::generatedPacks(), "cloud");
         cloud(c, 4);
         ClipDef both = p.build().build();
         ClipDef cl = c.build().build();
         both.layers.insert(both.layers.end(), cl.layers.begin(), cl.layers.end());
         return both;
       },
       [](const ClipDef& c) {
         for (int i = 1; i <= 6; ++i) {
           auto frames = framesShowing(c, "snow" + std::to_string(i));
           ASSERT_FALSE(frames.empty());
           // Later clumps may start after the shake begins, but none before it; only snow1 is tied
           // to the exact frame below.
           EXPECT_GE(frames.front(), 10);
         }
         EXPECT_EQ(framesShowing(c, "snow1").front(), 10);
         // The cloud is given frame 4 and its first flake shows one frame later.
         EXPECT_EQ(framesShowing(c, "flake1").front(), 5);
         EXPECT_NEAR(turnOf(c, "body", 9), 0, 1e-9) << "still before the shake";
       }},
      {"sparkle: one sparkle after another from the frame given",
       [] {
         Performer p = Performer::thing("tree_body");
         sparkle(p, 8, {{0, -100}, {30, -60}, {-30, -60}}, {.life = 10, .stagger = 2});
         return p.build().build();
       },
       [](const ClipDef& c) {
         EXPECT_EQ(framesShowing(c, "sparkle1").front(), 8);
         EXPECT_EQ(framesShowing(c, "sparkle2").front(), 10);
         // Starts are 2 frames apart: 8, 10 and 12. With a life of 10, the third is last seen on
         // 12 + 10 = 22.
         EXPECT_EQ(framesShowing(c, "sparkle3").back(), 22);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(c.build());
  }
}

// A verb cannot act on frame 1 (the rest the player shows) nor go back in time, and no stroke
// may reach past a clip's given length.
TEST(Verbs, RefuseFramesAClipCannotPlay) {
  // The cases are callables because the throw has to happen inside EXPECT_THROW, not while the
  // table is being built.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"on frame 1",
       [] {
         Performer p = actor("boy");
         clap(p, {1, 10});
       }},
      {"backwards",
       [] {
         Performer p = actor("boy");
         clap(p, {20, 10});
       }},
      {"twice on one frame",
       [] {
         Performer p = actor("dog");
         // Frames must strictly increase, so an equal pair is refused just like a step backwards.
         bark(p, {8, 8}, voice());
       }},
      {"no frames",
       [] {
         Performer p = actor("rabbit");
         hop(p, {});
       }},
      {"lit after it goes dark",
       [] {
         Performer p = Performer::thing("house_dark");
         houseLight(p, 10, 5);
       }},
      {"past a given length",
       [] {
         // A performer made with a length is held to it, whereas one from actor() grows with its
         // act. A jump from 16 needs frames beyond 20 and is refused.
         Performer p(partsOf(test::generatedPacks(), "boy"), 20);
         jump(p, 16);
       }},
  };
  for (const auto& [what, act] : cases) {
    SCOPED_TRACE(what);
    EXPECT_THROW(act(), Error);
  }
}

// The tips of a tree's crown lie inside it, down both sides, and none twice.
TEST(Verbs, SnowPointsLieOnTheCrownsSides) {
  // The crown spans x from -100 to 100, so 0 is its middle. The count below puts a point on the
  // middle line on the right, which is how 7 points split into 3 and 4.
  const Rect crown{-100, -300, 200, 260};
  std::vector<Point> pts = snowPoints(crown, 7);
  ASSERT_EQ(pts.size(), 7u);
  int left = 0, right = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    EXPECT_GE(pts[i].x, crown.x);
    EXPECT_LE(pts[i].x, crown.x + crown.w);
    EXPECT_GE(pts[i].y, crown.y);
    EXPECT_LE(pts[i].y, crown.y + crown.h);
    (pts[i].x < 0 ? left : right) += 1;
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(pts[i].x == pts[j].x && pts[i].y == pts[j].y);
  }
  EXPECT_EQ(left, 3);
  EXPECT_EQ(right, 4) << "the odd one out sits on top, in the middle";
}

// Every voice of the library's figures names a part the figure has and an overlay the library
// holds, and its mouth lies on that part's picture.
TEST(Voices, EachSpeaksFromItsFiguresMouth) {
  const PackBuilder& pb = test::generatedPacks();
  for (const char* who :
       {"dog", "cat", "rat", "santa", "reindeer", "robin", "bluebird", "boy", "girl", "cow",
        "goose", "fox", "horse", "hen", "swan", "teddy", "snowman"}) {
    SCOPED_TRACE(who);
    const Voice v = content::voiceOf(who);
    // Stays empty when the figure has no part of that name, so the assertion after the loop can
    // report it.
    std::optional<Part> part;
    for (const Part& p : partsOf(pb, who)) {
      if (p.name == v.part) {
        part = p;
      }
    }
    ASSERT_TRUE(part) << "no part " << v.part;
    // An empty overlay name is allowed and means a voice without an open-mouth picture; a name
    // that is given must exist in the library.
    EXPECT_TRUE(v.open.empty() || pb.has(v.open)) << v.open;
    const SymbolDef* shape = pb.find(part->symbol);
    ASSERT_TRUE(shape && shape->kind == SymbolDef::Kind::shape);
    // The mouth is stated in the part's own coordinates, so it is compared with the picture's
    // bounds directly, without the part's placement in the figure.
    Rect b = shape->shapeData.bounds;
    const double margin = 16;
    EXPECT_GE(v.mouth.x, b.x - margin);
    EXPECT_LE(v.mouth.x, b.x + b.w + margin);
    EXPECT_GE(v.mouth.y, b.y - margin);
    EXPECT_LE(v.mouth.y, b.y + b.h + margin);
  }
  // A figure without a voice is an error and does not get a default one.
  EXPECT_THROW(content::voiceOf("lamp"), Error);
}

}  // namespace
}  // namespace hh::kit
