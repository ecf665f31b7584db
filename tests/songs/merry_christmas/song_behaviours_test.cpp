// The scenes' own behaviours: the parade, the lady, the singing birds, the fire and the lamp,
// the sleigh and the train, each on a fresh showing of its scene or on the song's own course.
#include <gtest/gtest.h>

#include "tests/songs/merry_christmas/merry_rig.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 24;

ClipPtr hotspotClip(MerryRig& rig, const std::string& name) {
  Hotspot* h = rig.scene() ? rig.scene()->hotspot(name) : nullptr;
  return h ? h->clip.lock() : nullptr;
}

bool tapAttached(MerryRig& rig, const std::string& name) {
  Hotspot* h = rig.scene() ? rig.scene()->hotspot(name) : nullptr;
  return h && h->tap != 0;
}

int eventsNow(MerryRig& rig) {
  return static_cast<int>(rig.trace().events.size());
}

TEST(MerryParade, SetsOffInTurnAndStopsWhereItIsAtTheHandOver) {
  MerryRig rig;
  rig.startSong();
  ASSERT_TRUE(rig.runToPosition(45));
  rig.shell().run(kFrame);
  Scene* scene = rig.scene();
  ASSERT_EQ(scene->number, 2);
  const double start = scene->child("screendot1")->x;
  auto x = [&](const char* name) { return scene->child(name)->x; };
  auto w = [&](const char* name) { return scene->child(name)->width(); };
  // Everyone but the yellow boy waits one width before the start marker.
  for (const char* name : {"merrych_reindeer_sc2", "merrych_blueboy_sc2", "merrych_pinkgirl_sc2",
                           "merrych_greenboy_sc2"}) {
    EXPECT_NEAR(x(name), start - w(name), 1e-6) << name;
  }
  // The reindeer sets off once the yellow boy is one and a half widths past the start, the
  // width he had when he set off (his tween runs to one width past the end marker).
  const double end = scene->child("screendot")->x;
  auto setOffWidth = [&](const TweenPtr& t) { return t->finish() - end; };
  ASSERT_TRUE(rig.runUntil([&] { return x("merrych_reindeer_sc2") >= start; }, 10));
  const double yellowWidth = setOffWidth(rig.player()->yellowboytween);
  EXPECT_GE(x("merrych_yellowboy_sc2"), start + 1.5 * yellowWidth);
  EXPECT_LT(x("merrych_yellowboy_sc2"), start + 1.5 * yellowWidth + 40);
  ASSERT_TRUE(rig.runUntil([&] { return x("merrych_blueboy_sc2") >= start; }, 10));
  EXPECT_GE(x("merrych_reindeer_sc2"), start + 1.5 * setOffWidth(rig.player()->reindeertween));
  // The pink girl goes when the yellow boy arrives, the green boy when the reindeer does.
  ASSERT_TRUE(rig.runUntil([&] { return x("merrych_pinkgirl_sc2") >= start; }, 10));
  EXPECT_FALSE(rig.player()->yellowboytween->isPlaying());
  ASSERT_TRUE(rig.runUntil([&] { return x("merrych_greenboy_sc2") >= start; }, 10));
  EXPECT_FALSE(rig.player()->reindeertween->isPlaying());

  // At the hand-over the two still walking stop where they are.
  DisplayPtr pink = scene->child("merrych_pinkgirl_sc2");
  DisplayPtr green = scene->child("merrych_greenboy_sc2");
  ASSERT_TRUE(rig.runToPosition(76));
  rig.shell().run(kFrame);
  ASSERT_EQ(rig.scene()->number, 3);
  double pinkAt = pink->x, greenAt = green->x;
  rig.shell().run(1);
  EXPECT_EQ(pink->x, pinkAt);
  EXPECT_EQ(green->x, greenAt);
  EXPECT_FALSE(rig.player()->pinkgirltween->isPlaying());
  EXPECT_FALSE(rig.player()->greenboytween->isPlaying());
}

TEST(MerryLady, PerformsOncePerShowing) {
  MerryRig rig;
  rig.startSong();
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing == 0 ? "first showing" : "shown again");
    rig.freshScene(3);
    ClipPtr lady = hotspotClip(rig, "merrych_lady_sc3tap");
    ASSERT_TRUE(lady);
    int from = eventsNow(rig);
    ASSERT_TRUE(rig.tapHotspot("merrych_lady_sc3tap"));
    ASSERT_TRUE(rig.runUntil([&] { return !lady->isPlaying(); }, 10));
    EXPECT_EQ(lady->currentFrame(), lady->totalFrames());
    EXPECT_FALSE(tapAttached(rig, "merrych_lady_sc3tap"));
    rig.tapHotspot("merrych_lady_sc3tap");
    rig.shell().run(3);
    EXPECT_EQ(lady->currentFrame(), lady->totalFrames());
    EXPECT_EQ(soundsOf(rig.trace(), "merry_sc3_lady", from), 1);
  }
}

struct Bird {
  int scene;
  const char* hotspot;
};

class MerryBirds : public ::testing::TestWithParam<Bird> {};

// A bird sings on a tap without moving; taps while it sings are ignored; another comes after.
TEST_P(MerryBirds, SingsOnceAtATimeWithoutItsAnimationChanging) {
  MerryRig rig;
  rig.startSong();
  rig.freshScene(GetParam().scene);
  ClipPtr bird = hotspotClip(rig, GetParam().hotspot);
  ASSERT_TRUE(bird);
  EXPECT_TRUE(bird->isPlaying());  // it animates by itself all scene long
  rig.shell().run(bird->totalFrames() * kFrame + 0.5);
  EXPECT_TRUE(bird->isPlaying());
  int from = eventsNow(rig);
  ASSERT_TRUE(rig.tapHotspot(GetParam().hotspot));
  int frame = bird->currentFrame();
  rig.shell().run(0.2);
  EXPECT_TRUE(rig.tapHotspot(GetParam().hotspot));
  EXPECT_NE(bird->currentFrame(), frame);  // played on as before, not restarted by the tap
  EXPECT_EQ(soundsOf(rig.trace(), "merry_sc8_birds", from), 1);
  ASSERT_TRUE(rig.runUntil([&] { return rig.trace().find("done", {}, from) >= 0; }, 5));
  rig.shell().run(kFrame);
  ASSERT_TRUE(rig.tapHotspot(GetParam().hotspot));
  EXPECT_EQ(soundsOf(rig.trace(), "merry_sc8_birds", from), 2);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MerryBirds,
                         ::testing::Values(Bird{4, "merrych_bird1_sc4"},
                                           Bird{8, "merrych_bird1_sc8"},
                                           Bird{8, "merrych_bird2_sc8"}),
                         [](const auto& info) { return std::string(info.param.hotspot); });

TEST(MerryBirds, TheTwoBirdsOfTheLastSceneSingIndependently) {
  MerryRig rig;
  rig.startSong();
  rig.freshScene(8);
  int from = eventsNow(rig);
  ASSERT_TRUE(rig.tapHotspot("merrych_bird1_sc8"));
  ASSERT_TRUE(rig.tapHotspot("merrych_bird2_sc8"));
  ASSERT_TRUE(rig.tapHotspot("merrych_bird1_sc8"));
  EXPECT_EQ(soundsOf(rig.trace(), "merry_sc8_birds", from), 2);
}

TEST(MerryBirds, TheWoodlandBirdsSongIsNotCutByTheEndWindow) {
  MerryRig rig;
  rig.startSong();
  ASSERT_TRUE(rig.runToPosition(128));
  int from = eventsNow(rig);
  ASSERT_TRUE(rig.tapHotspot("merrych_bird1_sc4"));
  int i = rig.trace().find("sound", {{"asset", "merry_sc8_birds"}}, from);
  ASSERT_GE(i, 0);
  Json ch = rig.trace().events[i]["ch"];
  ASSERT_TRUE(rig.runUntil([&] { return rig.trace().find("done", {{"ch", ch}}, from) >= 0; }, 5));
  EXPECT_EQ(rig.trace().find("stop", {{"ch", ch}}, from), -1);
}

TEST(MerryFireside, TheFireGoesOutSilentlyAndLightsWithItsSound) {
  MerryRig rig;
  rig.startSong();
  rig.freshScene(5);
  ClipPtr fire = hotspotClip(rig, "merrych_fire_sc5");
  ASSERT_TRUE(fire);
  rig.shell().run(0.5);
  EXPECT_GE(fire->currentFrame(), 61);  // burning on its loop
  EXPECT_TRUE(fire->isPlaying());

  int from = eventsNow(rig);
  ASSERT_TRUE(rig.tapHotspot("merrych_fire_sc5"));
  rig.shell().run(5 * kFrame);
  EXPECT_LT(fire->currentFrame(), 30);
  EXPECT_FALSE(tapAttached(rig, "merrych_fire_sc5"));
  rig.tapHotspot("merrych_fire_sc5");  // while it goes out: nothing
  ASSERT_TRUE(rig.runUntil([&] { return !fire->isPlaying(); }, 3));
  EXPECT_EQ(fire->currentFrame(), 30);
  EXPECT_TRUE(tapAttached(rig, "merrych_fire_sc5"));
  EXPECT_EQ(soundsOf(rig.trace(), "merry_sc5_fire", from), 0);

  const double lit = rig.loop().now();
  ASSERT_TRUE(rig.tapHotspot("merrych_fire_sc5"));
  std::vector<Json> sounds = rig.trace().all("sound", {{"asset", "merry_sc5_fire"}}, from);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_NEAR(double(sounds[0]["t"]), lit, 1e-3);  // at the tap itself
  EXPECT_FALSE(tapAttached(rig, "merrych_fire_sc5"));
  ASSERT_TRUE(rig.runUntil([&] { return fire->currentFrame() == 65; }, 3));
  rig.shell().run(kFrame);
  EXPECT_TRUE(tapAttached(rig, "merrych_fire_sc5"));
  rig.shell().run(fire->totalFrames() * kFrame);
  EXPECT_GE(fire->currentFrame(), 61);  // burns on in its loop
  EXPECT_TRUE(fire->isPlaying());
}

TEST(MerryFireside, TheLampSwitchesOnAndOffWithAClickEachWay) {
  MerryRig rig;
  rig.startSong();
  rig.freshScene(5);
  ClipPtr lamp = hotspotClip(rig, "merrych_lamp_sc5");
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->currentFrame(), 1);
  int from = eventsNow(rig);
  double tapped = rig.loop().now();
  ASSERT_TRUE(rig.tapHotspot("merrych_lamp_sc5"));
  ASSERT_TRUE(rig.runUntil([&] { return !lamp->isPlaying(); }, 2));
  EXPECT_EQ(lamp->currentFrame(), 8);  // lit
  std::vector<Json> on = rig.trace().all("sound", {{"asset", "merry_sc5_lamp"}}, from);
  ASSERT_EQ(on.size(), 1u);
  EXPECT_NEAR(double(on[0]["t"]) - tapped, kFrame, kFrame + 1e-6);  // its frame 2

  rig.shell().run(0.5);
  from = eventsNow(rig);
  tapped = rig.loop().now();
  ASSERT_TRUE(rig.tapHotspot("merrych_lamp_sc5"));
  EXPECT_EQ(lamp->currentFrame(), 11);
  ASSERT_TRUE(rig.runUntil([&] { return !lamp->isPlaying(); }, 3));
  EXPECT_EQ(lamp->currentFrame(), 1);  // dark again
  std::vector<Json> off = rig.trace().all("sound", {{"asset", "merry_sc5_lamp"}}, from);
  ASSERT_EQ(off.size(), 1u);
  EXPECT_NEAR(double(off[0]["t"]) - tapped, 3 * kFrame, kFrame + 1e-6);  // its frame 14
  EXPECT_TRUE(tapAttached(rig, "merrych_lamp_sc5"));
}

TEST(MerrySleigh, GlidesLeftAndDownAndComesBackToTheStart) {
  MerryRig rig;
  rig.startSong();
  rig.freshScene(6);
  Scene* scene = rig.scene();
  DisplayPtr sleigh = scene->child("merrych_sleigh_sc6");
  DisplayPtr start = scene->child("dotsc6_start");
  const double endX = scene->child("sc6dot_end")->x;
  rig.shell().run(kFrame);
  double x = sleigh->x, y = sleigh->y;
  rig.shell().run(10 * kFrame);
  EXPECT_NEAR(sleigh->x, x - 80, 1e-6);
  EXPECT_NEAR(sleigh->y, y + 10, 1e-6);
  // It starts again once it is a whole width past the end marker.
  double before = sleigh->x;
  ASSERT_TRUE(rig.runUntil(
      [&] {
        if (sleigh->x > before) return true;
        before = sleigh->x;
        return false;
      },
      20));
  EXPECT_LT(before - 8, endX - sleigh->width());
  EXPECT_GE(before, endX - sleigh->width());
  EXPECT_EQ(sleigh->x, start->x);
  EXPECT_EQ(sleigh->y, start->y);
}

TEST(MerrySleigh, TheMoverEndsAtTheHandOver) {
  MerryRig rig;
  rig.startSong();
  ASSERT_TRUE(rig.runToPosition(186));
  DisplayPtr sleigh = rig.scene()->child("merrych_sleigh_sc6");
  ASSERT_TRUE(rig.runToPosition(187));
  rig.shell().run(kFrame);
  double x = sleigh->x;
  rig.shell().run(0.5);
  EXPECT_EQ(sleigh->x, x);
}

TEST(MerryTrain, WaitsAtTheLineLeavesOnATapAndComesBack) {
  MerryRig rig;
  rig.startSong();
  rig.freshScene(7);
  Merry_Christmas* p = rig.player();
  Scene* scene = rig.scene();
  DisplayPtr train = scene->child("merrych_train_sc7");
  const std::string engine = "merrych_train_sc7.enginetap";
  ClipPtr wheel = scene->childAs<Clip>("merrych_train_sc7.sc7wheels1");
  ASSERT_TRUE(train && wheel);
  EXPECT_EQ(p->chcktrain, 1);
  rig.shell().run(2.5);
  int from = eventsNow(rig);
  rig.tapHotspot(engine);  // still coming in: the engine takes no tap yet
  EXPECT_EQ(soundsOf(rig.trace(), "merry_sc7_train", from), 0);
  EXPECT_EQ(p->chcktrain, 1);

  ASSERT_TRUE(rig.runUntil([&] { return p->chcktrain == 2; }, 3));
  EXPECT_NEAR(train->x, scene->child("merrych_line_sc7")->x, 1e-6);
  EXPECT_FALSE(wheel->isPlaying());
  EXPECT_EQ(wheel->currentFrame(), 1);
  rig.shell().run(1);
  EXPECT_EQ(p->chcktrain, 2);  // it waits for the child

  from = eventsNow(rig);
  ASSERT_TRUE(rig.tapHotspot(engine));
  std::vector<Json> sounds = rig.trace().all("sound", {{"asset", "merry_sc7_train"}}, from);
  ASSERT_EQ(sounds.size(), 2u);  // the guarded playback and the slot's, at the same moment
  EXPECT_EQ(sounds[0]["t"], sounds[1]["t"]);
  EXPECT_EQ(p->chcktrain, 3);
  EXPECT_TRUE(wheel->isPlaying());
  rig.shell().run(1);
  rig.tapHotspot(engine);  // leaving: no tap
  EXPECT_EQ(soundsOf(rig.trace(), "merry_sc7_train", from), 2);
  ASSERT_TRUE(rig.runUntil([&] { return p->chcktrain == 1; }, 5));
  EXPECT_NEAR(train->x, scene->child("merrych_dotstart_sc7")->x, 40);  // back at the start
  ASSERT_TRUE(rig.runUntil([&] { return p->chcktrain == 2; }, 6));
  EXPECT_FALSE(p->checktrainsound);  // the guarded playback ended by itself
}

TEST(MerryTrain, TheEndWindowSilencesTheNewerSoundAndTheHandOverStopsTheTrain) {
  MerryRig rig;
  rig.startSong();
  ASSERT_TRUE(rig.runToPosition(207));
  Merry_Christmas* p = rig.player();
  ASSERT_EQ(p->chcktrain, 2);
  int from = eventsNow(rig);
  ASSERT_TRUE(rig.tapHotspot("merrych_train_sc7.enginetap"));
  std::vector<Json> sounds = rig.trace().all("sound", {{"asset", "merry_sc7_train"}}, from);
  ASSERT_EQ(sounds.size(), 2u);
  ASSERT_TRUE(rig.runToPosition(208));
  rig.shell().run(kFrame);
  EXPECT_GE(rig.trace().find("stop", {{"ch", sounds[1]["ch"]}}, from), 0);  // the slot's
  EXPECT_EQ(rig.trace().find("stop", {{"ch", sounds[0]["ch"]}}, from), -1);
  ASSERT_TRUE(rig.runUntil([&] { return !p->checktrainsound; }, 3));  // the guarded one ends

  DisplayPtr train = rig.scene()->child("merrych_train_sc7");
  ASSERT_TRUE(rig.runToPosition(211));
  rig.shell().run(kFrame);
  double x = train->x;
  rig.shell().run(1);
  EXPECT_EQ(train->x, x);  // stopped where it was, on its way out
}

}  // namespace
}  // namespace hh::test
