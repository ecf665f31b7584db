// The exit dialog of a running song: closing it, the song finishing under it, lyric lines
// appearing under it, and leaving the song through it (or through the end screen's menu).
#include <gtest/gtest.h>

#include "tests/shell/shell_run.h"

namespace hh::test {
namespace {

const std::string toSong =
    "waitfor ev=screen name=home\ntap homePlayBtn\ntap allMainThumbs.thumb1\n"
    "waitfor ev=load movie=MerryChristmas\n";

std::vector<std::string> tapTargets(const Trace& t) {
  std::vector<std::string> out;
  for (const Json& e : t.all("tap")) out.push_back(e["target"].is_null() ? "" : e["target"]);
  return out;
}

TEST(ShellExitDialog, NoOrTheCoverCloseItAndTheSongGoesOn) {
  struct Case {
    std::string closeStep, closer;
  };
  // The cover surrounds the dialog's panel: a corner of the display is on it.
  const Case cases[] = {{"tap btndialogno", "btndialogno"}, {"tapxy 1200 780", "mc_cover"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closer);
    ShellRun run = runShell(toSong + "wait 1\ntap songHomeBtn\nwait 0.5\n" + c.closeStep +
                            "\nwait 0.5\n"
                            // Closed: the home button can be reached and opens it again.
                            "tap songHomeBtn\ntap btndialogno\n"
                            "waitfor ev=frame movie=MerryChristmas frame=3\n");
    ASSERT_EQ(run.status, 0);
    const Trace& t = run.trace;
    EXPECT_EQ(tapTargets(t), (std::vector<std::string>{"homePlayBtn", "thumb1", "songHomeBtn",
                                                       c.closer, "songHomeBtn", "btndialogno"}));
    // Not paused, not restarted: one recording, never stopped, and the scenes on time.
    int load = t.find("load");
    double loaded = t.events[load]["t"];
    EXPECT_EQ(t.all("sound", {{"asset", "song_sung"}}).size(), 1u);
    EXPECT_TRUE(t.all("stop", {}, load, t.closing()).empty());
    int scene2 = t.find("frame", {{"movie", "MerryChristmas"}, {"frame", 2}}, load);
    int end = t.find("frame", {{"movie", "MerryChristmas"}, {"frame", 3}}, load);
    ASSERT_GE(scene2, 0);
    ASSERT_GE(end, 0);
    EXPECT_NEAR(t.events[scene2]["t"].get<double>() - loaded, kSceneChangeAt, 1e-6);
    EXPECT_NEAR(t.events[end]["t"].get<double>() - loaded, kFinishAt, 1e-6);
  }
}

TEST(ShellExitDialog, TheSongFinishingClosesItAndTheEndScreenIsUsable) {
  ShellRig rig;
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}));
  rig.tap("homePlayBtn");
  rig.tap("allMainThumbs.thumb1");
  ASSERT_TRUE(rig.waitFor("load", {{"movie", "MerryChristmas"}}));
  rig.run(1);
  rig.tap("songHomeBtn");
  ASSERT_NE(rig.root->getChildByName("dialogbox"), nullptr);
  ASSERT_TRUE(rig.waitFor("frame", {{"movie", "MerryChristmas"}, {"frame", 3}}));
  rig.run(1 / rig.loop.fps());  // the dialog's watcher sees it on the next display frame
  EXPECT_EQ(rig.root->getChildByName("dialogbox"), nullptr);
  EXPECT_EQ(rig.shell->screen, Screen::song);
  rig.tap("songMenuBtn");
  EXPECT_EQ(rig.trace.all("tap").back()["target"], "songMenuBtn");
  EXPECT_EQ(rig.shell->screen, Screen::selection);
}

TEST(ShellExitDialog, NoNewLyricLineEverHidesIt) {
  ShellRig rig;
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}));
  rig.tap("homePlayBtn");
  rig.tap("allMainThumbs.thumb1");
  ASSERT_TRUE(rig.waitFor("load", {{"movie", "MerryChristmas"}}));
  rig.run(0.5);
  const size_t songListeners = rig.loop.frameListenerCount();
  rig.tap("songHomeBtn");
  ASSERT_EQ(rig.root->children().back()->name, "dialogbox");
  // Every drawn frame has the dialog on top, through three new lyric lines.
  int framesDrawn = 0, hidden = 0;
  rig.loop.onDraw = [&] {
    ++framesDrawn;
    if (rig.root->children().back()->name != "dialogbox") ++hidden;
  };
  int from = static_cast<int>(rig.trace.events.size());
  rig.run(3.2);
  rig.loop.onDraw = nullptr;
  EXPECT_EQ(rig.trace.all("lyric", {}, from).size(), 3u);
  EXPECT_GT(framesDrawn, 70);
  EXPECT_EQ(hidden, 0);
  // The lyric line lies over the no button's centre: the tap still reaches the button.
  rig.tap("btndialogno");
  EXPECT_EQ(rig.trace.all("tap").back()["target"], "btndialogno");
  EXPECT_EQ(rig.root->getChildByName("dialogbox"), nullptr);
  EXPECT_EQ(rig.loop.frameListenerCount(), songListeners) << "its watcher went with it";
}

TEST(ShellExitDialog, LeavingTheSongLeavesNothingOfItRunning) {
  struct Case {
    std::string name;
    std::vector<std::string> taps;
    double tapAt;  // seconds into the song
    int cleanUps, menus, memoryReleases;
  };
  const Case cases[] = {
      {"yes button", {"songHomeBtn", "btndialogyes"}, 1.5, 1, 0, 1},
      {"menu button", {"songMenuBtn"}, kFinishAt + 0.5, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSongLog log;
    ShellRig rig({.log = &log});
    ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}));
    rig.tap("homePlayBtn");
    rig.tap("btnKaraoke");
    rig.tap("allMainThumbs.thumb1");
    ASSERT_TRUE(rig.waitFor("load", {{"movie", "MerryChristmas"}}));
    rig.run(c.tapAt);
    int from = static_cast<int>(rig.trace.events.size());
    for (const std::string& name : c.taps) rig.tap(name);

    // At once: silence, the player's clean-up, the movie gone, the selection screen.
    const Trace& t = rig.trace;
    int silence = t.find("stopall", {}, from);
    int unload = t.find("unload", {{"movie", "MerryChristmas"}}, silence);
    int selection = t.find("screen", {{"name", "selection"}}, unload);
    ASSERT_GE(silence, 0);
    ASSERT_GE(unload, 0);
    ASSERT_GE(selection, 0);
    EXPECT_EQ(
        t.all("stop", {{"ch", t.all("sound", {{"asset", "song_instrumental"}})[0]["ch"]}}).size(),
        1u);
    EXPECT_EQ(log.cleanUpAfterYesCalls, c.cleanUps);
    EXPECT_EQ(log.removeOnMenuCalls, c.menus);
    EXPECT_EQ(rig.services.memoryReleases, c.memoryReleases);
    EXPECT_EQ(rig.root->numChildren(), 6) << "the selection screen alone";
    EXPECT_EQ(rig.shell->karaoke, "off");
    EXPECT_EQ(rig.loop.frameListenerCount(), 0u);
    EXPECT_EQ(rig.loop.timerCount(), 0u);
    ASSERT_EQ(rig.mixer.playingCount(), 1u);
    ASSERT_EQ(t.tracks(from).size(), 1u) << "one background track";

    // And later: nothing of the song is seen or heard again.
    int after = static_cast<int>(t.events.size());
    rig.run(10);
    EXPECT_TRUE(t.all("lyric", {}, after).empty());
    EXPECT_TRUE(t.all("frame", {}, after).empty());
    EXPECT_TRUE(t.all("sound", {}, after).empty());
    EXPECT_EQ(rig.mixer.playingCount(), 0u) << "the one track has ended";
  }
}

}  // namespace
}  // namespace hh::test
