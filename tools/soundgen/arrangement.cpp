/*
 * Turns a parsed song and its timed sung lines into separate note scores for band, instrumental
 * tune, melody and choir. For each section the chords are walked in beats from its start and
 * spread over pad, bass, percussion and sparkle, then the tune is walked over the same span with
 * its own beat count. The sung lines already carry times in seconds and are copied last. Beats
 * become seconds through the section's clock, and seconds become frames where a note is added.
 */
#include "tools/soundgen/arrangement.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/chord.h"

namespace hh {
namespace {

constexpr int bassChannel = 1, padChannel = 2, sparkleChannel = 3, leadChannel = 0;

// The lowest key of pitch class `pc` at or above `low`.
int keyFrom(int pc, int low) {
  // The double modulo keeps the step up within 0..11 even when the difference is negative: pitch
  // class 0 from 55 gives 60. Pitch classes above 11, as root plus interval can be, work too.
  return low + ((pc - low) % 12 + 12) % 12;
}

// Meters other than 4 and 6 have just the downbeat as a strong beat.
bool strongBeat(int barBeat, int meter) {
  return barBeat == 0 || (meter == 4 && barBeat == 2) || (meter == 6 && barBeat == 3);
}

struct SectionClock {
  const SongSection& s;
  double at(double beat) const { return s.start + beat * s.beatSeconds(); }
};

void addNote(Score& score, int channel, double start, double end, int key, int velocity) {
  score.notes.push_back({toFrame(start), toFrame(end), channel, key, velocity});
}

void arrangeChord(const SectionClock& clock, const Chord& chord, double b0, double b1, int meter,
                  int& barCount, const BandSounds& sounds, Score& band) {
  const double beat = clock.s.beatSeconds();
  // Pad: the chord held for its length, voiced around middle C.
  for (int iv : chord.intervals) {
    // Ends 0.02 s early so that a key shared with the next chord is released before it is struck
    // again.
    addNote(band, padChannel, clock.at(b0), clock.at(b1) - 0.02, keyFrom(chord.root + iv, 55), 62);
  }
  // Bass and percussion on the whole beats, counted from the section's downbeat.
  std::vector<double> bassAt;
  // Chord positions are sums of beat lengths, so the small tolerance keeps a rounding error from
  // skipping a beat or playing it in two chords.
  for (double b = std::ceil(b0 - 1e-9); b < b1 - 1e-9; b += 1) {
    const int barBeat = static_cast<int>(std::lround(b)) % meter;
    if (b == b0 || strongBeat(barBeat, meter)) bassAt.push_back(b);
    const double t = clock.at(b);
    if (barBeat == 0) {
      addNote(band, drumChannel, t, t + 0.2, sounds.kickKey, 66);
      ++barCount;
    }
    addNote(band, drumChannel, t, t + 0.2, sounds.bellKey, strongBeat(barBeat, meter) ? 48 : 36);
    if (b + 0.5 < b1)
      addNote(band, drumChannel, t + beat / 2, t + beat / 2 + 0.1, sounds.shakerKey, 28);
    // Sparkle: one chord tone high up on each bar's last beat, climbing from bar to bar.
    if (barBeat == meter - 1) {
      // The bar was already counted on its downbeat. With three chord tones, bars 1, 2 and 3 use
      // intervals 1, 2 and 0.
      const int iv = chord.intervals[static_cast<std::size_t>(barCount) % chord.intervals.size()];
      addNote(band, sparkleChannel, t, t + beat * 0.9, keyFrom(chord.root + iv, 76), 58);
    }
  }
  // A chord that starts between beats still gets its bass note at once: from 1.5 the loop begins
  // at 2, so 1.5 is put in front.
  if (bassAt.empty() || bassAt.front() != b0) bassAt.insert(bassAt.begin(), b0);
  for (std::size_t i = 0; i < bassAt.size(); ++i) {
    const double next = i + 1 < bassAt.size() ? bassAt[i + 1] : b1;
    // Bass notes last at most 1.8 beats. Four beats in 4/4 give notes at 0 and 2, each 1.8 long; a
    // 3/4 bar gives one of 1.8.
    const double len = std::min(next - bassAt[i], 2.0) * 0.9;
    addNote(band, bassChannel, clock.at(bassAt[i]), clock.at(bassAt[i] + len),
            keyFrom(chord.bass, 40), 84);
  }
}

}  // namespace

bool arrange(const SongFile& song, const std::vector<SungLine>& lines, const BandSounds& sounds,
             Arrangement& out, std::string& error) {
  out = Arrangement{};
  out.band.channels = {{bassChannel, sounds.bass, 100, 64, 30},
                       {padChannel, sounds.pad, 84, 64, 60},
                       {sparkleChannel, sounds.sparkle, 80, 80, 60},
                       {drumChannel, 0, 76, 56, 40}};
  out.tune.channels = {{leadChannel, sounds.melody, 100, 64, 50}};
  out.melody.channels = out.tune.channels;
  out.choir.channels = {{leadChannel, sounds.choir, 100, 64, 60}};

  // Runs on across sections, so the sparkle's climb does not restart with each one.
  int barCount = 0;
  for (std::size_t si = 0; si < song.sections.size(); ++si) {
    const SongSection& s = song.sections[si];
    const SectionClock clock{s};
    double b = 0;
    for (const SongChord& c : s.chords) {
      Chord chord;
      if (!parseChord(c.symbol, chord, error)) {
        error = "section " + std::to_string(si) + ": " + error;
        // On failure the output holds whatever was arranged before the bad chord, so callers must
        // not use it.
        return false;
      }
      if (!chord.rest)
        arrangeChord(clock, chord, b, b + c.beats, song.meter, barCount, sounds, out.band);
      b += c.beats;
    }
    b = 0;
    for (const SongTuneNote& n : s.tune) {
      const double start = clock.at(b), end = clock.at(b + n.beats);
      // A pitch of zero or less is a rest: no note is added, but the beat position still advances.
      if (n.pitch > 0) {
        const int key = std::clamp(n.pitch + song.transpose, 1, 127);
        addNote(out.tune, leadChannel, start, end - std::min(0.04, (end - start) * 0.2), key, 92);
      }
      b += n.beats;
    }
  }
  for (std::size_t li = 0; li < lines.size(); ++li) {
    for (const TimedNote& n : lines[li].notes) {
      // Separates repeated notes by 0.03 s, or by 15% of a note shorter than 0.2 s. The choir gets
      // no gap and sings through.
      const double gap = std::min(0.03, (n.end - n.start) * 0.15);
      addNote(out.melody, leadChannel, n.start, n.end - gap, n.pitch, 96);
      // Must stay paired with the melody note added just above, since the two lists are matched by
      // index.
      out.melodyLine.push_back(li);
      addNote(out.choir, leadChannel, n.start, n.end, n.pitch, 80);
    }
  }
  return true;
}

}  // namespace hh
