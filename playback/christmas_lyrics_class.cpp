/*
 * Plays one of two songs and shows its lyric lines in time with the recording. add_lyrics picks
 * the song's row, starts a repeating tick and plays the sound; the tick samples the channel's
 * position and shows the cue whose bucket equals it. removelyric or the destructor ends the tick.
 */
#include "playback/christmas_lyrics_class.h"

#include <algorithm>

namespace hh {
namespace {

// Recording and tick by song key; no other key is valid here.
struct LyricSong {
  const char* key;
  const char* sung;
  const char* instrumental;
  void (ChristmasLyricsClass::*tick)();
};

const LyricSong kSongs[] = {
    {"thumb1", "merry_christmas", "merry_christmas_instrumental",
     &ChristmasLyricsClass::fn_check_merry},
    {"thumb3", "JingleBellRhyme", "JingleBellsInstrument", &ChristmasLyricsClass::fn_check_jingle},
};

const LyricSong* songOf(const std::string& key) {
  for (const LyricSong& s : kSongs) {
    if (key == s.key) return &s;
  }
  return nullptr;
}

}  // namespace

ChristmasLyricsClass::ChristmasLyricsClass(PlatformContext& ctx, const DisplayMetrics& metrics,
                                           CueTables tables)
    : LyricDisplay(ctx, metrics), cueTables(std::move(tables)) {}

ChristmasLyricsClass::~ChristmasLyricsClass() {
  if (tickTimer) ctx_.loop.removeTimer(tickTimer);
}

void ChristmasLyricsClass::add_lyrics(const std::string& key, const std::string& karaoke) {
  const LyricSong* song = songOf(key);
  // An unknown key returns before anything changes, so a run in progress goes on.
  if (!song) return;
  if (tickTimer) ctx_.loop.removeTimer(tickTimer);
  Kar = karaoke;
  // Only the exact text "on" selects the instrumental recording.
  const char* asset = karaoke == "on" ? song->instrumental : song->sung;
  rhyme_poem = ctx_.symbols ? ctx_.symbols->sound(asset) : nullptr;
  newRun();
  tickTimer = ctx_.loop.addTimer(life_, 0.1, [this, tick = song->tick] { (this->*tick)(); });
  sound_channel_rhyme = ctx_.mixer.play(rhyme_poem);
}

void ChristmasLyricsClass::fn_check_merry() {
  check("thumb1");
}

void ChristmasLyricsClass::fn_check_jingle() {
  check("thumb3");
}

void ChristmasLyricsClass::check(const std::string& key) {
  // Sampled before the table lookup, so lyrics_position keeps moving even for a song without cues.
  samplePosition(*sound_channel_rhyme);
  auto table = cueTables.find(key);
  if (table == cueTables.end()) return;
  const auto& cues = table->second;
  auto cue = std::find_if(cues.begin(), cues.end(), [&](const LyricCue& c) {
    return static_cast<double>(c.bucket) == lyrics_position;
  });
  if (cue != cues.end()) showCue(*cue);
}

void ChristmasLyricsClass::removelyric() {
  removeLine();
  if (tickTimer) ctx_.loop.removeTimer(tickTimer);
  // Zero marks the timer as gone, so neither the destructor nor the next add_lyrics removes it
  // again.
  tickTimer = 0;
}

}  // namespace hh
