// A recap: the scene shown afresh on its frame and placed as its recap says, with its recap
// look, and nothing else: no taps, no watcher, no movers; the sound the shared slot held last
// stops, and what the scene before it left moving ends.
#include <gtest/gtest.h>

#include <limits>

#include "playback/scene_runner.h"
#include "tests/playback/playback_rig.h"

namespace hh::test {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

HotspotRow row(std::string name, std::string sound) {
  HotspotRow r;
  r.name = std::move(name);
  r.sound = std::move(sound);
  return r;
}

struct RecapRig : MovieRig {
  RecapRig() : bank(mixer, true), runner(ctx, metrics, bank, [] { return kNone; }) {
    runner.movie = movie;
    SceneDef a;
    a.clip = "sceneA";
    a.frame = 1;
    a.hotspots = {row("bell", "chime")};
    a.hotspots[0].triggers = {2};
    a.start = [this](Scene& s) { s.actors().mover([this] { ++moves; }); };
    a.recapPlace = ScenePlace{Anchor::centre};
    a.recapLook = [](Scene& s) { s.childAs<Clip>("bell")->gotoAndStop(3); };
    SceneDef b;
    b.clip = "sceneB";
    b.frame = 2;
    b.hotspots = {row("dog", "chime")};
    b.hotspots[0].soundAtTap = true;
    runner.scenes = {a, b};
    runner.addSounds();
  }
  SoundBank bank;
  SceneRunner runner;
  int moves = 0;
};

TEST(SceneRecap, ShownAfreshPlacedWithItsLookAndNothingElse) {
  RecapRig rig;
  const std::size_t listeners = rig.loop.frameListenerCount();
  rig.runner.setUp(1);
  ClipPtr first = rig.runner.current()->childAs<Clip>("bell");
  rig.runner.setUp(2);
  rig.tap("dog");  // its sound goes into the one shared slot
  ASSERT_EQ(rig.events("sound").size(), 1u);
  const int moves = rig.moves;

  rig.runner.recap(1);
  Scene* recap = rig.runner.current();
  ASSERT_TRUE(recap && recap->recap());
  EXPECT_EQ(rig.movie->currentFrame(), 1);
  ClipPtr bell = recap->childAs<Clip>("bell");
  ASSERT_TRUE(bell);
  EXPECT_NE(bell.get(), first.get());        // a fresh clip
  EXPECT_EQ(bell->currentFrame(), 3);        // its look
  EXPECT_EQ(recap->clip()->x, 640);          // placed as its recap says
  EXPECT_EQ(rig.events("stop").size(), 1u);  // the shared slot's sound
  EXPECT_EQ(rig.loop.frameListenerCount(), listeners);

  rig.tap("bell");
  rig.frames(10);
  EXPECT_EQ(bell->currentFrame(), 3);  // no tap
  EXPECT_EQ(rig.events("sound").size(), 1u);
  EXPECT_EQ(rig.moves, moves);  // no mover
}

}  // namespace
}  // namespace hh::test
