// The special behaviours of scenes 6 to 8, each on a fresh showing of its scene: the balloon's
// colours and the saucer's lights that step on one stop per tap, the fox on its ladder and Santa's
// sleigh that waits to be sent off.
#include <gtest/gtest.h>

#include "tests/songs/jingle_bells/jingle_rig.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 24;

struct Stepper {
  int scene;
  const char* clip;    // what steps
  const char* tapped;  // what takes the tap
  const char* sound;
  std::vector<int> stops;  // from frame 1, one per tap, round to frame 1
};

class JingleSteppers : public ::testing::TestWithParam<Stepper> {};

// Each tap plays the sound and runs the clip on to its next stop; the last tap brings it round
// to its first look.
TEST_P(JingleSteppers, EachTapStepsOnToTheNextStopWithItsSound) {
  const Stepper& s = GetParam();
  JingleRig rig;
  rig.startSong();
  rig.freshScene(s.scene);
  ClipPtr clip = rig.scene()->childAs<Clip>(s.clip);
  ASSERT_TRUE(clip);
  EXPECT_TRUE(restsAt(clip, 1));
  const int from = static_cast<int>(rig.trace().events.size());
  for (std::size_t i = 0; i < s.stops.size(); ++i) {
    SCOPED_TRACE("tap " + std::to_string(i + 1));
    ASSERT_TRUE(rig.runUntil([&] { return rig.tappable(s.tapped); }, 5));
    ASSERT_TRUE(rig.tapHotspot(s.tapped));
    EXPECT_EQ(soundsOf(rig.trace(), s.sound, from), static_cast<int>(i + 1));
    rig.shell().run(kFrame);
    ASSERT_TRUE(rig.runUntil([&] { return !clip->isPlaying(); }, 5));
    EXPECT_EQ(clip->currentFrame(), s.stops[i]);
  }
  rig.shell().run(1);
  EXPECT_TRUE(restsAt(clip, 1));
  EXPECT_EQ(soundsOf(rig.trace(), s.sound, from), static_cast<int>(s.stops.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, JingleSteppers,
    ::testing::Values(Stepper{6,
                              "jingleSc6SantaBallon.jingleSc6SantaBallon2.ballonColor",
                              "jingleSc6SantaBallon",
                              "jingleSc6BalloonSound",
                              {4, 7, 10, 13, 1}},
                      Stepper{7,
                              "jingleSc7SpaceShip.jingleSc7SpaceShip1.jingleSc7Lights",
                              "jingleSc7SpaceShip",
                              "jingleSc7AlienSound",
                              {6, 11, 16, 21, 26, 1}}),
    [](const auto& info) { return std::string(info.param.tapped); });

// The fox climbs on a tap and yips once at frame 2; a tap during the climb changes nothing; at
// the top it stays until tapped again; then it comes down one frame each display frame, yips
// once at frame 20, and a tap on the way down does not speed it up.
TEST(JingleFox, ClimbsUpStaysAndComesDownWithOneYipEachWay) {
  JingleRig rig;
  rig.startSong();
  rig.freshScene(8);
  JingleBellsClass* p = rig.player();
  ClipPtr fox = rig.scene()->childAs<Clip>("jingleSc8Fox");
  ASSERT_TRUE(fox);
  const int top = fox->totalFrames();
  ASSERT_GT(top, 20);
  const int from = static_cast<int>(rig.trace().events.size());
  ASSERT_TRUE(rig.tapHotspot("jingleSc8Fox"));
  rig.shell().run(5 * kFrame);
  const int climbing = fox->currentFrame();
  ASSERT_TRUE(rig.tapHotspot("jingleSc8Fox"));
  rig.shell().run(kFrame);
  EXPECT_EQ(fox->currentFrame(), climbing + 1);
  ASSERT_TRUE(rig.runUntil([&] { return !fox->isPlaying(); }, 5));
  EXPECT_EQ(fox->currentFrame(), top);
  EXPECT_TRUE(p->jingleSc8FoxChk);
  rig.shell().run(2);
  EXPECT_EQ(fox->currentFrame(), top);
  EXPECT_EQ(soundsOf(rig.trace(), "jingleSc8FoxSound", from), 1);

  const int down = static_cast<int>(rig.trace().events.size());
  ASSERT_TRUE(rig.tapHotspot("jingleSc8Fox"));
  rig.shell().run(4 * kFrame);
  EXPECT_EQ(fox->currentFrame(), top - 4);
  EXPECT_FALSE(fox->isPlaying());
  ASSERT_TRUE(rig.tapHotspot("jingleSc8Fox"));
  rig.shell().run(kFrame);
  EXPECT_EQ(fox->currentFrame(), top - 5) << "a second runner";
  ASSERT_TRUE(rig.runUntil([&] { return fox->currentFrame() == 1; }, 5));
  EXPECT_FALSE(p->jingleSc8FoxChk);
  rig.shell().run(1);
  EXPECT_TRUE(restsAt(fox, 1));
  std::vector<Json> yips = rig.trace().all("sound", {{"asset", "jingleSc8FoxSound"}}, down);
  ASSERT_EQ(yips.size(), 1u);
  EXPECT_NEAR(double(yips[0]["t"]) - double(rig.trace().events[down]["t"]), (top - 20) * kFrame,
              kFrame + 1e-6);

  // And up again, as at first.
  const int again = static_cast<int>(rig.trace().events.size());
  ASSERT_TRUE(rig.tapHotspot("jingleSc8Fox"));
  ASSERT_TRUE(rig.runUntil([&] { return !fox->isPlaying(); }, 5));
  EXPECT_EQ(fox->currentFrame(), top);
  EXPECT_EQ(soundsOf(rig.trace(), "jingleSc8FoxSound", again), 1);
}

// Santa's sleigh runs in by itself and waits at frame 27; a tap before then changes nothing;
// a tap there sends it off with both its sounds at frame 28, once each, and it comes round to
// wait at 27 again.
TEST(JingleSantaSleigh, WaitsAtItsStopAndSoundsOncePerRun) {
  JingleRig rig;
  rig.startSong();
  rig.freshScene(8);
  ClipPtr sleigh = rig.scene()->childAs<Clip>("jingleSc8SantaHorse");
  ASSERT_TRUE(sleigh);
  const int from = static_cast<int>(rig.trace().events.size());
  rig.shell().run(5 * kFrame);
  ASSERT_TRUE(sleigh->isPlaying());
  ASSERT_LT(sleigh->currentFrame(), 27);
  const int frame = sleigh->currentFrame();
  ASSERT_TRUE(rig.tapHotspot("jingleSc8SantaHorse"));
  rig.shell().run(kFrame);
  EXPECT_EQ(sleigh->currentFrame(), frame + 1);
  ASSERT_TRUE(rig.runUntil([&] { return restsAt(sleigh, 27); }, 5));
  rig.shell().run(1);
  EXPECT_TRUE(restsAt(sleigh, 27));
  EXPECT_EQ(soundsOf(rig.trace(), "jingleSc8HorseTap", from), 0);

  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const int tapped = static_cast<int>(rig.trace().events.size());
    ASSERT_TRUE(rig.tapHotspot("jingleSc8SantaHorse"));
    rig.shell().run(kFrame);
    ASSERT_TRUE(rig.runUntil([&] { return restsAt(sleigh, 27); }, 10));
    EXPECT_EQ(soundsOf(rig.trace(), "jingleSc8HorseTap", tapped), 1);
    EXPECT_EQ(soundsOf(rig.trace(), "jingleSc8SantaSound", tapped), 1);
  }
}

}  // namespace
}  // namespace hh::test
