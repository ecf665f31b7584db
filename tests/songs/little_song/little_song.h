// The little song's player, written on the scene machinery as the Jingle Bells and Twelve Days
// players are to be: its scenes, hotspots, toggle, glide, tear-down hand-over, recap and cue
// schedule are its scene file (little_song.json); the code is only what every player has (the
// recording, the home button, the end screen) and what the file names by hook.
#pragma once

#include <memory>
#include <string>

#include "playback/cue_schedule.h"
#include "playback/end_screen.h"
#include "playback/home_button.h"
#include "playback/lyric_display.h"
#include "playback/scene_runner.h"
#include "playback/song_entry.h"
#include "playback/sound_bank.h"

namespace hh::test {

class LittleSong {
 public:
  LittleSong(PlatformContext& ctx, const SongData& data);
  ~LittleSong();

  void load(const ClipPtr& clip);
  void removeOnMenu();
  void remove();
  bool finished() const { return end.shown(); }

  SoundBank sounds;
  SceneRunner runner;
  LyricDisplay line;
  CueSchedule schedule;
  HomeButton home;
  EndScreen end;

 private:
  void start();
  void finish();
  void replay();

  PlatformContext& ctx_;
  ClipPtr movie_;
  std::optional<EndPicture> endPicture_;
};

// Its row for the song host.
SongPlayer littleSongPlayer(PlatformContext& ctx, const SongData& data);

}  // namespace hh::test
