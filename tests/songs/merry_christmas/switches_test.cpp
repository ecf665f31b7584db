/*
 * Calls the tap handlers of a fire and a lamp directly on a bare clip, with no song running. Each
 * case sets the runner's flag, taps once, then checks the frame, the playing state and the flipped
 * flag. All cases share one runner, so each sets its flag first.
 */
#include <gtest/gtest.h>

#include "platform/display/clip.h"
#include "platform/display/timeline.h"
#include "playback/scene.h"
#include "playback/scene_runner.h"
#include "tests/songs/merry_christmas/merry_tables.h"

namespace hh {
namespace {

struct Case {
  const char* what;
  bool lamp;  // else the fire
  bool flagBefore;
  int frameAfter;  // where the tap sends it, playing
  bool flagAfter;
};

// Frame 1 serves opposite changes: the fire goes there when put out, the lamp when switched on.
const Case kCases[] = {
    {"burning fire goes out", false, true, 1, false},
    {"dark fire lights up", false, false, 50, true},
    {"dark lamp switches on", true, false, 1, true},
    {"lit lamp switches off", true, true, 11, false},
};

// The tap of scene 5's fire or lamp, as the player binds it from the scene file.
const HotspotRow& switchRow(const test::MerryTables& tables, bool lamp) {
  const std::string name = lamp ? "merrych_lamp_sc5" : "merrych_fire_sc5";
  for (const HotspotRow& row : tables.scenes()[4].hotspots)
    if (row.name == name) return row;
  throw std::runtime_error("no " + name);
}

TEST(MerrySwitches, ATapSwitchesByTheFlag) {
  test::MerryTables tables;
  SceneRunner& runner = tables.player->runner;
  Scene scene(runner, SceneDef{}, 5);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    auto timeline = std::make_shared<Timeline>();
    timeline->totalFrames = 80;
    auto clip = std::make_shared<Clip>(timeline);
    // Stopped on 30, which no case expects, so the jump and the playing must both come from the
    // tap.
    clip->gotoAndStop(30);
    const HotspotRow& row = switchRow(tables, c.lamp);
    Hotspot h;
    h.row = &row;
    h.clip = clip;
    // A reference, so the check after the tap reads what the handler wrote.
    bool& flag = runner.flag(c.lamp ? "chklamp" : "chkfire");
    flag = c.flagBefore;
    ASSERT_TRUE(row.tap);
    row.tap(scene, h);
    EXPECT_EQ(clip->currentFrame(), c.frameAfter);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(flag, c.flagAfter);
    EXPECT_EQ(h.tap, 0u);
  }
}

}  // namespace
}  // namespace hh
