// The special behaviours of the scenes, each on a fresh showing of its scene, as a child meets
// them: the sleigh ride of scene 1, the arriving santa sleigh of scene 2, the two sleighs of scene
// 3 that pause and resume together, the pond of scene 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/songs/jingle_bells/jingle_rig.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 24;

// ---- Scene 1 ----

// The sleigh starts just out of sight on the left at y = 10, drives 10 right and 4 down every
// display frame, stands still while its horse jumps (a second tap on the horse changes
// nothing), and wraps back once it is a whole width past the right edge.
TEST(JingleHill, TheSleighDrivesDownHaltsForTheHorseAndWraps) {
  JingleRig rig;
  rig.startSong();
  rig.freshScene(1);
  ClipPtr sleigh = rig.clipIn("jingleSc1Sleigh");
  ClipPtr horse = rig.clipIn("jingleSc1Sleigh.jingleSc1horse");
  ASSERT_TRUE(sleigh && horse);
  const double w = sleigh->width(), W = 1280;
  EXPECT_DOUBLE_EQ(sleigh->x, -w);
  EXPECT_DOUBLE_EQ(sleigh->y, 10);
  rig.shell().run(kFrame);
  EXPECT_DOUBLE_EQ(sleigh->x, -w + 10);
  EXPECT_DOUBLE_EQ(sleigh->y, 14);

  // Tapped once the whole horse is in view.
  ASSERT_TRUE(rig.runUntil(
      [&] {
        return horse->boundsIn(nullptr).x > 0 && rig.tappable("jingleSc1Sleigh.jingleSc1horse");
      },
      20));
  ASSERT_TRUE(rig.tapHotspot("jingleSc1Sleigh.jingleSc1horse"));
  EXPECT_FALSE(rig.player()->chkHorse);
  const double x = sleigh->x, y = sleigh->y;
  rig.shell().run(2 * kFrame);
  ASSERT_TRUE(horse->isPlaying());
  const int frame = horse->currentFrame();
  ASSERT_TRUE(rig.tapHotspot("jingleSc1Sleigh.jingleSc1horse"));
  rig.shell().run(kFrame);
  EXPECT_EQ(horse->currentFrame(), frame + 1) << "a second tap changed the jump";
  EXPECT_EQ(sleigh->x, x);
  EXPECT_EQ(sleigh->y, y);
  ASSERT_TRUE(rig.runUntil([&] { return restsAt(horse, 1); }, 5));
  EXPECT_TRUE(rig.player()->chkHorse);
  rig.shell().run(kFrame);
  EXPECT_DOUBLE_EQ(sleigh->x, x + 10);

  // Short of a whole width past the edge it drives on; past it, it wraps to the left edge at
  // the top. (Its width changes a little as the horse walks, so the test keeps clear of it.)
  sleigh->x = W + sleigh->width() - 40;
  const double before = sleigh->x;
  rig.shell().run(kFrame);
  EXPECT_DOUBLE_EQ(sleigh->x, before + 10);
  sleigh->x = W + sleigh->width() + 20;
  rig.shell().run(kFrame);
  EXPECT_DOUBLE_EQ(sleigh->x, -sleigh->width());
  EXPECT_DOUBLE_EQ(sleigh->y, 10);
}

// ---- Scene 2 ----

// Santa's sleigh drives in by itself and gives way at its frame 35 to the standing sleigh; a
// tap on Santa before that changes nothing; after it the standing sleigh vanishes for the
// ride, Santa laughs at frame 37, and the standing sleigh is back when he has come round to 35.
TEST(JingleSquare, SantasSleighIgnoresTapsUntilItHasArrived) {
  JingleRig rig;
  rig.startSong();
  rig.freshScene(2);
  ClipPtr ride = rig.clipIn("jingleSc2Sleigh"), standing = rig.clipIn("jingleSc2Sleigh1");
  ASSERT_TRUE(ride && standing);
  EXPECT_FALSE(standing->visible);
  rig.shell().run(10 * kFrame);
  ASSERT_TRUE(ride->isPlaying());
  ASSERT_LT(ride->currentFrame(), 35);
  const int from = static_cast<int>(rig.trace().events.size());
  const int frame = ride->currentFrame();
  ASSERT_TRUE(rig.tapHotspot("jingleSc2SantaCover"));
  rig.shell().run(kFrame);
  EXPECT_EQ(ride->currentFrame(), frame + 1);
  EXPECT_FALSE(standing->visible);

  ASSERT_TRUE(rig.runUntil([&] { return restsAt(ride, 35); }, 5));
  EXPECT_FALSE(ride->visible);
  EXPECT_TRUE(standing->visible);
  EXPECT_EQ(soundsOf(rig.trace(), "jingleSc2SantaSound", from), 0);

  const double tapped = rig.loop().now();
  ASSERT_TRUE(rig.tapHotspot("jingleSc2SantaCover"));
  EXPECT_FALSE(standing->visible);
  EXPECT_TRUE(ride->visible);
  EXPECT_TRUE(ride->isPlaying());
  rig.shell().run(kFrame);
  ASSERT_TRUE(rig.runUntil([&] { return restsAt(ride, 35); }, 10));
  EXPECT_TRUE(standing->visible);
  EXPECT_FALSE(ride->visible);
  std::vector<Json> laughs = rig.trace().all("sound", {{"asset", "jingleSc2SantaSound"}}, from);
  ASSERT_EQ(laughs.size(), 1u);
  EXPECT_NEAR(double(laughs[0]["t"]) - tapped, 2 * kFrame, kFrame + 1e-6);
}

// ---- Scene 3 ----

struct RoadRig {
  JingleRig rig;
  ClipPtr running, falling;
  RoadRig() {
    rig.startSong();
    rig.freshScene(3);
    running = rig.clipIn("jingleSc3Sleigh1");
    falling = rig.clipIn("jingleSc3Sleigh2");
  }
  // Both sleighs move, or neither, over a few frames.
  bool moving() {
    const double a = running->x, b = falling->x;
    rig.shell().run(3 * kFrame);
    const bool one = running->x != a, two = falling->x != b;
    EXPECT_EQ(one, two) << "the sleighs are out of step";
    return one && two;
  }
};

// The laughing boy pauses both sleighs until his animation ends; the girl's hat throw during
// that pause lets them move on when her throw ends, while he still laughs.
TEST(JingleRoad, TheBoyPausesBothSleighsAndTheGirlsThrowResumesThem) {
  RoadRig r;
  JingleRig& rig = r.rig;
  ASSERT_TRUE(r.running && r.falling);
  EXPECT_TRUE(r.moving());
  ASSERT_TRUE(rig.runUntil([&] { return rig.tappable("jingleSc3Sleigh1.jingleSc3BoyLaugh"); }, 12));
  ClipPtr boy = rig.clipIn("jingleSc3Sleigh1.jingleSc3BoyLaugh");
  ClipPtr girl = rig.clipIn("jingleSc3Sleigh1.jingleSc3GirlThrowHat");
  // The girl throws first, and the boy starts laughing so that her throw ends during his laugh.
  ASSERT_TRUE(rig.tapHotspot("jingleSc3Sleigh1.jingleSc3GirlThrowHat"));
  EXPECT_TRUE(r.moving());  // her throw pauses nothing
  const int laughLeft = std::min(boy->totalFrames(), girl->totalFrames()) / 2;
  ASSERT_TRUE(
      rig.runUntil([&] { return girl->currentFrame() >= girl->totalFrames() - laughLeft; }, 5));
  ASSERT_TRUE(rig.tapHotspot("jingleSc3Sleigh1.jingleSc3BoyLaugh"));
  EXPECT_TRUE(r.running->isPlaying());  // the whole sleigh rocks
  EXPECT_FALSE(r.moving());
  ASSERT_TRUE(rig.runUntil([&] { return restsAt(girl, 1); }, 5));
  ASSERT_TRUE(boy->isPlaying()) << "the boy laughs longer than the girl throws";
  EXPECT_TRUE(r.moving());
  ASSERT_TRUE(rig.runUntil([&] { return restsAt(boy, 1); }, 5));
  EXPECT_TRUE(restsAt(r.running, 1));
  EXPECT_TRUE(r.moving());
}

// Tapping the running horse pauses both tweens and shows the falling sleigh from its frame 3;
// at its end the running sleigh comes back where its own tween paused, and both move on.
TEST(JingleRoad, TheHorseFallsAndTheSleighsGoOnTogether) {
  RoadRig r;
  JingleRig& rig = r.rig;
  ASSERT_TRUE(r.running && r.falling);
  ASSERT_TRUE(rig.runUntil([&] { return rig.tappable("jingleSc3Sleigh1.jingleSc3HorseRun"); }, 12));
  ASSERT_TRUE(rig.tapHotspot("jingleSc3Sleigh1.jingleSc3HorseRun"));
  const double x = r.running->x;
  EXPECT_FALSE(r.running->visible);
  EXPECT_TRUE(r.falling->visible);
  EXPECT_EQ(r.falling->currentFrame(), 3);
  EXPECT_TRUE(r.falling->isPlaying());
  EXPECT_FALSE(r.moving());
  ASSERT_TRUE(rig.runUntil([&] { return restsAt(r.falling, 1); }, 5));
  EXPECT_FALSE(r.falling->visible);
  EXPECT_TRUE(r.running->visible);
  EXPECT_NEAR(r.running->x, x, 1e-9);
  EXPECT_TRUE(r.moving());
}

// Each sleigh crosses every ten seconds, starting again from its start value.
TEST(JingleRoad, TheSleighsCrossAgainAndAgain) {
  RoadRig r;
  JingleBellsClass* p = r.rig.player();
  const double start = p->jingleSc3Tween2->begin();
  EXPECT_DOUBLE_EQ(r.running->x, start);
  r.rig.shell().run(10 - 2 * kFrame);
  EXPECT_LT(r.running->x, 0);
  r.rig.shell().run(4 * kFrame);
  EXPECT_GT(r.running->x, 1000);
  EXPECT_TRUE(p->jingleSc3Tween1->isPlaying());
  EXPECT_TRUE(p->jingleSc3Tween2->isPlaying());
}

// ---- Scene 4 ----

// The skater goes to and fro, turning only at the ends of his track; his fall pauses him and he
// goes on from the same point.
TEST(JinglePond, TheSkaterTurnsAtTheEndsAndFallsWithoutLosingHisPlace) {
  JingleRig rig;
  rig.startSong();
  rig.freshScene(4);
  JingleBellsClass* p = rig.player();
  ClipPtr skater = rig.clipIn("jingleSc4Boy");
  DisplayPtr line = rig.scene()->child("jingleSc4Line");
  ASSERT_TRUE(skater && line);
  const double from = line->x, to = -1280 / 2.0 + skater->width();
  EXPECT_DOUBLE_EQ(p->myTween1->begin(), from);
  EXPECT_DOUBLE_EQ(p->myTween1->finish(), to);
  const double facing = skater->scaleX;

  rig.shell().run(3);
  ASSERT_TRUE(rig.runUntil([&] { return rig.tappable("jingleSc4Boy"); }, 5));
  ASSERT_TRUE(rig.tapHotspot("jingleSc4Boy"));
  const double x = skater->x;
  EXPECT_FALSE(p->myTween1->isPlaying());
  rig.shell().run(skater->totalFrames() * kFrame / 2);
  EXPECT_EQ(skater->x, x);
  EXPECT_EQ(skater->scaleX, facing);
  ASSERT_TRUE(rig.runUntil([&] { return restsAt(skater, 1); }, 5));
  EXPECT_TRUE(p->myTween1->isPlaying());
  rig.shell().run(kFrame);
  EXPECT_NE(skater->x, x);
  EXPECT_NEAR(skater->x, x, 20);

  // At the far end he turns and skates back to where he set off.
  ASSERT_TRUE(rig.runUntil([&] { return skater->scaleX != facing; }, 13));
  EXPECT_NEAR(skater->x, to, 1e-9);
  EXPECT_DOUBLE_EQ(skater->scaleX, -facing);
  rig.shell().run(6);
  EXPECT_GT(skater->x, to);
  EXPECT_DOUBLE_EQ(skater->scaleX, -facing);
  ASSERT_TRUE(rig.runUntil([&] { return skater->scaleX == facing; }, 7));
  EXPECT_NEAR(skater->x, from, 1e-9);
}

// The teddies circle loops through their markers in order, round and round.
TEST(JinglePond, TheTeddiesCircleThroughTheirMarkers) {
  JingleRig rig;
  rig.startSong();
  rig.freshScene(4);
  const struct {
    const char* teddy;
    std::vector<const char*> markers;
  } loops[] = {{"jingleSc4Teddy1", {"line1", "line2", "line3", "line4"}},
               {"jingleSc4Teddy2", {"lineT1", "lineT2", "lineT3", "lineT4"}}};
  for (const auto& l : loops) {
    SCOPED_TRACE(l.teddy);
    DisplayPtr teddy = rig.scene()->child(l.teddy);
    ASSERT_TRUE(teddy);
    std::vector<DisplayPtr> markers;
    for (const char* m : l.markers) markers.push_back(rig.scene()->child(m));
    // One round: where the teddy comes nearest each marker, and when.
    std::vector<double> nearest(markers.size(), std::numeric_limits<double>::max());
    std::vector<double> when(markers.size(), 0);
    const double t0 = rig.loop().now();
    while (rig.loop().now() - t0 < 8) {
      rig.shell().run(kFrame / 4);
      for (std::size_t i = 0; i < markers.size(); ++i) {
        const double d = std::hypot(teddy->x - markers[i]->x, teddy->y - markers[i]->y);
        if (d < nearest[i]) {
          nearest[i] = d;
          when[i] = rig.loop().now();
        }
      }
    }
    for (std::size_t i = 0; i < markers.size(); ++i) {
      EXPECT_LT(nearest[i], 6) << l.markers[i];
      // The loop begins and ends on the first marker: the others come in order between.
      if (i > 1) {
        EXPECT_GT(when[i], when[i - 1]) << l.markers[i];
      }
    }
    const double x = teddy->x;
    rig.shell().run(1);
    EXPECT_NE(teddy->x, x) << "the loop did not start again";
  }
}

}  // namespace
}  // namespace hh::test
