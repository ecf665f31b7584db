#include "tools/soundgen/singer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

#include "tools/soundgen/pitch_track.h"
#include "tools/soundgen/resample.h"
#include "tools/soundgen/score.h"
#include "tools/soundgen/syllable_cut.h"
#include "tools/soundgen/wsola.h"

namespace hh {
namespace {

constexpr double lineLead = 0.015;  // s: how far a line's first consonant may come early
constexpr double innerLead = 0.05;  // s: the same inside a line, so vowels land on the beat
constexpr double breath = 0.012;    // s: kept free before the next word or the cue's end
constexpr double joint = 0.002;     // s: between the syllables of one word
constexpr double minVowel = 0.04;   // s: below this the whole syllable is compressed

bool hasLetters(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
}

// One syllable to sing: which word, which of its syllables, and from where in it.
struct SyllableJob {
  std::string word;
  std::string own;  // the syllable alone, for words espeak-ng splits differently
  std::size_t index = 0, count = 1;
  bool vowelOnly = false;  // a melisma: the previous syllable's vowel carried to a new note
};

std::vector<SyllableJob> syllableJobs(const SungLine& line) {
  std::vector<SyllableJob> jobs(line.notes.size());
  std::size_t wordStart = 0;
  for (std::size_t i = 0; i < line.notes.size(); ++i) {
    const std::string& t = line.notes[i].syllable;
    if (!hasLetters(t) && i > 0) {
      jobs[i] = jobs[i - 1];
      jobs[i].vowelOnly = true;
      wordStart = i + 1;
      continue;
    }
    const bool joins = !t.empty() && t.back() == '-' && i + 1 < line.notes.size() &&
                       hasLetters(line.notes[i + 1].syllable);
    if (joins) continue;
    std::string word;
    for (std::size_t k = wordStart; k <= i; ++k) word += spokenText(line.notes[k].syllable);
    for (std::size_t k = wordStart; k <= i; ++k) {
      jobs[k] = {word, spokenText(line.notes[k].syllable), k - wordStart, i - wordStart + 1, false};
    }
    wordStart = i + 1;
  }
  return jobs;
}

class SyllableSource {
 public:
  explicit SyllableSource(const PitchCalibration& calibration) : calibration_(calibration) {}

  // The syllable's samples (22050 Hz) with its onset length and vowel span inside them.
  bool get(const SyllableJob& job, int pitchValue, std::vector<float>& samples, SyllableCut& cut,
           std::string& error) {
    const Speech* speech = nullptr;
    std::vector<SyllableCut> cuts;
    if (!speak(job.word, pitchValue, speech, error)) return false;
    std::size_t index = job.index;
    if (!cutSyllables(*speech, job.count, cuts)) {
      // espeak-ng speaks fewer vowels than the song writes syllables: sing this one alone.
      if (!speak(job.own, pitchValue, speech, error)) return false;
      if (!cutSyllables(*speech, 1, cuts)) {
        error = "espeak-ng speaks no vowel in \"" + job.own + "\"";
        return false;
      }
      index = 0;
    }
    const SyllableCut& c = cuts[index];
    const std::size_t from = job.vowelOnly ? c.vowelBegin : c.begin;
    samples.assign(speech->samples.begin() + static_cast<long>(from),
                   speech->samples.begin() + static_cast<long>(c.end));
    cut = {0, c.vowelBegin - from, c.vowelEnd - from, c.end - from};
    return true;
  }

  int sampleRate() const { return sampleRate_; }

 private:
  bool speak(const std::string& text, int pitchValue, const Speech*& out, std::string& error) {
    auto key = std::make_pair(text, pitchValue);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
      Espeak* espeak = Espeak::shared(error);
      if (!espeak) return false;
      SpeechSettings s = calibration_.voice;
      s.pitch = pitchValue;
      Speech speech;
      if (!espeak->speak(text, s, speech, error)) return false;
      sampleRate_ = speech.sampleRate;
      it = cache_.emplace(key, std::move(speech)).first;
    }
    out = &it->second;
    return true;
  }

  const PitchCalibration& calibration_;
  std::map<std::pair<std::string, int>, Speech> cache_;
  int sampleRate_ = 22050;
};

// The onset and coda play at their own speed; the vowel's steady middle takes up the rest.
std::vector<float> fitSyllable(const std::vector<float>& x, const SyllableCut& cut,
                               std::size_t target, int rate) {
  const double onset = static_cast<double>(cut.vowelBegin);
  const double vowel = static_cast<double>(cut.vowelEnd - cut.vowelBegin);
  const double coda = static_cast<double>(x.size() - cut.vowelEnd);
  const double steadyBegin = onset + 0.2 * vowel, steadyEnd = onset + 0.8 * vowel;
  const double total = static_cast<double>(target);
  if (onset + coda + minVowel * rate > total || vowel < 0.02 * rate) {
    return wsolaStretch(x, target, rate);
  }
  const double tail = static_cast<double>(x.size()) - steadyEnd;
  const std::vector<WarpPoint> map = {{0, 0},
                                      {steadyBegin, steadyBegin},
                                      {total - tail, steadyEnd},
                                      {total, static_cast<double>(x.size())}};
  return wsolaStretch(x, map, target, rate);
}

void fade(std::vector<float>& x, std::size_t in, std::size_t out) {
  in = std::min(in, x.size());
  out = std::min(out, x.size());
  for (std::size_t i = 0; i < in; ++i) x[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) x[x.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace

std::string spokenText(const std::string& syllable) {
  std::string out;
  for (char c : syllable) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '\'' || u >= 0x80) out += c;
  }
  return out;
}

bool singLines(const std::vector<SungLine>& lines, std::int64_t frames,
               const PitchCalibration& calibration, VoiceTrack& out, std::string& error) {
  out = VoiceTrack{};
  out.mono.assign(static_cast<std::size_t>(frames), 0.0f);
  SyllableSource source(calibration);
  double previousEnd = -1;
  for (const SungLine& line : lines) {
    const std::vector<SyllableJob> jobs = syllableJobs(line);
    struct Piece {
      std::vector<float> samples;
      SyllableCut cut;
      double lead = 0;
    };
    std::vector<Piece> pieces(line.notes.size());
    for (std::size_t i = 0; i < line.notes.size(); ++i) {
      const int pv = calibration.nearest(midiToHz(line.notes[i].pitch));
      if (!source.get(jobs[i], pv, pieces[i].samples, pieces[i].cut, error)) {
        error = "bucket " + std::to_string(line.bucket) + ", \"" + line.notes[i].syllable +
                "\": " + error;
        return false;
      }
      const double onset = static_cast<double>(pieces[i].cut.vowelBegin) / source.sampleRate();
      pieces[i].lead = std::min(onset * 0.6, i == 0 ? lineLead : innerLead);
    }
    // A line may begin early only into silence after the line before.
    if (!pieces.empty()) {
      pieces[0].lead = std::clamp(line.notes[0].start - previousEnd - breath, 0.0, pieces[0].lead);
    }
    SungSpan span{1e9, 0};
    for (std::size_t i = 0; i < line.notes.size(); ++i) {
      const TimedNote& n = line.notes[i];
      Piece& p = pieces[i];
      if (p.samples.empty()) continue;
      const double start = n.start - p.lead;
      const bool legato = i + 1 < line.notes.size() && line.notes[i + 1].start - n.end < 0.001 &&
                          !pieces[i + 1].samples.empty();
      const bool inWord =
          legato && jobs[i + 1].word == jobs[i].word && jobs[i + 1].index == jobs[i].index + 1;
      const double end = (legato ? line.notes[i + 1].start - pieces[i + 1].lead : n.end) -
                         (inWord ? joint : breath);
      const int rate = source.sampleRate();
      const auto target = static_cast<std::size_t>(std::max(0.0, std::floor((end - start) * rate)));
      if (target < 16) continue;
      std::vector<float> sung = fitSyllable(p.samples, p.cut, target, rate);
      fade(sung, static_cast<std::size_t>(0.002 * rate), static_cast<std::size_t>(0.008 * rate));
      std::vector<float> at48 = resample(sung, rate, renderRate);
      // Resampling must not run past the planned end.
      at48.resize(
          std::min<std::size_t>(at48.size(), static_cast<std::size_t>((end - start) * renderRate)));
      const std::int64_t first = toFrame(start);
      for (std::size_t k = 0; k < at48.size(); ++k) {
        const std::int64_t f = first + static_cast<std::int64_t>(k);
        if (f >= 0 && f < frames) out.mono[static_cast<std::size_t>(f)] += at48[k];
      }
      span.start = std::min(span.start, start);
      span.end = std::max(span.end, toSeconds(first + static_cast<std::int64_t>(at48.size())));
    }
    if (span.start > span.end) span = {line.cueStart, line.cueStart};
    previousEnd = std::max(previousEnd, span.end);
    out.lines.push_back(span);
  }
  return true;
}

}  // namespace hh
