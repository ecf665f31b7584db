#include <gtest/gtest.h>

#include "platform/display/clip.h"
#include "platform/display/timeline.h"
#include "playback/scene.h"
#include "playback/scene_runner.h"
#include "playback/sound_bank.h"
#include "songs/merry_christmas/merry_switches.h"
#include "tests/playback/playback_rig.h"

namespace hh {
namespace {

struct Case {
  const char* what;
  bool lamp;  // else the fire
  bool flagBefore;
  int frameAfter;  // where the tap sends it, playing
  bool flagAfter;
};

const Case kCases[] = {
    {"burning fire goes out", false, true, 1, false},
    {"dark fire lights up", false, false, 50, true},
    {"dark lamp switches on", true, false, 1, true},
    {"lit lamp switches off", true, true, 11, false},
};

TEST(MerrySwitches, ATapSwitchesByTheFlag) {
  test::PlaybackRig rig;
  SoundBank sounds(rig.mixer);
  SceneRunner runner(rig.ctx, rig.metrics, sounds, [] { return 0.0; });
  Scene scene(runner, SceneDef{}, 5);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    auto timeline = std::make_shared<Timeline>();
    timeline->totalFrames = 80;
    auto clip = std::make_shared<Clip>(timeline);
    clip->gotoAndStop(30);
    HotspotRow row;
    row.name = c.lamp ? "merrych_lamp_sc5" : "merrych_fire_sc5";
    Hotspot h;
    h.row = &row;
    h.clip = clip;
    bool flag = c.flagBefore;
    HotspotHook tap = c.lamp ? lampSwitch(flag) : fireSwitch(flag);
    tap(scene, h);
    EXPECT_EQ(clip->currentFrame(), c.frameAfter);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(flag, c.flagAfter);
    EXPECT_EQ(h.tap, 0u);
  }
}

}  // namespace
}  // namespace hh
