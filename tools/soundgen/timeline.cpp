/*
 * Turns each cue's beat counts into absolute note times, taking the tempo from the section at the
 * cue's start and the transposition from the song.
 */
#include "tools/soundgen/timeline.h"

#include <algorithm>

namespace hh {

double beatSecondsAt(const SongFile& song, double time) {
  for (const SongSection& s : song.sections) {
    if (time < s.end) return s.beatSeconds();
  }
  return song.sections.back().beatSeconds();
}

std::vector<SungLine> sungLines(const SongFile& song) {
  std::vector<SungLine> lines;
  for (std::size_t i = 0; i < song.cues.size(); ++i) {
    const SongCue& cue = song.cues[i];
    if (cue.notes.empty()) continue;
    double beats = 0;
    for (const SongSyllable& n : cue.notes) beats += n.beats;
    const double fitted = (cue.end - cue.start) / beats;
    // The shorter beat wins: 5 beats in a 2 s cue give 0.4 s, which replaces a section beat of 0.5
    // s. With 2 beats the section's 0.5 s stays and the line ends after 1 s.
    const double beat = std::min(fitted, beatSecondsAt(song, cue.start));
    SungLine line{i, cue.bucket, cue.start, cue.end, {}};
    double at = 0;
    for (const SongSyllable& n : cue.notes) {
      const double start = cue.start + at * beat;
      at += n.beats;
      const double end = std::min(cue.end, cue.start + at * beat);
      line.notes.push_back({start, end, n.pitch + song.transpose, n.text});
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace hh
