// The karaoke lyric line of Merry Christmas and Jingle Bells: plays the song's recording, turns
// its position into the lyric position every 100 ms, and shows each cue's line on its lyric
// display (lyric_display.h) with a highlight wipe in time with the singing.
//
// Players read `lyrics_position` every display frame (NaN until the first tick of the first
// run: it lies in no window and equals no position) and choose the colours of the lines to come
// with setDefaultFormats; the line on display keeps its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/context.h"
#include "playback/cue_table.h"
#include "playback/display_metrics.h"
#include "playback/lyric_display.h"

namespace hh {

class ChristmasLyricsClass : public LyricDisplay {
 public:
  // Cue tables by song key ("thumb1", "thumb3"); the sung and the instrumental recording of a
  // song share one.
  using CueTables = std::map<std::string, std::vector<LyricCue>>;

  // Shows nothing and plays nothing yet.
  ChristmasLyricsClass(PlatformContext& ctx, const DisplayMetrics& metrics, CueTables tables = {});
  ~ChristmasLyricsClass() override;

  // Starts a run: the sung recording (karaoke "off") or the instrumental one ("on") of the song
  // plays once, and a new 100 ms tick shows its cues. A run still going is replaced, not
  // doubled. A key that names no song here does nothing.
  void add_lyrics(const std::string& key, const std::string& karaoke);
  // Ends a run: the line leaves the display and the tick stops. The recording plays on (the
  // player stops the sounds), and a wipe still running completes unseen.
  void removelyric();

  // The ticks of the two songs: sample the position and show the cue of the bucket, if any.
  void fn_check_merry();
  void fn_check_jingle();

  CueTables cueTables;
  std::string Kar;
  SoundPtr rhyme_poem;
  ChannelPtr sound_channel_rhyme = Channel::idle();
  Handle tickTimer = 0;  // 0: stopped

 private:
  void check(const std::string& key);
};

}  // namespace hh
