// Two characters who share one place, on a fresh showing of their scene: while one plays, the
// other and its tap area are out of reach (scene 1: Santa while the iceman slips; scene 7: the
// girl while the boy throws, the boy while the girl throws), and when its animation ends the
// other comes back. Its sound plays once, the other's not at all.
#include <gtest/gtest.h>

#include "tests/songs/jingle_bells/jingle_rig.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 24;

struct Swap {
  int scene;
  const char* tapped;  // the tap area
  const char* plays;   // the clip it plays
  const char* sound;
  bool playsHidden;       // the clip it plays is hidden before and after
  const char* aside;      // the other's tap area, out of reach while it plays
  const char* asideClip;  // the other's clip, hidden while it plays ("": stays)
  const char* asideSound;
};

const Swap kSwaps[] = {
    {1, "jingleSc1IcemanTrance", "jingleSc1Iceman", "jingleSc1SnowmanS", true,
     "jingleSc1SantaTrance", "jingleSc1Santa", "jingleSc8SantaSound"},
    {7, "jingleSc7BoyCover", "jingleSc7BoyThrow", "jingleSc7BoyThrow", false, "jingleSc7GirlCover",
     "", "jingleSc7GirlThrow"},
    {7, "jingleSc7GirlCover", "jingleSc7GirlThrow", "jingleSc7GirlThrow", true, "jingleSc7BoyCover",
     "jingleSc7BoyThrow", "jingleSc7BoyThrow"},
};

class JingleSwaps : public ::testing::TestWithParam<Swap> {};

TEST_P(JingleSwaps, WhileOnePlaysTheOtherIsOutOfReach) {
  const Swap& s = GetParam();
  JingleRig rig;
  rig.startSong();
  rig.freshScene(s.scene);
  ClipPtr plays = rig.clipIn(s.plays);
  ClipPtr aside = *s.asideClip ? rig.clipIn(s.asideClip) : nullptr;
  ASSERT_TRUE(plays);
  EXPECT_EQ(plays->visible, !s.playsHidden);
  EXPECT_TRUE(!aside || aside->visible);
  EXPECT_TRUE(rig.tappable(s.aside));

  const int from = static_cast<int>(rig.trace().events.size());
  ASSERT_TRUE(rig.tapHotspot(s.tapped));
  EXPECT_TRUE(plays->visible);
  EXPECT_TRUE(plays->isPlaying());
  EXPECT_TRUE(!aside || !aside->visible);
  rig.shell().run(plays->totalFrames() * kFrame / 2);
  ASSERT_TRUE(plays->isPlaying());
  EXPECT_FALSE(rig.tappable(s.aside));
  EXPECT_TRUE(rig.tappable(s.tapped));

  ASSERT_TRUE(rig.runUntil([&] { return restsAt(plays, 1); }, 5));
  EXPECT_EQ(plays->visible, !s.playsHidden);
  EXPECT_TRUE(!aside || aside->visible);
  EXPECT_TRUE(rig.tappable(s.aside));
  EXPECT_EQ(soundsOf(rig.trace(), s.sound, from), 1);
  EXPECT_EQ(soundsOf(rig.trace(), s.asideSound, from), 0);
}

INSTANTIATE_TEST_SUITE_P(Places, JingleSwaps, ::testing::ValuesIn(kSwaps),
                         [](const auto& info) { return std::string(info.param.tapped); });

}  // namespace
}  // namespace hh::test
