// Every hotspot that a tap simply plays, in every scene, tapped once at rest on a fresh showing
// of its scene (through its tap area where it has one): it plays, sounds its pair's asset at
// each of its trigger frames, a second tap while it plays adds nothing, and it comes back to
// rest on frame 1.
#include <gtest/gtest.h>

#include <map>

#include "tests/songs/jingle_bells/jingle_rig.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 24;

// The rows whose tap plays the hotspot and whose last frame rests it.
std::vector<const HotspotRow*> plainHotspots(const SceneDef& def) {
  std::vector<const HotspotRow*> out;
  for (const HotspotRow& row : def.hotspots) {
    if (!row.tap && !row.end && row.attachAtSetUp) out.push_back(&row);
  }
  return out;
}

class JingleHotspots : public ::testing::TestWithParam<int> {};

TEST_P(JingleHotspots, ATapPlaysItOnceWithItsSoundAndItComesBackToRest) {
  const int n = GetParam();
  JingleRig rig;
  rig.startSong();
  ASSERT_NE(rig.player(), nullptr);
  const std::vector<const HotspotRow*> rows = plainHotspots(rig.player()->runner.scenes[n - 1]);
  ASSERT_FALSE(rows.empty());
  for (const HotspotRow* row : rows) {
    SCOPED_TRACE(row->name);
    rig.freshScene(n);
    // What plays by itself at the scene's start (the cat, the arriving sleighs) has come to
    // rest first.
    rig.shell().run(2);
    Hotspot* h = rig.scene()->hotspot(row->name);
    ASSERT_NE(h, nullptr);
    ClipPtr clip = h->clip.lock();
    ASSERT_NE(clip, nullptr);
    const std::string tapped = row->tapTarget.empty() ? row->name : row->tapTarget;
    DisplayPtr target = rig.scene()->child(tapped);
    ASSERT_NE(target, nullptr);
    // The riders of the sleighs are tapped once they are in view.
    ASSERT_TRUE(rig.runUntil([&] { return rig.tapPoint(*target).has_value(); }, 20))
        << "never tappable on the display";
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());

    const int from = static_cast<int>(rig.trace().events.size());
    const double tappedAt = rig.loop().now();
    ASSERT_TRUE(rig.tapHotspot(tapped));
    EXPECT_TRUE(clip->isPlaying());
    const int last = clip->totalFrames();
    rig.shell().run(last * kFrame / 2);
    if (rig.tapPoint(*target)) rig.tapHotspot(tapped);  // while it plays: nothing more
    ASSERT_TRUE(rig.runUntil([&] { return clip->currentFrame() == 1 && !clip->isPlaying(); },
                             last * kFrame + 2))
        << "did not come back to rest";
    std::vector<Json> sounds = rig.trace().all("sound", {{"asset", row->sound}}, from);
    ASSERT_EQ(sounds.size(), row->triggers.size()) << row->sound;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
      const double at = double(sounds[i]["t"]) - tappedAt;
      EXPECT_NEAR(at, (row->triggers[i] - 1) * kFrame, kFrame + 1e-6)
          << "trigger " << row->triggers[i];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, JingleHotspots, ::testing::Range(1, 9),
                         [](const auto& info) { return "scene" + std::to_string(info.param); });

}  // namespace
}  // namespace hh::test
