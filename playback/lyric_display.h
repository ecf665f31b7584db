// A karaoke lyric line on the display, apart from the tick that feeds it: two copies of the
// text, the base copy `lyrics_text` in `lyrics_movie2` and the highlight copy
// `lyrics_highlight` in `lyrics_movie`, which the mask `mc` reveals. Each line widens the mask
// by the line's width, placed anew just left of the line, so its right edge sweeps across the
// line at constant speed. The tick that feeds it (ChristmasLyricsClass for Merry Christmas and
// Jingle Bells, the cue schedule for Twelve Days) samples the lyric position from the recording
// and shows the cue of its bucket (samplePosition, showCue).
//
// How a line looks is decided in one place: its formats (format1, format2: the letters and
// their outline) and layOut() (its size, its place at the bottom of the display and its mask). The
// line on display keeps its colours; setDefaultFormats chooses those of the lines to come.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/audio/channel.h"
#include "platform/backend/context.h"
#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/time/tween.h"
#include "playback/cue_table.h"
#include "playback/display_metrics.h"

namespace hh {

class LyricDisplay {
 public:
  enum class Placing {
    // The copies and the mask are put on top of the display root at every line and taken off
    // by removeLine (Merry Christmas, Jingle Bells).
    eachLine,
    // They are on the display root from construction; every line brings them forward with
    // three moves: the base copy second from the top, the highlight copy on top, the mask third
    // from the top (Twelve Days).
    once,
  };

  LyricDisplay(PlatformContext& ctx, const DisplayMetrics& metrics,
               Placing placing = Placing::eachLine);
  virtual ~LyricDisplay() = default;
  LyricDisplay(const LyricDisplay&) = delete;
  LyricDisplay& operator=(const LyricDisplay&) = delete;

  // The tick's two steps. The lyric position from the recording's position: half-seconds and
  // their bucket.
  void samplePosition(const Channel& recording);
  // The cue's line, shown and wiped as addText does.
  void showCue(const LyricCue& cue);
  // Shows `display_lyrics` from `starting` to `ending`, unless a wipe is running: the wipe is
  // timed from the lyric position the tick wrote (lyric_timing.h).
  void addText();
  // The default formats of the two copies: what the next line is set in.
  void setDefaultFormats(const TextFormat& text, const TextFormat& highlight);
  // Is the base copy on the display?
  bool lineShown() const { return lyrics_movie2->parent() != nullptr; }
  // The copies and the mask leave the display, if they are on it; a wipe still running
  // completes unseen and releases the lock.
  void removeLine();
  // A new run of the song: its first line is a new line, whatever the last one was.
  void newRun() { shownBucket_ = std::numeric_limits<double>::quiet_NaN(); }

  std::shared_ptr<Container> lyricsStage;  // the display root
  double _width = 0, _height = 0;
  // Written by the tick: the recording position in half-seconds and its bucket (NaN: none yet),
  // and the cue to show.
  double lyrics_position_exact = std::numeric_limits<double>::quiet_NaN();
  double lyrics_position = std::numeric_limits<double>::quiet_NaN();
  std::string display_lyrics;
  double starting = 0, ending = 0;
  double delay_time = 0;
  bool already_here = false;  // a wipe is running

  std::shared_ptr<TextField> lyrics_text, lyrics_highlight;
  std::shared_ptr<Clip> lyrics_movie2, lyrics_movie;
  DisplayPtr mc;  // a `mask_mc`
  std::string myfont = "Font1";
  TextFormat format1, format2;  // black and white, bold, each outlined in the other colour
  TextFormat textDefault, highlightDefault;
  TweenPtr wipe;  // the wipe of the line on display

 protected:
  PlatformContext& ctx_;
  DisplayMetrics metrics_;
  // Owner of the ticks and the wipe: neither outlives this line.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);

 private:
  void bringForward();
  // The line's size and place: both copies 8% of the display high, centred, on its bottom
  // edge; the mask as high, just left of the line. Returns the mask's width.
  double layOut();
  void traceLine(double length);

  Placing placing_;
  // The bucket of the line last shown in this run: a zero-length wipe lets later ticks of its
  // bucket apply it again, which is not a new line.
  double shownBucket_ = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace hh
