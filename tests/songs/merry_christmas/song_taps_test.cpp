// Every plain hotspot of every scene, tapped once at rest on a fresh showing of its scene:
// it plays, sounds its asset at each of its trigger frames, a second tap while it plays adds
// nothing, and it comes back to rest on frame 1.
#include <gtest/gtest.h>

#include <map>

#include "tests/songs/merry_christmas/merry_rig.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 24;

// The hotspots a tap simply plays: their rows (one hotspot may sound through two pairs).
std::map<std::string, std::vector<const HotspotRow*>> plainHotspots(const SceneDef& def) {
  std::map<std::string, std::vector<const HotspotRow*>> out;
  for (const HotspotRow& row : def.hotspots) {
    if (row.tap || (row.end && row.attachAtSetUp)) continue;
    out[row.name].push_back(&row);
  }
  for (auto it = out.begin(); it != out.end();) {
    bool tapped = false;
    for (const HotspotRow* r : it->second) tapped = tapped || r->attachAtSetUp;
    it = tapped ? std::next(it) : out.erase(it);
  }
  return out;
}

class MerryHotspots : public ::testing::TestWithParam<int> {};

TEST_P(MerryHotspots, ATapPlaysItOnceWithItsSoundsAndItComesBackToRest) {
  const int n = GetParam();
  MerryRig rig;
  rig.startSong();
  Merry_Christmas* player = rig.player();
  ASSERT_NE(player, nullptr);
  auto hotspots = plainHotspots(player->runner.scenes[n - 1]);
  ASSERT_FALSE(hotspots.empty());
  for (const auto& [name, rows] : hotspots) {
    SCOPED_TRACE(name);
    rig.freshScene(n);
    Hotspot* h = rig.scene()->hotspot(name);
    ASSERT_NE(h, nullptr);
    ClipPtr clip = h->clip.lock();
    ASSERT_NE(clip, nullptr);
    if (!clip->visible) continue;  // left hidden by its scene (a house the village lacks)
    // Moving hotspots (the parade, the sleigh, the train) are tapped once they are in view.
    ASSERT_TRUE(rig.runUntil([&] { return rig.tapPoint(*clip).has_value(); }, 15))
        << "never tappable on the display";
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());

    const int from = static_cast<int>(rig.trace().events.size());
    const double tappedAt = rig.loop().now();
    ASSERT_TRUE(rig.tapHotspot(name));
    EXPECT_TRUE(clip->isPlaying());
    const int last = clip->totalFrames();
    rig.shell().run(last * kFrame / 2);
    if (rig.tapPoint(*clip)) rig.tapHotspot(name);  // while it plays: nothing more
    ASSERT_TRUE(rig.runUntil([&] { return clip->currentFrame() == 1 && !clip->isPlaying(); },
                             last * kFrame + 2))
        << "did not come back to rest";
    for (const HotspotRow* row : rows) {
      SCOPED_TRACE(row->sound);
      std::vector<Json> sounds = rig.trace().all("sound", {{"asset", row->sound}}, from);
      ASSERT_EQ(sounds.size(), row->triggers.size());
      for (std::size_t i = 0; i < sounds.size(); ++i) {
        double at = double(sounds[i]["t"]) - tappedAt;
        EXPECT_NEAR(at, (row->triggers[i] - 1) * kFrame, kFrame + 1e-6)
            << "trigger " << row->triggers[i];
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, MerryHotspots, ::testing::Range(1, 9),
                         [](const auto& info) { return "scene" + std::to_string(info.param); });

}  // namespace
}  // namespace hh::test
