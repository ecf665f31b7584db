/*
 * Turns the JSON text of an effects file into checked recipes. Small readers for numbers, whole
 * numbers and texts share one convention: a missing optional key leaves the default already in the
 * struct, and a bad value sets the error and returns false. One recipe parser reads the common
 * fields and then hands over by kind; for a mix it is called again for each part. Errors gain
 * their place on the way up, as in: effect "toot": part 2: unknown noise shape "x".
 */
#include "tools/soundgen/effect_recipe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/soundgen/gm_programs.h"

namespace hh {
namespace {

using nlohmann::json;

// Leaves `out` untouched when the key is missing, so callers set the default beforehand. The
// limits themselves are allowed, and the negated comparison would refuse a NaN too.
bool number(const json& j, const char* key, double& out, double lo, double hi, std::string& error) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_number() || !(it->get<double>() >= lo && it->get<double>() <= hi)) {
    error = std::string("\"") + key + "\" must be a number from " + std::to_string(lo) + " to " +
            std::to_string(hi);
    return false;
  }
  out = it->get<double>();
  return true;
}

// Reads through the double version, so 3.0 counts as whole and 3.5 is refused. The range check
// comes before the cast, which keeps the value within what an int can hold.
bool integer(const json& j, const char* key, int& out, int lo, int hi, std::string& error) {
  double v = out;
  if (!number(j, key, v, lo, hi, error)) return false;
  if (v != std::floor(v)) {
    error = std::string("\"") + key + "\" must be a whole number";
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

// An optional text may be left out, but once the key is there it must be a string with something
// in it.
bool text(const json& j, const char* key, std::string& out, bool required, std::string& error) {
  auto it = j.find(key);
  if (it == j.end() && !required) return true;
  if (it == j.end() || !it->is_string() || it->get<std::string>().empty()) {
    error = std::string("needs a text \"") + key + "\"";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool parseNote(const json& n, RecipeNote& out, std::string& error) {
  if (!n.is_array() || n.size() < 2 || n.size() > 3 || !n[1].is_number() ||
      !(n[1].get<double>() > 0) || (n.size() == 3 && !n[2].is_number_integer())) {
    error = "a note is not [key or [keys], beats, velocity?]: " + n.dump();
    return false;
  }
  // Wraps a single key in a list so that one loop serves both a note and a chord.
  const json keys = n[0].is_array() ? n[0] : json::array({n[0]});
  for (const json& k : keys) {
    if (!k.is_number_integer() || k.get<int>() < 0 || k.get<int>() > 127) {
      error = "a key is not 0..127: " + n.dump();
      return false;
    }
    // A key of 0 is valid but adds nothing. [0, 1] therefore ends with no keys and one beat, a
    // rest that still takes its time, and a 0 inside a chord is simply dropped.
    if (k.get<int>() > 0) out.keys.push_back(k.get<int>());
  }
  out.beats = n[1].get<double>();
  if (n.size() == 3) out.velocity = n[2].get<int>();
  // Also covers the default of 100 when the note gives no velocity, which passes.
  if (out.velocity < 1 || out.velocity > 127) {
    error = "a velocity is not 1..127: " + n.dump();
    return false;
  }
  return true;
}

bool parseNotes(const json& j, bool drums, NotesRecipe& r, std::string& error) {
  r.drums = drums;
  // Drums take their sounds from the keys, so "instrument" and "program" are not read for them.
  if (!drums) {
    std::string instrument;
    if (!text(j, "instrument", instrument, false, error)) return false;
    if (!instrument.empty()) {
      r.program = gmProgram(instrument);
      if (r.program < 0) {
        error = "no General-MIDI instrument \"" + instrument + "\"";
        return false;
      }
    }
    // Read after the instrument name, so a "program" number wins when a recipe gives both, and the
    // name's program stays when it does not.
    if (!integer(j, "program", r.program, 0, 127, error)) return false;
  }
  if (!number(j, "bpm", r.bpm, 20, 2000, error) || !number(j, "gate", r.gate, 0.05, 1, error) ||
      !number(j, "tail", r.tail, 0, 5, error)) {
    return false;
  }
  auto notes = j.find("notes");
  if (notes == j.end() || !notes->is_array() || notes->empty()) {
    error = "needs a list of \"notes\"";
    return false;
  }
  for (const json& n : *notes) {
    RecipeNote note;
    if (!parseNote(n, note, error)) return false;
    r.notes.push_back(std::move(note));
  }
  return true;
}

bool parseVoice(const json& j, VoiceRecipe& r, std::string& error) {
  // Set before the reading below, because "voice" is optional and a missing key keeps this value.
  r.speech.voice = "bright";
  if (!text(j, "text", r.text, true, error) || !text(j, "voice", r.speech.voice, false, error) ||
      !integer(j, "pitch", r.speech.pitch, 0, 99, error) ||
      !integer(j, "range", r.speech.range, 0, 99, error) ||
      !integer(j, "rate", r.speech.rate, 80, 450, error) ||
      !integer(j, "volume", r.speech.volume, 1, 200, error)) {
    return false;
  }
  // espeak-ng's own voices wobble their pitch from a counter that runs on across utterances;
  // ours hold still, so the same recipe gives the same sound.
  const std::filesystem::path file = std::filesystem::path(voicesDir()) / r.speech.voice;
  // A slash is refused so that the name means a file directly in the voices folder and not a path.
  // Speech would otherwise fall back to looking up one of espeak-ng's own voices by that name.
  if (r.speech.voice.find('/') != std::string::npos || !std::filesystem::is_regular_file(file)) {
    error = "voice \"" + r.speech.voice + "\" is not one of ours in tools/soundgen/voices";
    return false;
  }
  return true;
}

bool parseNoise(const json& j, NoiseRecipe& r, std::string& error) {
  // The seed is read as an int because the whole-number reader writes one; its upper limit of 2^30
  // fits, and the value is widened once checked.
  int seed = 1;
  if (!text(j, "shape", r.shape, true, error) || !number(j, "duration", r.duration, 0, 10, error) ||
      !number(j, "from", r.from, 0, 20000, error) || !number(j, "to", r.to, 0, 20000, error) ||
      !number(j, "rate", r.rate, 0, 50, error) || !integer(j, "count", r.count, 0, 100, error) ||
      !integer(j, "seed", seed, 0, 1 << 30, error)) {
    return false;
  }
  r.seed = static_cast<std::uint64_t>(seed);
  const std::vector<std::string>& shapes = noiseShapes();
  // Checked against the synthesizer's own list, so a misspelt shape fails while parsing, before
  // anything is rendered.
  if (std::find(shapes.begin(), shapes.end(), r.shape) == shapes.end()) {
    error = "unknown noise shape \"" + r.shape + "\"";
    return false;
  }
  return true;
}

bool parseBand(const json& j, EffectRecipe& r, std::string& error) {
  auto it = j.find("band");
  if (it == j.end()) return true;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    error = "\"band\" must be [low, high] in Hz";
    return false;
  }
  r.bandLow = (*it)[0].get<double>();
  r.bandHigh = (*it)[1].get<double>();
  // The order of the two edges matters only when the upper one is closed: [300, 0] passes as
  // everything above 300 Hz, while [3000, 300] is refused.
  if (!(r.bandLow >= 0 && r.bandHigh >= 0 && r.bandLow <= 20000 && r.bandHigh <= 20000) ||
      (r.bandHigh > 0 && r.bandLow >= r.bandHigh)) {
    error = "\"band\" must be [low, high] in Hz, low under high, 0 for an open side";
    return false;
  }
  return true;
}

// Declared ahead because recipes and mixes parse each other.
bool parseRecipe(const std::string& name, const json& j, bool asPart, EffectRecipe& r,
                 std::string& error);

bool parseMix(const json& j, EffectRecipe& r, std::string& error) {
  auto parts = j.find("parts");
  if (parts == j.end() || !parts->is_array() || parts->empty()) {
    error = "needs a list of \"parts\"";
    return false;
  }
  for (std::size_t k = 0; k < parts->size(); ++k) {
    EffectRecipe part;
    // Each part takes the name of its mix, and errors count parts from 1.
    if (!parseRecipe(r.name, (*parts)[k], true, part, error)) {
      error = "part " + std::to_string(k + 1) + ": " + error;
      return false;
    }
    r.parts.push_back(std::move(part));
  }
  return true;
}

bool parseRecipe(const std::string& name, const json& j, bool asPart, EffectRecipe& r,
                 std::string& error) {
  r.name = name;
  if (!j.is_object()) {
    error = "not an object";
    return false;
  }
  std::string kind;
  if (!text(j, "kind", kind, true, error) || !number(j, "max", r.maxSeconds, 0.05, 10, error) ||
      !parseBand(j, r, error)) {
    return false;
  }
  // Parts alone read "at" and "gain". Refusing a mix within a mix keeps the recursion to one
  // level.
  if (asPart) {
    if (j.contains("max")) {
      error = "a part takes no \"max\": the whole mix is cut";
      return false;
    }
    if (kind == "mix") {
      error = "a part cannot be a mix itself";
      return false;
    }
    if (!number(j, "at", r.at, 0, 10, error) || !number(j, "gain", r.gainDb, -40, 20, error)) {
      return false;
    }
  }
  // Both kinds render as notes; the flag passed on is what tells drums apart.
  if (kind == "notes" || kind == "drums") {
    r.kind = EffectKind::notes;
    return parseNotes(j, kind == "drums", r.notes, error);
  }
  if (kind == "voice") {
    r.kind = EffectKind::voice;
    return parseVoice(j, r.voice, error);
  }
  if (kind == "noise") {
    r.kind = EffectKind::noise;
    return parseNoise(j, r.noise, error);
  }
  if (kind == "mix") {
    r.kind = EffectKind::mix;
    return parseMix(j, r, error);
  }
  error = "unknown kind \"" + kind + "\" (notes, drums, voice, noise or mix)";
  return false;
}

}  // namespace

bool parseEffectRecipes(const std::string& jsonText, std::vector<EffectRecipe>& out,
                        std::string& error) {
  out.clear();
  // The arguments after the text mean no callback, no exceptions and comments allowed. A syntax
  // error therefore comes back as a discarded value, which the next test catches.
  json j = json::parse(jsonText, nullptr, false, true);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object of name -> recipe";
    return false;
  }
  for (const auto& [name, recipe] : j.items()) {
    // The name becomes the file name of the sound, so path separators, dots and spaces are kept
    // out of it.
    if (name.empty() || name.find_first_of("/\\. ") != std::string::npos) {
      error = "\"" + name + "\" cannot name a sound asset";
      return false;
    }
    EffectRecipe r;
    if (!parseRecipe(name, recipe, false, r, error)) {
      error = "effect \"" + name + "\": " + error;
      return false;
    }
    // Recipes before a failing one are already in `out`, so its content counts only when the call
    // returns true.
    out.push_back(std::move(r));
  }
  return true;
}

}  // namespace hh
