/*
 * Cuts each sung cue out of three signals and lets a recogniser write down the words it hears. The
 * signals are the sung recording, the voice stem, and the sung recording minus the instrumental
 * one. The recogniser is built once per song from the texts of the cues that have notes, and the
 * same cues are then listened to in order. The counts are worked out from the stored lines when
 * asked for.
 */
#include "tools/soundgen/listen/intelligibility.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/levels.h"
#include "tools/soundgen/listen/line_recognizer.h"
#include "tools/soundgen/resample.h"
#include "tools/soundgen/score.h"

namespace hh {
namespace {

// s of the recording on each side of the cue, short of the lines before and after it.
constexpr double margin = 0.15;

// The stretch of interleaved stereo between two times, as 16 kHz mono at a common peak, so
// that a quiet voice alone is heard as well as the full mix.
std::vector<float> excerpt(const std::vector<float>& stereo, double from, double to) {
  const auto frames = static_cast<std::int64_t>(stereo.size() / 2);
  // Both ends are clamped to the recording, and `b` to no less than `a`, so a stretch outside it
  // comes out empty.
  const std::int64_t a = std::clamp<std::int64_t>(toFrame(from), 0, frames);
  const std::int64_t b = std::clamp<std::int64_t>(toFrame(to), a, frames);
  std::vector<float> mono(static_cast<std::size_t>(b - a));
  for (std::int64_t f = a; f < b; ++f) {
    const auto i = static_cast<std::size_t>(f);
    mono[static_cast<std::size_t>(f - a)] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
  }
  std::vector<float> out = resample(mono, renderRate, LineRecognizer::sampleRate);
  const double peak = peakLevel(out);
  // Pure silence is left alone, as there is no peak to divide by.
  if (peak > 0) scaleBy(out, static_cast<float>(0.7 / peak));
  return out;
}

// Takes the test as a member pointer, so the three counts share one loop.
int countOf(const std::vector<HeardLine>& lines, bool (HeardLine::*ok)() const) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [ok](const HeardLine& l) { return (l.*ok)(); }));
}

}  // namespace

int SongHearing::sungCount() const {
  return countOf(lines, &HeardLine::sungOk);
}
int SongHearing::voiceCount() const {
  return countOf(lines, &HeardLine::voiceOk);
}
int SongHearing::differenceCount() const {
  return countOf(lines, &HeardLine::differenceOk);
}

bool listenToSong(const SongFile& file, const RenderedSong& rendered, SongHearing& out,
                  std::string& error) {
  out = SongHearing{};
  out.song = file.song;
  std::vector<std::string> texts;
  for (const SongCue& cue : file.cues) {
    if (!cue.notes.empty()) texts.push_back(cue.text);
  }
  auto recognizer = LineRecognizer::create(texts, error);
  if (!recognizer) {
    error = file.song + ": " + error;
    return false;
  }
  // Works on a copy. Subtracting sample by sample relies on both recordings being aligned from
  // frame 0, and leaves what only the sung one contains.
  std::vector<float> difference = rendered.sung;
  addScaled(difference, rendered.instrumental, -1);
  // Pointers into file.cues, with cues without notes left out, so that neighbours in this list are
  // the sung lines before and after.
  std::vector<const SongCue*> sung;
  for (const SongCue& cue : file.cues) {
    if (!cue.notes.empty()) sung.push_back(&cue);
  }
  for (std::size_t i = 0; i < sung.size(); ++i) {
    const SongCue& cue = *sung[i];
    HeardLine line;
    line.bucket = cue.bucket;
    line.words = recognizerWords(cue.text);
    // The margin stops at the neighbouring sung line. A cue at 10.0 s whose predecessor ends at
    // 9.95 s starts at 9.95, not 9.85. The first line stops at 0, and for the last one 1e9 means
    // no limit from a next line.
    const double from = std::max(cue.start - margin, i > 0 ? sung[i - 1]->end : 0.0);
    const double to = std::min(cue.end + margin, i + 1 < sung.size() ? sung[i + 1]->start : 1e9);
    // All three use the same window, so differences in the words come from the signal and not from
    // the cut.
    line.sung = recognizer->recognize(excerpt(rendered.sung, from, to));
    line.voice = recognizer->recognize(excerpt(rendered.stems.voice, from, to));
    line.difference = recognizer->recognize(excerpt(difference, from, to));
    out.lines.push_back(std::move(line));
  }
  return true;
}

}  // namespace hh
