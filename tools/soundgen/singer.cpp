#include "tools/soundgen/singer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "tools/soundgen/flite_voice.h"
#include "tools/soundgen/levels.h"
#include "tools/soundgen/pitch_track.h"
#include "tools/soundgen/resample.h"
#include "tools/soundgen/score.h"

namespace hh {
namespace {

constexpr double lineLead = 0.015;      // s: how far a line's first consonant may come early
constexpr double innerLead = 0.06;      // s: the same inside a line, so vowels land on the beat
constexpr double lineVowelBy = 0.025;   // s after its note: a line's first vowel, heard on cue
constexpr double codaMax = 0.08;        // s: closing consonants, without a speaker's lengthening
constexpr double breath = 0.012;        // s: kept free before a rest or the cue's end
constexpr double releaseMax = 0.09;     // s: a line's last note lets go this early, a breath
constexpr double minVowel = 0.04;       // s: below this the whole syllable is compressed
constexpr double glideSeconds = 0.035;  // s: the slide into a note sung straight after another
constexpr double vibratoRate = 5.5;     // Hz
constexpr double vibratoDepth = 0.25;   // semitones either side, on notes held long enough
constexpr double vibratoFrom = 0.2;     // s into the note, then swelling over
constexpr double vibratoSwell = 0.25;   // s
constexpr double vibratoMinNote = 0.4;  // s
constexpr double consonantLiftDb = 4;
constexpr double fadeIn = 0.002, fadeOut = 0.008;  // s at the edges of the sung stretches

bool hasLetters(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
}

// A word of the line: its text for the voice and the notes that start its syllables. A note
// without letters carries the syllable before it on (a melisma).
struct SongWord {
  std::string text;
  std::vector<std::size_t> syllableNotes;
};

std::vector<SongWord> songWords(const SungLine& line) {
  std::vector<SongWord> words;
  bool joining = false;
  for (std::size_t i = 0; i < line.notes.size(); ++i) {
    const std::string& t = line.notes[i].syllable;
    if (!hasLetters(t)) continue;
    if (!joining) words.emplace_back();
    SongWord& w = words.back();
    // "a-laying", "a-leaping": the voice says the two words, not one made-up word.
    w.text += spokenText(t);
    if (w.syllableNotes.empty() && t == "a-") w.text += '-';
    w.syllableNotes.push_back(i);
    joining = t.back() == '-';
  }
  return words;
}

// One syllable to sing: the notes it is held over and the spoken phones it is made of.
struct Unit {
  std::size_t firstNote = 0, lastNote = 0;
  std::size_t firstPhone = 0, endPhone = 0;     // [first, end) of the speech's phones
  double onsetEnd = 0, nucleusEnd = 0;          // spoken seconds: where its vowel starts and ends
  double start = 0, end = 0;                    // recording seconds it is sung over
  std::vector<std::pair<double, double>> warp;  // (recording s, spoken s), increasing
};

bool findUnits(const SungLine& line, const std::vector<SongWord>& words, const FliteSpeech& speech,
               std::vector<Unit>& units, std::string& error) {
  units.clear();
  for (std::size_t w = 0; w < words.size(); ++w) {
    // The phones of each of the voice's syllables in this word.
    std::vector<std::pair<std::size_t, std::size_t>> syllables;
    for (std::size_t p = 0; p < speech.phones.size(); ++p) {
      const FlitePhone& ph = speech.phones[p];
      if (ph.token != static_cast<int>(w)) continue;
      const auto s = static_cast<std::size_t>(ph.syllable);
      if (syllables.size() <= s) syllables.resize(s + 1, {p, p});
      if (syllables[s].first == syllables[s].second) syllables[s].first = p;
      syllables[s].second = p + 1;
    }
    if (syllables.empty()) {
      error = "Flite says nothing for \"" + words[w].text + "\"";
      return false;
    }
    const std::vector<std::size_t>& notes = words[w].syllableNotes;
    // More spoken syllables than sung ones: the last sung one takes the rest. Fewer: the last
    // spoken one is held over the remaining notes.
    const std::size_t count = std::min(notes.size(), syllables.size());
    for (std::size_t j = 0; j < count; ++j) {
      Unit u;
      u.firstNote = notes[j];
      u.firstPhone = syllables[j].first;
      u.endPhone = (j + 1 == count ? syllables.back() : syllables[j]).second;
      units.push_back(u);
    }
  }
  // Each unit is held until the next one starts.
  for (std::size_t k = 0; k < units.size(); ++k) {
    units[k].lastNote = k + 1 < units.size() ? units[k + 1].firstNote - 1 : line.notes.size() - 1;
  }
  for (Unit& u : units) {
    const FlitePhone* first = &speech.phones[u.firstPhone];
    const FlitePhone* last = &speech.phones[u.endPhone - 1];
    u.onsetEnd = first->start;
    u.nucleusEnd = last->end;
    bool vowel = false;
    for (std::size_t p = u.firstPhone; p < u.endPhone; ++p) {
      const FlitePhone& ph = speech.phones[p];
      if (!ph.vowel) continue;
      if (!vowel) u.onsetEnd = ph.start;
      u.nucleusEnd = ph.end;
      vowel = true;
    }
  }
  return true;
}

// Places each unit on the recording's time line and maps that time back to the spoken time.
void timeUnits(const SungLine& line, const FliteSpeech& speech, double previousLineEnd,
               double previousCueEnd, std::vector<Unit>& units) {
  std::vector<double> lead(units.size());
  for (std::size_t k = 0; k < units.size(); ++k) {
    const double onset = units[k].onsetEnd - speech.phones[units[k].firstPhone].start;
    lead[k] = std::min(onset * 0.6, k == 0 ? lineLead : innerLead);
  }
  // A line may begin early only into silence after the line before, and not while that
  // line's cue still runs.
  if (!units.empty()) {
    const double start = line.notes[units[0].firstNote].start;
    lead[0] = std::clamp(std::min(start - previousLineEnd - breath, start - previousCueEnd), 0.0,
                         lead[0]);
  }
  for (std::size_t k = 0; k < units.size(); ++k) {
    Unit& u = units[k];
    const TimedNote& first = line.notes[u.firstNote];
    const TimedNote& last = line.notes[u.lastNote];
    u.start = first.start - lead[k];
    if (k + 1 < units.size()) {
      const double next = line.notes[units[k + 1].firstNote].start;
      const double nextStart = next - lead[k + 1];
      u.end = next - last.end < 0.001 ? nextStart : std::min(last.end - breath, nextStart);
    } else {
      u.end = last.end - std::max(breath, std::min(releaseMax, 0.25 * (last.end - first.start)));
    }
    const double srcStart = speech.phones[u.firstPhone].start;
    const double srcEnd = speech.phones[u.endPhone - 1].end;
    double onset = u.onsetEnd - srcStart, coda = srcEnd - u.nucleusEnd;
    if (k == 0) onset = std::min(onset, lead[0] + lineVowelBy);
    coda = std::min(coda, codaMax);
    const double span = u.end - u.start;
    if (onset + coda + minVowel > span) {
      const double scale = std::max(0.0, span - minVowel) / std::max(1e-9, onset + coda);
      onset *= scale;
      coda *= scale;
    }
    // The vowel's first and last quarters keep their spoken speed where there is room, so its
    // glides from and to the consonants stay natural; the steady middle is held.
    const double vowelSrc = u.nucleusEnd - u.onsetEnd;
    const double vowelDst = span - onset - coda;
    const double edge = std::min(0.25 * vowelSrc, 0.25 * vowelDst);
    u.warp = {{u.start, srcStart},
              {u.start + onset, u.onsetEnd},
              {u.start + onset + edge, u.onsetEnd + edge},
              {u.end - coda - edge, u.nucleusEnd - edge},
              {u.end - coda, u.nucleusEnd},
              {u.end, srcEnd}};
  }
}

double spokenTimeAt(const Unit& u, double t) {
  for (std::size_t i = 1; i < u.warp.size(); ++i) {
    const auto& [t0, s0] = u.warp[i - 1];
    const auto& [t1, s1] = u.warp[i];
    if (t <= t1 || i + 1 == u.warp.size()) {
      return t1 > t0 ? s0 + (s1 - s0) * std::clamp((t - t0) / (t1 - t0), 0.0, 1.0) : s1;
    }
  }
  return u.warp.back().second;
}

// The sung pitch (MIDI key) at `t` within a unit: the note under way, slid into from the one
// before when they join, with a vibrato swelling on a held note.
double pitchAt(const SungLine& line, const Unit& u, double t) {
  std::size_t n = u.firstNote;
  while (n < u.lastNote && line.notes[n + 1].start <= t) ++n;
  const TimedNote& note = line.notes[n];
  double key = note.pitch;
  const double into = t - note.start;
  if (n > 0 && into >= 0 && into < glideSeconds && note.start - line.notes[n - 1].end < 0.001) {
    const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * into / glideSeconds);
    key = line.notes[n - 1].pitch + (note.pitch - line.notes[n - 1].pitch) * w;
  }
  const double held = (n == u.lastNote ? u.end : note.end) - note.start;
  if (held >= vibratoMinNote && into > vibratoFrom) {
    const double swell = std::min(1.0, (into - vibratoFrom) / vibratoSwell);
    key +=
        vibratoDepth * swell * std::sin(2 * std::numbers::pi * vibratoRate * (into - vibratoFrom));
  }
  return key;
}

bool isVowelAt(const FliteSpeech& speech, double spoken) {
  for (const FlitePhone& ph : speech.phones) {
    if (spoken < ph.end) return ph.vowel;
  }
  return false;
}

// The line sung: 16 kHz from the vocoder, lifted on its consonants, starting at the first
// unit's start.
std::vector<float> singLine(FliteVoice& voice, const SungLine& line, const FliteSpeech& speech,
                            const std::vector<Unit>& units) {
  const double fs = speech.frameSeconds;
  const double from = units.front().start, to = units.back().end;
  const auto frames = static_cast<std::size_t>(std::ceil((to - from) / fs)) + 2;
  const std::size_t spokenFrames = speech.frames();
  const auto ch = static_cast<std::size_t>(speech.channels);
  const auto st = static_cast<std::size_t>(speech.strengths);
  std::vector<float> params(frames * ch), excitation(frames * st), f0(frames, 0.0f);
  std::vector<double> gain(frames, 1.0);
  std::size_t k = 0;
  for (std::size_t j = 0; j < frames; ++j) {
    const double t = from + static_cast<double>(j) * fs;
    while (k + 1 < units.size() && t >= units[k].end) ++k;
    const Unit& u = units[k];
    const bool sung = t >= u.start && t < u.end;
    // Between units the frames are the pause the voice began with; they are masked to silence.
    const double q = sung ? spokenTimeAt(u, t) / fs : 0.0;
    const auto a = std::min(static_cast<std::size_t>(q), spokenFrames - 1);
    const std::size_t b = std::min(a + 1, spokenFrames - 1);
    const auto w = static_cast<float>(q - std::floor(q));
    for (std::size_t c = 0; c < ch; ++c) {
      params[j * ch + c] = (1 - w) * speech.params[a * ch + c] + w * speech.params[b * ch + c];
    }
    for (std::size_t c = 0; c < st; ++c) {
      excitation[j * st + c] =
          (1 - w) * speech.excitation[a * st + c] + w * speech.excitation[b * st + c];
    }
    const std::size_t nearest = w < 0.5f ? a : b;
    if (sung && speech.params[nearest * ch] > 0) {
      f0[j] = static_cast<float>(midiToHz(pitchAt(line, u, t)));
    }
    if (sung && !isVowelAt(speech, q * fs)) gain[j] = dbToGain(consonantLiftDb);
  }
  std::vector<float> sound = voice.vocode(speech, params, excitation, f0);
  const double perFrame = fs * speech.sampleRate;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double pos = static_cast<double>(i) / perFrame;
    const auto a = std::min(static_cast<std::size_t>(pos), frames - 1);
    const std::size_t b = std::min(a + 1, frames - 1);
    const double w = pos - std::floor(pos);
    sound[i] *= static_cast<float>((1 - w) * gain[a] + w * gain[b]);
  }
  return sound;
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

bool singLines(const std::vector<SungLine>& lines, std::int64_t frames, VoiceTrack& out,
               std::string& error) {
  out = VoiceTrack{};
  out.mono.assign(static_cast<std::size_t>(frames), 0.0f);
  FliteVoice* voice = FliteVoice::shared(error);
  if (!voice) return false;
  double previousEnd = -1, previousCueEnd = -1;
  for (const SungLine& line : lines) {
    const std::vector<SongWord> words = songWords(line);
    std::string text;
    for (const SongWord& w : words) text += (text.empty() ? "" : " ") + w.text;
    FliteSpeech speech;
    std::vector<Unit> units;
    if (words.empty() || !voice->speak(text, speech, error) ||
        !findUnits(line, words, speech, units, error)) {
      if (words.empty()) error = "nothing to sing";
      error = "bucket " + std::to_string(line.bucket) + ": " + error;
      return false;
    }
    timeUnits(line, speech, previousEnd, previousCueEnd, units);
    previousCueEnd = line.cueEnd;
    std::erase_if(units, [](const Unit& u) { return u.end - u.start < 0.005; });
    if (units.empty()) {
      out.lines.push_back({line.cueStart, line.cueStart});
      continue;
    }
    const std::vector<float> at48 =
        resample(singLine(*voice, line, speech, units), speech.sampleRate, renderRate);
    // Only the units' own stretches sound, faded at their edges; joined units run on.
    const std::int64_t first = toFrame(units.front().start);
    for (std::size_t k = 0; k < units.size(); ++k) {
      const bool joinsBefore = k > 0 && units[k].start - units[k - 1].end < 1e-6;
      const bool joinsAfter = k + 1 < units.size() && units[k + 1].start - units[k].end < 1e-6;
      const std::int64_t a = toFrame(units[k].start), b = toFrame(units[k].end);
      for (std::int64_t f = std::max<std::int64_t>(a, 0); f < std::min(b, frames); ++f) {
        const auto i = static_cast<std::size_t>(f - first);
        if (i >= at48.size()) break;
        const double t = toSeconds(f);
        double g = 1;
        if (!joinsBefore) g = std::min(g, (t - units[k].start) / fadeIn);
        if (!joinsAfter) g = std::min(g, (units[k].end - t) / fadeOut);
        out.mono[static_cast<std::size_t>(f)] +=
            static_cast<float>(std::clamp(g, 0.0, 1.0)) * at48[i];
      }
    }
    const SungSpan span{units.front().start, units.back().end};
    previousEnd = std::max(previousEnd, span.end);
    out.lines.push_back(span);
  }
  return true;
}

}  // namespace hh
