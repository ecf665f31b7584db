// A small song player that honours every member of the song host's contract, for driving the
// host without a real song. On each (re)start it plays its recording (song_sung, or
// song_instrumental with karaoke "on"), runs a 100 ms timer like a lyric line's, shows a new
// lyric line every second (the line puts itself on top of the display), changes to scene 2 at
// 2 s and shows its end screen at 4 s: the movie on its last frame, the home button hidden,
// the menu and replay buttons shown. It also runs a watcher of its own and one on the scene
// clip, as the real players do.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/context.h"
#include "playback/display_metrics.h"
#include "shell/song_table.h"

namespace hh::test {

// What the host asked of the test players, across one run.
struct TestSongLog {
  int players = 0;                 // created
  std::vector<std::string> loads;  // "key karaoke", one per load call
  int replays = 0;
  int removeOnMenuCalls = 0;
  int cleanUpAfterYesCalls = 0;
};

inline constexpr double kSceneChangeAt = 2.0;  // seconds after a (re)start
inline constexpr double kFinishAt = 4.0;
inline constexpr double kLyricEvery = 1.0;

class TestSongPlayer {
 public:
  TestSongPlayer(PlatformContext& ctx, TestSongLog* log);
  ~TestSongPlayer();

  void load(const ClipPtr& clip, const std::string& key, const std::string& karaoke);
  void removeOnMenu();
  void cleanUpAfterYes();
  bool lyricLineShown() const;
  bool songFinished() const;

  DisplayPtr homeBtn, menuBtn, replayBtn;
  std::shared_ptr<Clip> lyricLine;

 private:
  void startSong();
  void tick();
  void changeScene(int frame);
  void finish();
  void replay();
  void stopOwn();
  void take(const DisplayPtr& obj);

  PlatformContext& ctx_;
  TestSongLog* log_;
  DisplayMetrics metrics_;
  ClipPtr movie_;
  std::string karaoke_;
  int ticks_ = 0;
  Handle lyricTimer_ = 0, watcher_ = 0;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// The contract's adapter around a new test player.
SongPlayer testSongPlayer(PlatformContext& ctx, TestSongLog* log);

// Rows for thumb1..thumb3 with the real movies' and analytics events' names, each creating a
// test player (`log` may be null).
SongTable testSongs(TestSongLog* log);

}  // namespace hh::test
