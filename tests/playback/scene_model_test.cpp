// The scene machinery on the tiny scene movie: set-up, taps, trigger frames, channel slots,
// the arrow hint, the end window, the hand-over, and the departures the songs choose.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/display/hit_test.h"
#include "playback/scene_file/action_parse.h"
#include "playback/scene_runner.h"
#include "playback/scene_steps.h"
#include "tests/playback/playback_rig.h"

namespace hh::test {
namespace {

// Drives a SceneRunner through three small scenes with taps, frame ticks and a song position set
// by hand, then checks the live clips and the rig's event log. The scene builders supply the rows,
// SceneRig hands them to a runner, and a test changes rows or hooks before it sets a scene up. A
// new position takes effect at a later tick, so a position change is followed by frames. Scenes
// count from 1: scenes[0] is what setUp(1) shows. The NaN below stands for no position, since
// ordered comparisons with it are false.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// A hotspot action as a scene file writes it.
HotspotHook action(const char* json) {
  // Static, so an action that refers to the scene or the hooks can be kept in a row after this
  // call returns. Both stay empty, so the JSON has to manage without named hooks or scene data.
  // Text that does not parse throws, which fails the test.
  static const SceneData scene;
  static const HookRegistry hooks;
  return hotspotAction(scene_json::readAction(nlohmann::json::parse(json), "test"), scene, hooks);
}

// Fields not set here keep the defaults of HotspotRow; the builders and cases below override them
// one at a time.
HotspotRow row(std::string name, std::string sound, std::vector<int> triggers) {
  HotspotRow r;
  r.name = std::move(name);
  r.sound = std::move(sound);
  r.triggers = std::move(triggers);
  return r;
}

// Scene A as Merry Christmas has its scenes: the bell claps at frames 2 and 4 with a sound
// longer than its animation; window 5 to 7, hand-over at 8.
SceneDef sceneA() {
  SceneDef d;
  d.clip = "sceneA";
  d.frame = 1;
  d.arrow = "arrowA";
  d.markers = {"dot"};
  // The bell must stay first: the tap cases change hotspots[0]. The dotted name reaches a clip
  // nested inside another.
  d.hotspots = {row("bell", "chime", {2, 4}), row("drum", "pop", {3}),
                row("group.inner", "pop", {2})};
  d.window = EndWindow{5, 7};
  d.handOver = 8;
  return d;
}

// Scene B as Jingle Bells has its scenes: a tap area plays the santa, the arrow stays, and the
// scene is torn down at 16.
SceneDef sceneB() {
  SceneDef d;
  d.clip = "sceneB";
  d.frame = 2;
  d.arrow = "arrowB";
  d.arrowAtEnd = ArrowAtEnd::hold;
  d.arrowFirst = true;
  d.hotspotsAtSetUp = AtSetUp::hold;
  HotspotRow santa = row("santa", "chime", {2});
  // The santa clip gets no tap listener of its own; a tap on santaCover plays it.
  santa.tapTarget = "santaCover";
  d.hotspots = {santa, row("dog", "pop", {2})};
  // With no end window in this scene, its sounds are left to the tear-down at 16.
  d.handOver = 16;
  d.end = SceneEnd::tearDown;
  return d;
}

// Scene C as Twelve Days has its scenes: sounds made at set-up, started at the tap.
SceneDef sceneC() {
  SceneDef d;
  d.clip = "sceneC";
  d.frame = 3;
  HotspotRow bird = row("bird", "pop", {});
  // With no triggers, the tap is the one thing that starts this row's sound.
  bird.soundAtTap = true;
  HotspotRow bird2 = row("bird2", "chime", {});
  bird2.soundAtTap = true;
  d.hotspots = {bird, bird2};
  d.soundsAtSetUp = true;
  d.sounds = {{"hoot", "pop"}};  // a pair only its hooks play
  return d;
}

struct SceneRig : MovieRig {
  // The runner gets a function that reads the position member afresh, so assigning to it is enough
  // to move the song. The function holds this, so a rig must not be copied or moved.
  explicit SceneRig(bool sharedSlot = false)
      : bank(mixer, sharedSlot), runner(ctx, metrics, bank, [this] { return position; }) {
    runner.movie = movie;
    runner.scenes = {sceneA(), sceneB(), sceneC()};
  }

  // Gives null when no scene is current, as after the last hand-over; a caller asserts on the clip
  // before using it.
  ClipPtr hotspot(const std::string& path) const {
    Scene* s = runner.current();
    return s ? s->childAs<Clip>(path) : nullptr;
  }
  // Which playbacks of an asset were started, by channel, in order.
  std::vector<int> started(const std::string& asset) const {
    std::vector<int> out;
    for (auto& e : events("sound")) {
      if (e["asset"] == asset) out.push_back(e["ch"]);
    }
    return out;
  }
  // Lists stops of all assets, so a test that cares about one asset has to match the channels
  // against started().
  std::vector<int> stopped() const {
    std::vector<int> out;
    for (auto& e : events("stop")) out.push_back(e["ch"]);
    return out;
  }

  double position = kNone;
  // Must stay declared before the runner, which is handed the bank while the rig is being
  // constructed.
  SoundBank bank;
  SceneRunner runner;
};

struct Step {
  enum Op { tap, frames, position } op;
  // A tick count for frames, a song position for position, and unused for tap.
  double value = 0;
};
Step tapBell() {
  return {Step::tap};
}
Step frames(int n) {
  return {Step::frames, double(n)};
}
Step at(double p) {
  return {Step::position, p};
}

TEST(SceneModel, HotspotTapsTriggersAndSlots) {
  struct Case {
    const char* name;
    std::function<void(HotspotRow&)> change;  // of the bell's row
    std::vector<Step> steps;
    int sounds;                // chime playbacks started
    std::vector<int> stopped;  // which of them were stopped, by order of start
    int frame = 1;             // the bell's frame at the end
    bool playing = false;
    // Counts playbacks from 0 in order of start, as stopped does: 3 is the fourth chime. A slot
    // keeps the newest playback, so after two full taps with two chimes each it holds 3, and the
    // window can stop that one but not the earlier three.
    int slotHolds = -1;  // which playback the bell's slot holds at the end (-1: not checked)
  };
  const auto same = [](HotspotRow&) {};
  const Case cases[] = {
      {"a tap on a resting hotspot plays it once through",
       same,
       {tapBell(), frames(20)},
       2,
       {},
       1,
       false,
       1},
      {"a tap while it plays adds nothing",
       same,
       {tapBell(), frames(2), tapBell(), frames(20)},
       2,
       {}},
      {"a tap after it rested plays again; the window stops only the newest",
       same,
       {tapBell(), frames(10), tapBell(), frames(4), at(6), frames(1)},
       4,
       {3},
       1,
       false,
       3},
      {"a tap detached in the end window does nothing",
       same,
       {at(6), frames(1), tapBell(), frames(20)},
       0,
       {}},
      {"a trigger inside the window is stopped in the same pass, once",
       same,
       {tapBell(), frames(1), at(6), frames(20)},
       2,
       {0, 1}},
      {"a trigger on the last frame never fires",
       [](HotspotRow& r) { r.triggers = {6}; },
       {tapBell(), frames(20)},
       0,
       {}},
      {"stopping on the last frame and detaching its tap performs once",
       [](HotspotRow& r) { r.end = action(R"(["stop", "detachTap"])"); },
       {tapBell(), frames(20), tapBell(), frames(20)},
       2,
       {},
       kHotspotFrames},
      {"set playing and sent back to frame 1 playing, it loops by itself",
       [](HotspotRow& r) {
         // No tap here: set-up starts the clip and its last frame sends it back to 1. Ten ticks
         // make two rounds with chimes at frames 2 and 4, so four chimes, and end on frame 1 still
         // playing.
         r.atSetUp = AtSetUp::play;
         r.end = action(R"({"playFrom": 1})");
       },
       {frames(10)},
       4,
       {},
       1,
       true},
      {"a slot the window does not list plays on",
       [](HotspotRow& r) { r.stopInWindow = false; },
       {tapBell(), frames(2), at(6), frames(20)},
       2,
       {}},
      {"a tap the window does not list still plays, its sounds still silenced",
       [](HotspotRow& r) { r.detachInWindow = false; },
       {at(6), frames(1), tapBell(), frames(20)},
       2,
       {0, 1}},
      {"a sound at the tap starts in the tap",
       [](HotspotRow& r) {
         // The triggers are cleared so that the one chime can come from nowhere but the tap, and
         // no tick follows it.
         r.triggers = {};
         r.soundAtTap = true;
       },
       {tapBell()},
       1,
       {},
       1,
       true},
      {"a tap action of its own replaces the play",
       [](HotspotRow& r) {
         // An empty action in place of the play: the bell stays on frame 1 through twenty ticks,
         // yet the sound at the tap still starts.
         r.tap = [](Scene&, Hotspot&) {};
         r.triggers = {};
         r.soundAtTap = true;
       },
       {tapBell(), frames(20)},
       1,
       {}},
      {"attaching an attached tap changes nothing",
       [](HotspotRow& r) {
         // Attaches a tap that set-up has already attached. A second listener would make the
         // single tap start two chimes instead of one.
         r.frameRule = [](Scene& s, Hotspot& h) { s.attachTap(h); };
         r.triggers = {};
         r.soundAtTap = true;
       },
       {frames(2), tapBell(), frames(20)},
       1,
       {}},
      {"a tap left for the player to attach does nothing yet",
       [](HotspotRow& r) { r.attachAtSetUp = false; },
       {tapBell(), frames(20)},
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneRig rig;
    // The row is changed before addSounds and setUp so that both work from the changed row.
    c.change(rig.runner.scenes[0].hotspots[0]);
    rig.runner.addSounds();
    rig.runner.setUp(1);
    for (const Step& s : c.steps) {
      switch (s.op) {
        case Step::tap:
          rig.tap("bell");
          break;
        case Step::frames:
          rig.frames(int(s.value));
          break;
        case Step::position:
          // Nothing ticks here; the next frames step lets the watcher see the new position.
          rig.position = s.value;
          break;
      }
    }
    std::vector<int> chimes = rig.started("chime");
    // Has to be an assertion: the slot check below indexes chimes by playback number, which is in
    // range only if the count is right.
    ASSERT_EQ(int(chimes.size()), c.sounds);
    std::vector<int> stopped;
    for (int ch : rig.stopped()) {
      // Turns a channel id into its order of start and drops stops of other assets. With chimes on
      // channels 4 and 9, a stop of 9 is recorded as 1.
      auto it = std::find(chimes.begin(), chimes.end(), ch);
      if (it != chimes.end()) stopped.push_back(int(it - chimes.begin()));
    }
    EXPECT_EQ(stopped, c.stopped);
    ClipPtr bell = rig.hotspot("bell");
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell->currentFrame(), c.frame);
    EXPECT_EQ(bell->isPlaying(), c.playing);
    if (c.slotHolds >= 0) {
      EXPECT_EQ(rig.bank.slot("bell")->chan->id, chimes[c.slotHolds]);
    }
  }
}

TEST(SceneModel, SetUpMovesFitsAndPlacesTheSceneAndReadiesItsHotspots) {
  struct Case {
    Fit fit;
    Anchor anchor;
    double displayW, displayH;
    // x and y are the clip's origin, not its visible left and top edge, so a centred scene stands
    // at 640, 400.
    Rect expected;  // the scene clip in display pixels
  };
  // The scene is 640 by 400 unscaled. Fit::width scales by 1280 / 640 = 2. Fit::cover takes the
  // larger ratio: at 1280 by 1000 that is 1000 / 400 = 2.5, giving 1600 by 1000; at 1280 by 700
  // the width's 2 beats 1.75, giving 1280 by 800.
  const Case cases[] = {
      {Fit::width, Anchor::asPlaced, 1280, 800, Rect::of(0, 0, 1280, 800)},
      {Fit::width, Anchor::centre, 1280, 800, Rect::of(640, 400, 1280, 800)},
      {Fit::width, Anchor::bottom, 1280, 800, Rect::of(0, 800, 1280, 800)},
      {Fit::cover, Anchor::asPlaced, 1280, 1000, Rect::of(0, 0, 1600, 1000)},
      {Fit::cover, Anchor::asPlaced, 1280, 700, Rect::of(0, 0, 1280, 800)},
      {Fit::none, Anchor::asPlaced, 1280, 800, Rect::of(0, 0, 640, 400)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "display " << c.displayW << "x" << c.displayH);
    SceneRig rig;
    // A runner of its own, because the one in the rig was built with the rig's fixed metrics.
    SceneRunner runner(rig.ctx, DisplayMetrics{c.displayW, c.displayH}, rig.bank,
                       [] { return kNone; });
    runner.movie = rig.movie;
    runner.scenes = {sceneA(), sceneB()};
    runner.scenes[1].fit = c.fit;
    runner.scenes[1].place.anchor = c.anchor;
    std::vector<std::string> order;
    // The dog tells the two hooks apart: its clip runs by itself until set-up puts the hotspots to
    // rest, so it still plays in this hook and stands still in the start hook.
    runner.scenes[1].setUp = [&](Scene& s) {
      order.push_back("flags");
      EXPECT_TRUE(s.childAs<Clip>("dog")->isPlaying());  // before the hotspots are set
    };
    runner.scenes[1].start = [&](Scene& s) {
      order.push_back("movers");
      EXPECT_FALSE(s.childAs<Clip>("dog")->isPlaying());
      EXPECT_EQ(rig.loop.frameListenerCount(), 0u);  // before the watcher
    };
    runner.setUp(2);
    EXPECT_EQ(order, (std::vector<std::string>{"flags", "movers"}));
    EXPECT_EQ(rig.movie->currentFrame(), 2);
    EXPECT_FALSE(rig.movie->isPlaying());
    ClipPtr clip = runner.current()->clip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "sceneB");
    EXPECT_NEAR(clip->x, c.expected.x, 1e-9);
    EXPECT_NEAR(clip->y, c.expected.y, 1e-9);
    EXPECT_NEAR(clip->width(), c.expected.w, 1e-9);
    EXPECT_NEAR(clip->height(), c.expected.h, 1e-9);
    // None during the start hook and one now: the watcher is added as the last of these steps.
    EXPECT_EQ(rig.loop.frameListenerCount(), 1u);
  }

  // Markers hidden, hotspots (nested ones too) resting on frame 1 with their taps, the arrow
  // left playing.
  SceneRig rig;
  rig.runner.setUp(1);
  Scene& s = *rig.runner.current();
  EXPECT_FALSE(s.child("dot")->visible);
  for (const char* name : {"bell", "drum", "group.inner"}) {
    SCOPED_TRACE(name);
    ClipPtr h = s.childAs<Clip>(name);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->currentFrame(), 1);
    EXPECT_FALSE(h->isPlaying());
    EXPECT_TRUE(h->hasTapListeners());
  }
  EXPECT_TRUE(s.childAs<Clip>("arrowA")->isPlaying());
}

TEST(SceneModel, TheArrowHintEndsAtItsLastFrameAsTheSceneSays) {
  struct Case {
    int scene;
    bool visible;  // at its last frame and from then on
    bool playing;
  };
  // Scene 1 hides its arrow but leaves it playing; scene 2 stops it in view.
  const Case cases[] = {{1, false, true}, {2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    SceneRig rig;
    rig.runner.setUp(c.scene);
    ClipPtr arrow = rig.hotspot(c.scene == 1 ? "arrowA" : "arrowB");
    ASSERT_TRUE(arrow);
    // The arrow starts on frame 1, so this many ticks bring it to the frame before its last, where
    // it must still show.
    rig.frames(kArrowFrames - 2);
    EXPECT_TRUE(arrow->visible);
    rig.frames(1);
    ASSERT_EQ(arrow->currentFrame(), kArrowFrames);
    EXPECT_EQ(arrow->visible, c.visible);
    // Runs on for three lengths of the arrow, since a hidden arrow that still plays comes round to
    // its early frames and must not show again there.
    for (int i = 0; i < 3 * kArrowFrames; ++i) {
      rig.frames(1);
      EXPECT_EQ(arrow->visible, c.visible);
    }
    EXPECT_EQ(arrow->isPlaying(), c.playing);
  }
}

TEST(SceneModel, TheHandOverHappensOnceAtItsPositionAndSetsUpTheNextScene) {
  SceneRig rig;
  int moversStopped = 0, nextSetUps = 0, windowPasses = 0;
  rig.runner.scenes[0].leave = [&](Scene&) { ++moversStopped; };
  rig.runner.scenes[0].inWindow = [&](Scene&) { ++windowPasses; };
  rig.runner.scenes[1].setUp = [&](Scene&) { ++nextSetUps; };
  rig.runner.setUp(1);

  // Five ticks at each position: none and 4 lie outside the window of 5 to 7, while 7 still counts
  // as inside, which gives the five passes expected.
  for (double p : {kNone, 4.0, 7.0}) {
    rig.position = p;
    rig.frames(5);
  }
  EXPECT_EQ(windowPasses, 5);
  EXPECT_EQ(nextSetUps, 0);
  rig.position = 8;
  // Far more ticks than needed at an unchanged 8, to show that the hand-over does not repeat.
  // Scene 2 stays, as its own hand-over is at 16.
  rig.frames(30);
  EXPECT_EQ(moversStopped, 1);
  EXPECT_EQ(nextSetUps, 1);
  EXPECT_EQ(rig.runner.current()->number, 2);
  EXPECT_EQ(rig.movie->currentFrame(), 2);
  int toFrame2 = 0;
  for (auto& e : rig.events("frame")) toFrame2 += e["frame"] == 2 ? 1 : 0;
  EXPECT_EQ(toFrame2, 1);
  EXPECT_EQ(rig.loop.frameListenerCount(), 1u);  // scene 2's watcher alone
  EXPECT_FALSE(findVisibleByName(*rig.root, "bell"));
}

TEST(SceneModel, TheLastHandOverEndsTheSong) {
  SceneRig rig;
  // Leaves scene 1 as the last, so its hand-over at 8 has no scene to set up and calls songEnd
  // instead.
  rig.runner.scenes.resize(1);
  int ends = 0;
  rig.runner.songEnd = [&] { ++ends; };
  rig.runner.setUp(1);
  rig.position = 8;
  rig.frames(10);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(rig.runner.current(), nullptr);
  EXPECT_EQ(rig.loop.frameListenerCount(), 0u);
}

TEST(SceneModel, UnloadingTheMovieEndsTheWatcher) {
  SceneRig rig;
  rig.runner.setUp(1);
  rig.frames(2);
  ASSERT_EQ(rig.loop.frameListenerCount(), 1u);
  rig.loader.unload();
  EXPECT_EQ(rig.loop.frameListenerCount(), 0u);
  // Position 8 would hand over to scene 2 if the watcher still ran. The runner keeps scene 1 as
  // current after the unload, which the last check relies on.
  rig.position = 8;
  rig.frames(5);  // nothing left to run
  EXPECT_EQ(rig.runner.current()->number, 1);
}

TEST(SceneModel, ATornDownSceneStopsItsSoundsAndGoesAwayBeforeTheNextIsSetUp) {
  SceneRig rig;
  rig.runner.addSounds();
  rig.runner.setUp(2);
  ClipPtr santa = rig.hotspot("santa");
  DisplayPtr cover = rig.runner.current()->child("santaCover");
  // Weak on purpose: a ClipPtr here would keep the clip alive and the expiry check could not pass.
  // The santa and its cover are held strongly, which also shows that children do not keep their
  // parent alive.
  std::weak_ptr<Clip> oldClip = rig.runner.current()->clip();
  ASSERT_TRUE(santa && cover);
  EXPECT_FALSE(santa->hasTapListeners());  // the tap area takes its tap
  rig.tap("santaCover");
  // The second tick leaves room for the trigger on frame 2 to start the chime that the tear-down
  // must stop.
  rig.frames(2);
  ASSERT_EQ(rig.started("chime").size(), 1u);

  rig.position = 16;
  // One tick does it all: the sounds stop, the old clip is released and scene 3 is set up.
  rig.frames(1);
  EXPECT_EQ(rig.stopped(), rig.started("chime"));
  EXPECT_FALSE(cover->hasTapListeners());
  EXPECT_TRUE(oldClip.expired());  // released at once, not kept by the scene
  EXPECT_EQ(rig.movie->currentFrame(), 3);
  ASSERT_TRUE(rig.runner.current());
  EXPECT_EQ(rig.runner.current()->number, 3);
  EXPECT_EQ(rig.loop.frameListenerCount(), 1u);
}

TEST(SceneModel, OneSharedSlotAndSoundsMadeAtSetUpAndDroppedAtTheNext) {
  SceneRig rig(/*sharedSlot=*/true);
  // No addSounds call before this: scene 3 makes its pairs during set-up.
  rig.runner.setUp(3);
  EXPECT_TRUE(rig.bank.has("bird"));
  rig.tap("bird");
  rig.tap("bird2");
  ASSERT_EQ(rig.started("pop").size(), 1u);
  ASSERT_EQ(rig.started("chime").size(), 1u);
  EXPECT_EQ(rig.bank.sharedSlot().chan->id, rig.started("chime")[0]);
  // The chime replaced the pop in the slot, so this stops the chime alone and the pop is left
  // sounding.
  rig.bank.sharedSlot().stop();
  EXPECT_EQ(rig.stopped(), rig.started("chime"));

  EXPECT_TRUE(rig.bank.has("hoot"));
  rig.runner.setUp(1);
  EXPECT_FALSE(rig.bank.has("bird"));
  EXPECT_FALSE(rig.bank.has("bird2"));
  EXPECT_FALSE(rig.bank.has("hoot"));
  // The end of a song drops the last scene's pairs as the next set-up would.
  rig.runner.setUp(3);
  rig.runner.dropSceneSounds();
  EXPECT_FALSE(rig.bank.has("bird"));
  EXPECT_FALSE(rig.bank.has("hoot"));
}

TEST(SceneModel, AWatcherHeldByThePlayerEndsWithIt) {
  SceneRig rig;
  // Any shared object can serve as the owner; its value is not used.
  auto player = std::make_shared<int>(0);
  rig.runner.watcherOwner = player;
  rig.runner.setUp(1);
  EXPECT_EQ(rig.loop.frameListenerCount(), 1u);
  // Drops the last reference, which also proves that the runner keeps none of its own. The
  // listener is gone without another tick.
  player.reset();
  EXPECT_EQ(rig.loop.frameListenerCount(), 0u);
}

}  // namespace
}  // namespace hh::test
