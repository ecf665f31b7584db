// The karaoke lyric line of Merry Christmas and Jingle Bells: plays the song's recording, turns
// its position into the lyric position every 100 ms, and shows each cue's line at the bottom of
// the display with a highlight wipe that colours it from left to right in time with the singing.
//
// The line is two copies of the text, one above the other: the base copy `lyrics_text` in
// `lyrics_movie2`, the highlight copy `lyrics_highlight` in `lyrics_movie`, which the mask `mc`
// reveals. Each line widens the mask by the line's width, placed anew just left of the line, so
// its right edge sweeps across the line at constant speed.
//
// Players read `lyrics_position` every display frame (NaN until the first tick of the first
// run: it lies in no window and equals no position) and choose the colours of the lines to come
// with setDefaultFormats; the line on display keeps its own.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/context.h"
#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/time/tween.h"
#include "playback/cue_table.h"
#include "playback/display_metrics.h"

namespace hh {

class ChristmasLyricsClass {
 public:
  // Cue tables by song key ("thumb1", "thumb3"); the sung and the instrumental recording of a
  // song share one.
  using CueTables = std::map<std::string, std::vector<LyricCue>>;

  // Shows nothing and plays nothing yet.
  ChristmasLyricsClass(PlatformContext& ctx, const DisplayMetrics& metrics, CueTables tables = {});
  ~ChristmasLyricsClass();
  ChristmasLyricsClass(const ChristmasLyricsClass&) = delete;
  ChristmasLyricsClass& operator=(const ChristmasLyricsClass&) = delete;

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
  // Shows `display_lyrics` from `starting` to `ending`, unless a wipe is running.
  void addText();

  // The default formats of the two copies: what the next line is set in.
  void setDefaultFormats(const TextFormat& text, const TextFormat& highlight);
  // Is the base copy on the display? (It rises to the top with every new line.)
  bool lineShown() const { return lyrics_movie2->parent() != nullptr; }

  CueTables cueTables;

  std::shared_ptr<Container> lyricsStage;
  double _width = 0, _height = 0;
  std::string Kar;
  SoundPtr rhyme_poem;
  ChannelPtr sound_channel_rhyme = Channel::idle();
  Handle tickTimer = 0;  // 0: stopped
  double lyrics_position_exact = std::numeric_limits<double>::quiet_NaN();
  double lyrics_position = std::numeric_limits<double>::quiet_NaN();
  std::string display_lyrics;
  double starting = 0, ending = 0;
  double delay_time = 0;
  bool already_here = false;

  std::shared_ptr<TextField> lyrics_text, lyrics_highlight;
  std::shared_ptr<Clip> lyrics_movie2, lyrics_movie;
  DisplayPtr mc;  // a `mask_mc`
  std::string myfont = "Font1";
  TextFormat format1, format2;  // black and white, bold, each outlined in the other colour
  TextFormat textDefault, highlightDefault;
  TweenPtr wipe;  // the wipe of the line on display

 private:
  void check(const std::string& key);

  PlatformContext& ctx_;
  DisplayMetrics metrics_;
  // Owner of the tick and the wipe: neither outlives this line.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  // The bucket of the line last shown in this run: a zero-length wipe lets later ticks of its
  // bucket apply it again, which is not a new line.
  double shownBucket_ = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace hh
