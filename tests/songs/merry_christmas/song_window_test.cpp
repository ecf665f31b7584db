// The end windows on the song's own course: a scene's listed sounds are silenced inside its
// window, even those that animations still finishing trigger there, and its listed taps are
// dead; the rest go on.
#include <gtest/gtest.h>

#include <set>

#include "tests/songs/merry_christmas/merry_rig.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 24;

class MerryWindows : public ::testing::TestWithParam<int> {};

TEST_P(MerryWindows, ListedSoundsAreSilencedAndListedTapsAreDead) {
  const int n = GetParam();
  MerryRig rig;
  rig.startSong();
  ASSERT_NE(rig.player(), nullptr);
  const SceneDef slot = rig.player()->runner.scenes[n - 1];
  ASSERT_TRUE(slot.window);
  // A second before the window every plain hotspot is set going, so that some of their
  // trigger frames fall inside it.
  ASSERT_TRUE(rig.runToPosition(slot.window->a - 2));
  rig.shell().run(kFrame);
  Scene* scene = rig.scene();
  ASSERT_EQ(scene->number, n);
  std::set<std::string> listed;
  for (Hotspot& h : scene->hotspots) {
    const HotspotRow& row = *h.row;
    if (row.stopInWindow && row.hasSound()) listed.insert(row.sound);
    if (row.tap || !row.attachAtSetUp) continue;
    rig.tapHotspot(row.name);
  }
  ASSERT_TRUE(rig.runToPosition(slot.window->a));
  const int windowFrom = static_cast<int>(rig.trace().events.size());
  const double opened = rig.loop().now();
  rig.shell().run(kFrame);
  // Inside the window: each listed tap is detached, the others stay.
  for (Hotspot& h : scene->hotspots) {
    if (!h.row->attachAtSetUp) continue;
    EXPECT_EQ(h.tap == 0, h.row->detachInWindow) << h.row->name;
  }
  const double closes = slot.window->b / 2 + 0.5;
  ASSERT_TRUE(rig.runUntil([&] { return rig.loop().now() >= closes - 2 * kFrame; }, 5));
  // Every listed sound started in the window was stopped within the same display frame.
  for (const Json& s : rig.trace().all("sound", {}, windowFrom)) {
    if (!listed.contains(s["asset"])) continue;
    int stop = rig.trace().find("stop", {{"ch", s["ch"]}}, windowFrom);
    ASSERT_GE(stop, 0) << s["asset"] << " sounded on in the window";
    EXPECT_EQ(rig.trace().events[stop]["t"], s["t"]);
  }
  // And a listed hotspot at rest does not take a tap there.
  for (Hotspot& h : scene->hotspots) {
    ClipPtr c = h.clip.lock();
    if (!h.row->detachInWindow || !c || c->isPlaying() || h.row->tap) continue;
    rig.tapHotspot(h.row->name);
    EXPECT_FALSE(c->isPlaying()) << h.row->name;
  }
  EXPECT_GT(rig.loop().now(), opened);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MerryWindows, ::testing::Range(1, 9),
                         [](const auto& info) { return "scene" + std::to_string(info.param); });

}  // namespace
}  // namespace hh::test
