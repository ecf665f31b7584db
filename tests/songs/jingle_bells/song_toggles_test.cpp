// The lights of scenes 1, 3, 4, 6, 7 and 8 on a fresh showing of their scene, tapped four
// times: on at every odd tap, off at every even one, their flag following, the light sound on
// every tap (in scene 7 only when switching on). The homes of scenes 6 and 8 play their
// lighting up and hold its last frame; a tap while the lighting still runs darkens them at
// once.
#include <gtest/gtest.h>

#include "tests/songs/jingle_bells/jingle_rig.h"

namespace hh::test {
namespace {

enum class Kind {
  light,        // frame 2 lit, frame 1 dark, the sound on both
  switchOn,     // the same, the sound only when switching on
  playAndHold,  // the lighting plays and holds its last frame; dark on frame 1
};

struct Light {
  int scene;
  const char* path;
  const char* flag;
  const char* sound;
  Kind kind;
};

const Light kLights[] = {
    {1, "jingleSc1House1", "jinglehouse1Chk", "jingleSc1LightOnOff", Kind::light},
    {1, "jingleSc1House2", "jinglehouse2Chk", "jingleSc1LightOnOff", Kind::light},
    {3, "jingleSc3House1", "jingleSc3House1Chk", "jingleSc3LightOnOff", Kind::light},
    {3, "jingleSc3House2", "jingleSc3House2Chk", "jingleSc3LightOnOff", Kind::light},
    {4, "jingleSc4Home1", "jingleSc4ChkHome1", "jingleSc4LightOnOFF", Kind::light},
    {4, "jingleSc4Home2", "jingleSc4ChkHome2", "jingleSc4LightOnOFF", Kind::light},
    {4, "jingleSc4Home3", "jingleSc4ChkHome3", "jingleSc4LightOnOFF", Kind::light},
    {6, "jingleSc6Home1", "jingleSc6Home1Chk", "jingleSc6LightOnOff", Kind::playAndHold},
    {6, "jingleSc6Home2", "jingleSc6Home2Chk", "jingleSc6LightOnOff", Kind::playAndHold},
    {7, "jingleSc7Home1", "jingleSc7Home1Chk", "jingleSc1LightOnOff", Kind::switchOn},
    {7, "jingleSc7Home2", "jingleSc7Home2Chk", "jingleSc1LightOnOff", Kind::switchOn},
    {7, "jingleSc7Home3", "jingleSc7Home3Chk", "jingleSc1LightOnOff", Kind::switchOn},
    {8, "jingleSc8Home", "jingleSc8HomeChk", "jingleSc8LightOnOff", Kind::playAndHold},
};

class JingleLights : public ::testing::TestWithParam<Light> {};

TEST_P(JingleLights, OnAtOddTapsOffAtEvenOnesWithTheLightSound) {
  const Light& l = GetParam();
  JingleRig rig;
  rig.startSong();
  rig.freshScene(l.scene);
  bool& lit = rig.runner()->flag(l.flag);
  ClipPtr home = rig.scene()->childAs<Clip>(l.path);
  ASSERT_TRUE(home);
  EXPECT_FALSE(lit);
  EXPECT_EQ(home->currentFrame(), 1);
  EXPECT_FALSE(home->isPlaying());

  // Each tap: the light sound at the tap (or none), the flag, the look it leaves.
  auto tap = [&](bool switchingOn) {
    SCOPED_TRACE(switchingOn ? "switching on" : "switching off");
    const int from = static_cast<int>(rig.trace().events.size());
    ASSERT_TRUE(rig.tapHotspot(l.path));
    const bool sounds = switchingOn || l.kind != Kind::switchOn;
    EXPECT_EQ(soundsOf(rig.trace(), l.sound, from), sounds ? 1 : 0);
    EXPECT_EQ(lit, switchingOn);
    if (!switchingOn) {
      EXPECT_EQ(home->currentFrame(), 1);
      EXPECT_FALSE(home->isPlaying());
    } else if (l.kind == Kind::playAndHold) {
      EXPECT_TRUE(home->isPlaying());
    } else {
      EXPECT_EQ(home->currentFrame(), 2);
      EXPECT_FALSE(home->isPlaying());
    }
  };
  tap(true);
  if (l.kind == Kind::playAndHold) {
    // The watcher holds the lit picture at the lighting's last frame.
    ASSERT_TRUE(rig.runUntil([&] { return !home->isPlaying(); }, 5));
    EXPECT_EQ(home->currentFrame(), home->totalFrames());
  }
  rig.shell().run(1);
  EXPECT_TRUE(lit);
  if (l.kind == Kind::playAndHold) {
    EXPECT_EQ(home->currentFrame(), home->totalFrames());
  }
  tap(false);
  rig.shell().run(1);
  tap(true);
  rig.shell().run(3.0 / 24);  // a tap while the lighting still runs darkens it at once
  tap(false);
  rig.shell().run(1);
  EXPECT_EQ(home->currentFrame(), 1);
  EXPECT_FALSE(lit);
}

INSTANTIATE_TEST_SUITE_P(Homes, JingleLights, ::testing::ValuesIn(kLights),
                         [](const auto& info) { return std::string(info.param.path); });

// The home of scene 8 rings its bell as its lighting shows frame 2, on its own pair.
TEST(JingleLights, TheLastSceneHomeRingsItsBellAsItLights) {
  JingleRig rig;
  rig.startSong();
  rig.freshScene(8);
  const int from = static_cast<int>(rig.trace().events.size());
  ASSERT_TRUE(rig.tapHotspot("jingleSc8Home"));
  rig.shell().run(2);
  EXPECT_EQ(soundsOf(rig.trace(), "jingleSc8BellS", from), 1);
  ASSERT_TRUE(rig.tapHotspot("jingleSc8Home"));  // dark again: no bell
  rig.shell().run(1);
  EXPECT_EQ(soundsOf(rig.trace(), "jingleSc8BellS", from), 1);
}

}  // namespace
}  // namespace hh::test
