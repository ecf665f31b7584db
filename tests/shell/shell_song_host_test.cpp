// Starting a song, handing it to its player, replaying it and leaving it by the menu button.
#include <gtest/gtest.h>

#include "tests/shell/shell_run.h"

namespace hh::test {
namespace {

const std::string toSelection = "waitfor ev=screen name=home\ntap homePlayBtn\n";

// Each search starts where the one before it matched, so the chain checks the order of the events
// as well as their presence.
TEST(ShellSongHost, EachThumbnailStartsItsSong) {
  struct Case {
    std::string key, movie, event;
  };
  const Case cases[] = {{"thumb1", "MerryChristmas", "Google Play: Merry Christmas Started"},
                        {"thumb2", "12DOCscenes", "Google Play: 12 Days of Christmas Started"},
                        {"thumb3", "jingleBells", "Google Play: Jingle Bells Started"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A fresh log for each case, so the counts below belong to one song start.
    TestSongLog log;
    ShellRun run =
        runShell(toSelection + "tap allMainThumbs." + c.key + "\nwait 1\n", {.log = &log});
    ASSERT_EQ(run.status, 0);
    const Trace& t = run.trace;
    // The song screen, all sounds stopped, the movie loaded, its event, then the player.
    int song = t.find("screen", {{"name", "song"}});
    int silence = t.find("stopall", {}, song);
    int load = t.find("load", {{"movie", c.movie}}, silence);
    int event = t.find("analytics", {{"name", c.event}}, load);
    int recording = t.find("sound", {{"asset", "song_sung"}}, event);
    // Fatal, unlike the checks after it, because the last check of the loop counts tracks from
    // this index.
    ASSERT_GE(song, 0);
    EXPECT_GE(silence, 0);
    EXPECT_GE(load, 0);
    EXPECT_GE(event, 0);
    EXPECT_GE(recording, 0);
    EXPECT_EQ(log.players, 1);
    // The entry begins with the thumbnail's key, which shows that the matching player was handed
    // the movie, and just once.
    EXPECT_EQ(log.loads, (std::vector<std::string>{c.key + " off"}));
    EXPECT_TRUE(t.tracks(song).empty()) << "no background music during the song";
  }
}

TEST(ShellSongHost, TheMovieGoesOnTopAtTheOriginAndNothingShowsWhileItLoads) {
  ShellRig rig;
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}));
  rig.tap("homePlayBtn");
  rig.tap("allMainThumbs.thumb3");
  // Read straight after the tap, before the loop is stepped again, so the load has not yet been
  // reported.
  EXPECT_EQ(rig.root->numChildren(), 0) << "the selection screen is down, the movie not yet up";
  ASSERT_TRUE(rig.waitFor("load", {{"movie", "jingleBells"}}));
  // Fatal, because children 0 and 1 are read next.
  ASSERT_EQ(rig.root->numChildren(), 2);
  const DisplayObject& movie = *rig.root->children()[0];
  EXPECT_EQ(movie.name, "jingleBells_root");
  EXPECT_EQ(movie.x, 0);
  EXPECT_EQ(movie.y, 0);
  EXPECT_EQ(movie.scaleX, 1);
  EXPECT_EQ(movie.scaleY, 1);
  EXPECT_EQ(rig.root->children()[1]->name, "songHomeBtn") << "the player's, above the movie";
}

TEST(ShellSongHost, ReplayLogsNothingAndKeepsBothButtonsWorking) {
  TestSongLog log;
  // The script starts the song, replays it, opens and declines the dialog, leaves by the menu
  // button at the next end, and starts the song again: two starts with one replay between them.
  ShellRun run = runShell(toSelection +
                              "tap allMainThumbs.thumb3\n"
                              "waitfor ev=frame movie=jingleBells frame=3\n"
                              "tap songReplayBtn\nwait 1\n"
                              "tap songHomeBtn\nwait 0.5\ntap btndialogno\n"
                              "waitfor ev=frame movie=jingleBells frame=3\n"
                              "tap songMenuBtn\n"
                              "tap allMainThumbs.thumb3\nwait 1\n",
                          {.log = &log});
  ASSERT_EQ(run.status, 0);
  const Trace& t = run.trace;
  // The two starts give 2 events; a replay that logged as well would make it 3.
  EXPECT_EQ(t.all("analytics", {{"name", "Google Play: Jingle Bells Started"}}).size(), 2u)
      << "once per song start, not on the replay";
  EXPECT_EQ(log.replays, 1);
  // The dialog opened after the replay, and the menu button at the next end left the song.
  std::vector<std::string> targets;
  // A tap that hit nothing has a null target, which cannot be read as a string. It becomes "" here
  // and so shows up as a mismatch in the list below.
  for (const Json& e : t.all("tap")) targets.push_back(e["target"].is_null() ? "" : e["target"]);
  EXPECT_EQ(targets,
            (std::vector<std::string>{"homePlayBtn", "thumb3", "songReplayBtn", "songHomeBtn",
                                      "btndialogno", "songMenuBtn", "thumb3"}));
  EXPECT_EQ(log.removeOnMenuCalls, 1);
  // The second start loads the movie afresh, for a new player.
  int first = t.find("load", {{"movie", "jingleBells"}});
  // Searching from the first load, and then from this unload, makes the second load one that
  // follows the movie's removal.
  int unload = t.find("unload", {{"movie", "jingleBells"}}, first);
  int second = t.find("load", {{"movie", "jingleBells"}}, unload);
  EXPECT_GE(second, 0);
  // Two players and two loads for two starts: the replay reuses the player and the movie it
  // already has.
  EXPECT_EQ(log.players, 2);
  EXPECT_EQ(log.loads.size(), 2u);
}

TEST(ShellSongHost, AThumbnailWithoutAPlayerDoesNothing) {
  // Only the table entry is removed; the thumbnail is still on the screen and can be tapped.
  ShellRig rig({.songs = [](SongTable& songs) { songs.erase("thumb2"); }});
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}));
  rig.tap("homePlayBtn");
  // Marks the trace just before the tap, so the searches below skip the events of the start-up and
  // the earlier screens.
  size_t before = rig.trace.events.size();
  rig.tap("allMainThumbs.thumb2");
  // Gives a second of virtual time to anything the tap might have set going, so that a late effect
  // would be caught too.
  rig.run(1);
  EXPECT_EQ(rig.shell->screen, Screen::selection);
  EXPECT_EQ(rig.trace.find("stopall", {}, static_cast<int>(before)), -1);
  EXPECT_EQ(rig.trace.find("screen", {}, static_cast<int>(before)), -1);
  EXPECT_EQ(rig.mixer.playingCount(), 1u) << "the music goes on";
  EXPECT_FALSE(rig.shell->chkBgmusic);
}

// The song keeps its player here and only the movie's name is wrong, so the start goes ahead and
// fails at the load.
TEST(ShellSongHost, AMovieThatFailsToLoadLeadsBackToTheSelectionScreen) {
  TestSongLog log;
  ShellRig rig(
      {.log = &log, .songs = [](SongTable& songs) { songs["thumb1"].movie = "noSuchMovie"; }});
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}));
  rig.tap("homePlayBtn");
  rig.tap("allMainThumbs.thumb1");
  // The selection screen was already traced once, after the play button. waitFor ignores that
  // event, so this one must come from the failed load.
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "selection"}}, 5));
  // The player was never handed a movie, and the song's start was not logged either.
  EXPECT_TRUE(log.loads.empty());
  EXPECT_EQ(rig.trace.find("analytics", {{"name", "Google Play: Merry Christmas Started"}}), -1);
  EXPECT_EQ(rig.mixer.playingCount(), 1u) << "one track, as after any song";
  // The abandoned start leaves no timer behind on the loop.
  EXPECT_EQ(rig.loop.timerCount(), 0u);
}

}  // namespace
}  // namespace hh::test
