#include "tools/soundgen/song_render.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/fluid_engine.h"
#include "tools/soundgen/levels.h"
#include "tools/soundgen/onset.h"
#include "tools/soundgen/singer.h"
#include "tools/soundgen/timeline.h"

namespace hh {
namespace {

// Mix levels, relative to the band's sounding RMS.
constexpr double voiceOverBandDb = 6;
constexpr double choirUnderVoiceDb = -14;
constexpr double melodyUnderVoiceDb = 0;
// The voice's peaks (a plosive, a lifted consonant) held this far over its level, so that
// they do not set the whole recording's gain.
constexpr double voicePeakOverLevelDb = 12;
// The recordings' loudness and ceiling (dBFS).
constexpr double songRmsDb = -17;
constexpr double songPeakDb = -1;

// Where each sung line's melody notes start and stop, from the note events themselves.
void lineSpan(const Arrangement& a, std::size_t line, double& first, double& last) {
  first = -1;
  last = -1;
  for (std::size_t i = 0; i < a.melody.notes.size(); ++i) {
    if (a.melodyLine[i] != line) continue;
    const double s = toSeconds(a.melody.notes[i].start);
    if (first < 0 || s < first) first = s;
    last = std::max(last, toSeconds(a.melody.notes[i].end));
  }
}

double gainFor(double targetRms, const std::vector<float>& stem) {
  const double level = activeRms(stem, 2, renderRate);
  return level > 0 ? targetRms / level : 0;
}

// The melody notes of every other line, so that each line's first note rises out of silence
// where the detector looks for it.
Score alternateLines(const Arrangement& a, std::size_t parity) {
  Score s;
  s.channels = a.melody.channels;
  for (std::size_t i = 0; i < a.melody.notes.size(); ++i) {
    if (a.melodyLine[i] % 2 == parity) s.notes.push_back(a.melody.notes[i]);
  }
  return s;
}

std::vector<LineCheck> checkLines(const SongFile& song, const Arrangement& arrangement,
                                  const VoiceTrack& voice,
                                  const std::vector<float> (&melodyByParity)[2]) {
  const Envelope voiceEnv = energyEnvelope(voice.mono, 1, renderRate);
  const Envelope melodyEnv[2] = {energyEnvelope(melodyByParity[0], 2, renderRate),
                                 energyEnvelope(melodyByParity[1], 2, renderRate)};
  // Where each sung line's notes sound: a blank cue's times may lie inside another line (they
  // only time the lyric line), and must be quiet only outside every sung line.
  std::vector<std::pair<double, double>> sung;
  for (std::size_t k = 0, n = 0; k < song.cues.size(); ++k) {
    if (song.cues[k].notes.empty()) continue;
    double first = 0, last = 0;
    lineSpan(arrangement, n++, first, last);
    sung.emplace_back(first - onsetTolerance, last + endTolerance);
  }
  auto insideSung = [&](double t) {
    return std::any_of(sung.begin(), sung.end(),
                       [t](const auto& s) { return t >= s.first && t < s.second; });
  };
  std::vector<LineCheck> checks;
  std::size_t line = 0;
  double previousEnd = -1, previousLastNote = -1;
  for (std::size_t i = 0; i < song.cues.size(); ++i) {
    const SongCue& cue = song.cues[i];
    LineCheck c;
    c.bucket = cue.bucket;
    c.text = cue.text;
    c.cueStart = cue.start;
    c.cueEnd = cue.end;
    if (cue.notes.empty()) {
      c.blank = true;
      const auto a = static_cast<std::size_t>(std::max<std::int64_t>(0, toFrame(cue.start)));
      // The next line's first consonant may reach back into the blank's last moments.
      const auto b = std::min(voice.mono.size(), static_cast<std::size_t>(std::max<std::int64_t>(
                                                     0, toFrame(cue.end - onsetTolerance))));
      for (std::size_t f = a; f < b; ++f) {
        if (insideSung(static_cast<double>(f) / renderRate)) continue;
        c.blankVoicePeak = std::max<double>(c.blankVoicePeak, std::abs(voice.mono[f]));
      }
    } else {
      // Look from just before the last sung line's end (it leaves a breath there), so that
      // neither its last word nor a start exactly on the cue hides the rise. A line that starts
      // before the previous cue's end is looked for after the previous line's last note.
      if (previousEnd > cue.start) previousEnd = previousLastNote;
      const double from = std::max(cue.start - 0.1, previousEnd - 0.006);
      lineSpan(arrangement, line, c.firstNote, c.lastNoteEnd);
      const SungSpan& span = voice.lines[line];
      c.voiceStart = span.start;
      c.voiceEnd = span.end;
      // Soft first consonants (m, f) rise slowly: a low threshold finds where the word starts.
      c.voiceOnset = detectOnset(voiceEnv, from, cue.end, -42);
      c.melodyOnset = detectOnset(melodyEnv[line % 2], from, cue.end);
      ++line;
      previousEnd = cue.end;
      previousLastNote = c.lastNoteEnd;
    }
    judgeLine(c);
    checks.push_back(std::move(c));
  }
  return checks;
}

}  // namespace

bool RenderedSong::checksPass() const {
  return std::all_of(checks.begin(), checks.end(), [](const LineCheck& c) { return c.ok(); });
}

std::string RenderedSong::failures() const {
  std::string s;
  for (const LineCheck& c : checks) {
    if (!c.ok()) s += (s.empty() ? "" : "\n") + song + ": " + describeLine(c);
  }
  return s;
}

bool renderSong(const SongFile& song, const SongRenderOptions& options, RenderedSong& out,
                std::string& error) {
  out = RenderedSong{};
  out.song = song.song;
  out.recordingAsset = song.recording;
  out.instrumentalAsset = song.instrumental;
  const std::vector<SungLine> lines = sungLines(song);
  Arrangement arrangement;
  if (!arrange(song, lines, options.sounds, arrangement, error)) {
    error = song.song + ": " + error;
    return false;
  }
  FluidEngine* fluid = FluidEngine::shared(error);
  if (!fluid) return false;
  const std::int64_t frames = toFrame(song.length);

  SongStems stems;
  stems.band = fluid->render(arrangement.band, frames);
  stems.tune = fluid->render(arrangement.tune, frames);
  std::vector<float> melodyByParity[2] = {fluid->render(alternateLines(arrangement, 0), frames),
                                          fluid->render(alternateLines(arrangement, 1), frames)};
  stems.melody = melodyByParity[0];
  addScaled(stems.melody, melodyByParity[1], 1);
  stems.choir = fluid->render(arrangement.choir, frames);
  VoiceTrack voice;
  if (!singLines(lines, frames, voice, error)) {
    error = song.song + ": " + error;
    return false;
  }
  out.checks = checkLines(song, arrangement, voice, melodyByParity);
  stems.voice = monoToStereo(voice.mono);

  // Levels: the voice over the band, the choir under the voice, the melody instrument at the
  // voice's level, the tune like the melody.
  const double band = activeRms(stems.band, 2, renderRate);
  const double voiceLevel = (band > 0 ? band : dbToGain(songRmsDb)) * dbToGain(voiceOverBandDb);
  const double melodyLevel = voiceLevel * dbToGain(melodyUnderVoiceDb);
  scaleBy(stems.voice, static_cast<float>(gainFor(voiceLevel, stems.voice)));
  limitPeaks(stems.voice, 2, renderRate, voiceLevel * dbToGain(voicePeakOverLevelDb));
  scaleBy(stems.choir,
          static_cast<float>(gainFor(voiceLevel * dbToGain(choirUnderVoiceDb), stems.choir)));
  const double melodyGain = gainFor(melodyLevel, stems.melody);
  scaleBy(stems.melody, static_cast<float>(melodyGain));
  scaleBy(stems.tune,
          static_cast<float>(melodyGain > 0 ? melodyGain : gainFor(melodyLevel, stems.tune)));

  out.sung = stems.band;
  addScaled(out.sung, stems.tune, 1);
  out.instrumental = out.sung;
  addScaled(out.sung, stems.voice, 1);
  addScaled(out.sung, stems.choir, 1);
  addScaled(out.instrumental, stems.melody, 1);

  // One gain for both recordings, so the band sounds the same under either.
  const double loud = activeRms(out.sung, 2, renderRate);
  const double peak = std::max(peakLevel(out.sung), peakLevel(out.instrumental));
  double gain = loud > 0 ? dbToGain(songRmsDb) / loud : 1;
  if (peak * gain > dbToGain(songPeakDb)) gain = dbToGain(songPeakDb) / peak;
  for (std::vector<float>* v : {&out.sung, &out.instrumental, &stems.band, &stems.tune,
                                &stems.voice, &stems.choir, &stems.melody}) {
    scaleBy(*v, static_cast<float>(gain));
  }
  // The stems fade with the recordings, so that they stay exactly their parts.
  for (std::vector<float>* v : {&out.sung, &out.instrumental, &stems.band, &stems.tune,
                                &stems.voice, &stems.choir, &stems.melody}) {
    fadeEnds(*v, 2, renderRate / 500, renderRate / 20);
  }
  if (options.keepStems) out.stems = std::move(stems);

  if (!out.checksPass()) {
    error = out.failures();
    return false;
  }
  return true;
}

bool renderSongFile(const std::string& jsonPath, const SongRenderOptions& options,
                    RenderedSong& out, std::string& error) {
  SongFile song;
  if (!loadSongFile(jsonPath, song, error)) return false;
  return renderSong(song, options, out, error);
}

}  // namespace hh
