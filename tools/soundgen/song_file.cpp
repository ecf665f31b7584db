/*
 * Turns a song's JSON text into a checked SongFile, stopping at the first fault with a message.
 * The field readers test a value's type before converting it, the section and cue parsers build on
 * them and test limits within one element, and parseSongFile then tests what must hold between
 * elements. Messages gain their place on the way up, so a bad file reads like "path: cue 3: ends
 * before it starts". The result is filled as parsing goes, so it is complete only when true is
 * returned.
 */
#include "tools/soundgen/song_file.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "tools/soundgen/text_file.h"

namespace hh {
namespace {

using nlohmann::json;

constexpr double timeSlack = 1e-3;  // seconds: sections must meet to the millisecond
constexpr double beatSlack = 1e-6;

bool getString(const json& j, const char* key, std::string& out, std::string& error) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) {
    error = std::string("missing text field \"") + key + "\"";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// Takes whole and fractional JSON numbers alike. `out` is already overwritten when a non-finite
// value is refused.
bool getNumber(const json& j, const char* key, double& out, std::string& error) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) {
    error = std::string("missing number field \"") + key + "\"";
    return false;
  }
  out = it->get<double>();
  if (!std::isfinite(out)) {
    error = std::string("field \"") + key + "\" is not finite";
    return false;
  }
  return true;
}

// Stricter than getNumber: a number written with a fraction part, even 3.0, is refused rather than
// rounded.
bool getInt(const json& j, const char* key, int& out, std::string& error) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) {
    error = std::string("missing whole-number field \"") + key + "\"";
    return false;
  }
  out = it->get<int>();
  return true;
}

bool positive(double v) {
  return std::isfinite(v) && v > 0;
}

// A missing list is valid and leaves the section without chords, which also skips the beat total
// check in parseSection.
bool parseChords(const json& j, SongSection& s, std::string& error) {
  auto it = j.find("chords");
  if (it == j.end()) return true;
  if (!it->is_array()) {
    error = "\"chords\" is not a list";
    return false;
  }
  for (const json& c : *it) {
    // The array, size and type tests come first because the indexing and get calls after them rely
    // on the element having that shape.
    if (!c.is_array() || c.size() != 2 || !c[0].is_string() || !c[1].is_number() ||
        !positive(c[1].get<double>())) {
      error = "a chord is not [symbol, beats]: " + c.dump();
      return false;
    }
    s.chords.push_back({c[0].get<std::string>(), c[1].get<double>()});
  }
  return true;
}

bool parseTune(const json& j, SongSection& s, std::string& error) {
  auto it = j.find("tune");
  if (it == j.end()) return true;
  if (!it->is_array()) {
    error = "\"tune\" is not a list";
    return false;
  }
  for (const json& n : *it) {
    // Pitch 0 is let through here as a rest, whereas a cue's notes must start at 1.
    if (!n.is_array() || n.size() != 2 || !n[0].is_number_integer() || !n[1].is_number() ||
        n[0].get<int>() < 0 || n[0].get<int>() > 127 || !positive(n[1].get<double>())) {
      error = "a tune note is not [pitch 0..127, beats]: " + n.dump();
      return false;
    }
    s.tune.push_back({n[0].get<int>(), n[1].get<double>()});
  }
  return true;
}

bool parseSection(const json& j, SongSection& s, std::string& error) {
  if (!j.is_object()) {
    error = "not an object";
    return false;
  }
  if (!getNumber(j, "start", s.start, error) || !getNumber(j, "end", s.end, error) ||
      !getNumber(j, "beats", s.beats, error) || !parseChords(j, s, error) ||
      !parseTune(j, s, error)) {
    return false;
  }
  // Beats above 0 keep beatSeconds() from dividing by zero, and end after start keeps its result
  // positive: 4 s over 8 beats gives 0.5 s.
  if (!(s.end > s.start) || !positive(s.beats)) {
    error = "needs end after start and beats above 0";
    return false;
  }
  double chordBeats = 0, tuneBeats = 0;
  for (const SongChord& c : s.chords) chordBeats += c.beats;
  for (const SongTuneNote& n : s.tune) tuneBeats += n.beats;
  // Chords, when given, must fill the section exactly, in either direction within the slack. The
  // tune below may stop early but not overrun.
  if (!s.chords.empty() && std::abs(chordBeats - s.beats) > beatSlack) {
    error = "chords fill " + std::to_string(chordBeats) + " beats of " + std::to_string(s.beats);
    return false;
  }
  if (tuneBeats > s.beats + beatSlack) {
    error = "tune runs " + std::to_string(tuneBeats) + " beats, longer than the section";
    return false;
  }
  return true;
}

bool parseCue(const json& j, SongCue& c, std::string& error) {
  if (!j.is_object()) {
    error = "not an object";
    return false;
  }
  if (!getInt(j, "bucket", c.bucket, error) || !getNumber(j, "start", c.start, error) ||
      !getNumber(j, "end", c.end, error)) {
    return false;
  }
  // Optional: an absent or non-string text leaves the cue's text empty instead of failing.
  if (auto t = j.find("text"); t != j.end() && t->is_string()) c.text = t->get<std::string>();
  // Equal times pass here, so a blank cue may have no length; a cue with notes is held to more
  // further down.
  if (c.end < c.start) {
    error = "ends before it starts";
    return false;
  }
  auto it = j.find("notes");
  if (it == j.end()) return true;
  if (!it->is_array()) {
    error = "\"notes\" is not a list";
    return false;
  }
  for (const json& n : *it) {
    if (!n.is_array() || n.size() != 3 || !n[0].is_string() || !n[1].is_number_integer() ||
        !n[2].is_number() || n[1].get<int>() < 1 || n[1].get<int>() > 127 ||
        !positive(n[2].get<double>())) {
      error = "a note is not [text, pitch 1..127, beats]: " + n.dump();
      return false;
    }
    c.notes.push_back({n[0].get<std::string>(), n[1].get<int>(), n[2].get<double>()});
  }
  if (!c.notes.empty() && !(c.end > c.start)) {
    error = "has notes but no time to sing them";
    return false;
  }
  return true;
}

// Sections must run from 0 to the song's length without gaps or overlaps. Each start is compared
// with the end actually given before it: after a section ending at 10, a start of 10.0005 passes
// and 10.002 fails.
bool checkTiling(const SongFile& s, std::string& error) {
  double at = 0;
  for (std::size_t i = 0; i < s.sections.size(); ++i) {
    if (std::abs(s.sections[i].start - at) > timeSlack) {
      error = "section " + std::to_string(i) + " starts at " + std::to_string(s.sections[i].start) +
              " s, not at " + std::to_string(at) + " s";
      return false;
    }
    at = s.sections[i].end;
  }
  if (std::abs(at - s.length) > timeSlack) {
    error = "sections end at " + std::to_string(at) + " s, not at the length " +
            std::to_string(s.length) + " s";
    return false;
  }
  return true;
}

}  // namespace

bool parseSongFile(const std::string& text, SongFile& out, std::string& error) {
  out = SongFile{};
  // No callback, no exceptions, comments allowed: a syntax error comes back as a discarded value,
  // tested next.
  json j = json::parse(text, nullptr, false, true);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  double meter = 0;
  if (!getString(j, "song", out.song, error) || !getString(j, "recording", out.recording, error) ||
      !getString(j, "instrumental", out.instrumental, error) ||
      !getNumber(j, "length", out.length, error) || !getNumber(j, "meter", meter, error)) {
    return false;
  }
  if (auto k = j.find("key"); k != j.end() && k->is_string()) out.key = k->get<std::string>();
  // Absent means 0, but unlike "key" a value of the wrong type is an error.
  if (auto t = j.find("transpose"); t != j.end()) {
    if (!t->is_number_integer()) {
      error = "\"transpose\" is not a whole number";
      return false;
    }
    out.transpose = t->get<int>();
  }
  out.meter = static_cast<int>(meter);
  // The cast drops any fraction, so comparing with the original number refuses 3.5 while 4.0
  // passes as 4.
  if (out.meter < 1 || out.meter != meter || !positive(out.length)) {
    error = "needs a whole meter of at least 1 and a length above 0";
    return false;
  }
  auto sections = j.find("sections");
  auto cues = j.find("cues");
  if (sections == j.end() || !sections->is_array() || sections->empty() || cues == j.end() ||
      !cues->is_array()) {
    error = "needs a list of sections and a list of cues";
    return false;
  }
  for (std::size_t i = 0; i < sections->size(); ++i) {
    SongSection s;
    if (!parseSection((*sections)[i], s, error)) {
      error = "section " + std::to_string(i) + ": " + error;
      return false;
    }
    out.sections.push_back(std::move(s));
  }
  // Runs before the cues are read, so a fault in the time grid is reported ahead of any cue's.
  if (!checkTiling(out, error)) return false;
  for (std::size_t i = 0; i < cues->size(); ++i) {
    SongCue c;
    if (!parseCue((*cues)[i], c, error)) {
      error = "cue " + std::to_string(i) + ": " + error;
      return false;
    }
    // Equal bucket numbers in a row are accepted; only a step backwards fails. Cue times are not
    // compared with each other.
    if (!out.cues.empty() && c.bucket < out.cues.back().bucket) {
      error = "cue " + std::to_string(i) + " (bucket " + std::to_string(c.bucket) +
              ") is out of bucket order";
      return false;
    }
    if (c.end > out.length + timeSlack) {
      error = "cue " + std::to_string(i) + " (bucket " + std::to_string(c.bucket) +
              ") ends after the song";
      return false;
    }
    out.cues.push_back(std::move(c));
  }
  // The stored pitches stay untransposed; only the sum is tested. Pitch 120 with a transpose of 8
  // gives 128 and fails, though 120 alone was valid.
  for (const SongCue& c : out.cues) {
    for (const SongSyllable& n : c.notes) {
      if (n.pitch + out.transpose < 1 || n.pitch + out.transpose > 127) {
        error = "bucket " + std::to_string(c.bucket) + ": a pitch leaves the MIDI range";
        return false;
      }
    }
  }
  return true;
}

// If reading fails, `out` keeps its old contents; once parsing starts it is reset.
bool loadSongFile(const std::string& path, SongFile& out, std::string& error) {
  std::string text;
  if (!readTextFile(path, text, error)) return false;
  if (!parseSongFile(text, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace hh
