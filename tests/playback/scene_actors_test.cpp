// What moves in a scene belongs to the showing that starts it: tweens pause and resume by
// group, and the hand-over, a recap or leaving ends every tween and mover without letting a
// handler run, and takes away what the scene put on the display root.
#include <gtest/gtest.h>

#include <limits>

#include "playback/scene_runner.h"
#include "playback/stock_hooks.h"
#include "tests/playback/playback_rig.h"

namespace hh::test {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct ActorRig : MovieRig {
  ActorRig() : bank(mixer), runner(ctx, metrics, bank, [this] { return position; }) {
    runner.movie = movie;
    SceneDef a;
    a.clip = "sceneA";
    a.frame = 1;
    a.handOver = 8;
    a.start = [this](Scene& s) { start(s); };
    SceneDef b;
    b.clip = "sceneB";
    b.frame = 2;
    runner.scenes = {a, b};
  }

  // Two tweens in a group moving the bell and the drum, a mover moving the marker, and a
  // sticker placed on the display root.
  void start(Scene& s) {
    bell = s.actors().tween(s.child("bell"), Prop::x, 0, 500, 5, "pair");
    drum = s.actors().tween(s.child("drum"), Prop::x, 0, 500, 5, "pair");
    for (const TweenPtr& t : {bell, drum}) {
      t->onComplete = [this] { ++completions; };
      t->onUpdate = [this](double) { ++updates; };
      t->start();
    }
    s.actors().mover([this, &s] {
      ++moves;
      s.child("dot")->x += 1;
    });
    sticker = std::make_shared<Clip>();
    s.actors().place(sticker, *root);
  }

  double position = kNone;
  SoundBank bank;
  SceneRunner runner;
  TweenPtr bell, drum;
  DisplayPtr sticker;
  int completions = 0, updates = 0, moves = 0;
};

// As a scene file's tap pauses them and an end of animation resumes them.
TEST(SceneActors, AGroupPausesAndResumesTogether) {
  ActorRig rig;
  rig.runner.setUp(1);
  rig.run(1);
  const HookRegistry hooks = stockHooks();
  HookRef pause{"pauseTweens", {{"group", "pair"}}, "test"};
  HookRef resume{"resumeTweens", {{"group", "pair"}}, "test"};
  Hotspot none;
  hooks.makeHotspot(pause, SceneData{})(*rig.runner.current(), none);
  const double bellAt = rig.bell->value(), drumAt = rig.drum->value();
  rig.run(1);
  EXPECT_EQ(rig.bell->value(), bellAt);
  EXPECT_EQ(rig.drum->value(), drumAt);
  hooks.makeHotspot(resume, SceneData{})(*rig.runner.current(), none);
  rig.run(1);
  EXPECT_GT(rig.bell->value(), bellAt);
  EXPECT_GT(rig.drum->value(), drumAt);
}

class SceneActorsEnd : public ::testing::TestWithParam<const char*> {};

// Each way a showing ends: its hand-over, a recap of another scene, the player leaving it.
TEST_P(SceneActorsEnd, NothingOfTheSceneMovesOnOrCallsBack) {
  ActorRig rig;
  const std::size_t listeners = rig.loop.frameListenerCount();
  rig.runner.setUp(1);
  rig.run(1);
  ASSERT_GT(rig.moves, 0);
  ASSERT_TRUE(rig.root->contains(rig.sticker.get()));
  const std::string how = GetParam();
  if (how == "hand-over") {
    rig.position = 8;
    rig.frames(2);
    ASSERT_EQ(rig.runner.current()->number, 2);
  } else if (how == "recap") {
    rig.runner.recap(2);
  } else {
    rig.runner.leave();
  }
  const int moves = rig.moves, updates = rig.updates;
  const double bellAt = rig.bell->value();
  rig.run(6);  // past the tweens' end
  EXPECT_EQ(rig.moves, moves);
  EXPECT_EQ(rig.updates, updates);
  EXPECT_EQ(rig.completions, 0);
  EXPECT_EQ(rig.bell->value(), bellAt);
  EXPECT_FALSE(rig.bell->isPlaying());
  EXPECT_FALSE(rig.root->contains(rig.sticker.get()));
  EXPECT_EQ(rig.loop.tweens().runningCount(), 0u);
  // The next scene's watcher alone, or none.
  EXPECT_LE(rig.loop.frameListenerCount(), listeners + (how == "hand-over" ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Ways, SceneActorsEnd, ::testing::Values("hand-over", "recap", "leave"),
                         [](const auto& info) {
                           std::string s = info.param;
                           return s == "hand-over" ? std::string("handOver") : s;
                         });

TEST(SceneActors, AShowingThatHasEndedStartsNothingMore) {
  ActorRig rig;
  rig.runner.setUp(1);
  Scene* s = rig.runner.current();
  auto keep = s->shared_from_this();
  rig.runner.leave();
  TweenPtr late = s->actors().tween(s->child("bell"), Prop::x, 0, 100, 1);
  late->start();
  EXPECT_EQ(s->actors().mover([] {}), 0u);
  rig.run(2);
  EXPECT_EQ(rig.loop.tweens().runningCount(), 0u);
}

}  // namespace
}  // namespace hh::test
