/*
 * Turns the text of a song file into a checked list of lyric cues. parseCueTable goes through the
 * cues in order and gives up at the first fault, putting the cue's place in front of the cause
 * reported by the field checks. Rows gather in a local table that reaches the caller only when
 * every cue has passed, so a failure never hands over half a song.
 */
#include "playback/cue_table.h"

#include <cmath>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

namespace hh {
namespace {

using nlohmann::json;

// Builds the prefix of a message, such as "cues[3] (bucket 12)". The bucket is added only when it
// is stored as an integer; otherwise the index alone must do.
std::string where(std::size_t index, const json& cue) {
  std::string s = "cues[" + std::to_string(index) + "]";
  auto b = cue.find("bucket");
  if (b != cue.end() && b->is_number_integer())
    s += " (bucket " + std::to_string(b->get<long long>()) + ")";
  return s;
}

// A whole number written either as 12 or as 12.0.
bool readBucket(const json& v, int& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  // The range is checked before the cast because converting a double that does not fit an int is
  // undefined. 12.0 passes, while 12.5 differs from its floor of 12 and is refused.
  if (!std::isfinite(d) || d != std::floor(d) || d < 0 ||
      d > static_cast<double>(std::numeric_limits<int>::max()))
    return false;
  out = static_cast<int>(d);
  return true;
}

std::string seconds(double v) {
  std::ostringstream s;
  s << v << " s";
  return s.str();
}

// Returns only the cause in problem; the caller adds the place. out may already hold the refused
// number on failure, so it must not be used then.
bool readTime(const json& cue, const char* key, double& out, std::string& problem) {
  auto it = cue.find(key);
  if (it == cue.end()) {
    problem = std::string("missing \"") + key + "\"";
    return false;
  }
  if (!it->is_number()) {
    problem = std::string("\"") + key + "\" must be a number of seconds";
    return false;
  }
  out = it->get<double>();
  if (!std::isfinite(out)) {
    problem = std::string("\"") + key + "\" is not a finite number";
    return false;
  }
  if (out < 0) {
    problem = std::string("\"") + key + "\" is negative";
    return false;
  }
  return true;
}

}  // namespace

bool parseCueTable(const std::string& jsonText, std::vector<LyricCue>& out, std::string& error) {
  out.clear();
  error.clear();
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::exception& e) {
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  if (!root.is_object()) {
    error = "a song file must be a JSON object";
    return false;
  }
  auto cues = root.find("cues");
  if (cues == root.end() || !cues->is_array()) {
    error = "the song file has no \"cues\" array";
    return false;
  }
  if (cues->empty()) {
    error = "the \"cues\" array is empty";
    return false;
  }

  std::vector<LyricCue> table;
  table.reserve(cues->size());
  for (std::size_t i = 0; i < cues->size(); ++i) {
    const json& cue = (*cues)[i];
    if (!cue.is_object()) {
      error = "cues[" + std::to_string(i) + "] is not an object";
      return false;
    }
    const std::string at = where(i, cue);
    LyricCue c{};
    auto bucket = cue.find("bucket");
    if (bucket == cue.end()) {
      error = at + ": missing \"bucket\"";
      return false;
    }
    if (!readBucket(*bucket, c.bucket)) {
      error = at + ": \"bucket\" must be a whole number, 0 or more";
      return false;
    }
    auto text = cue.find("text");
    if (text == cue.end() || !text->is_string()) {
      error = at + ": \"text\" must be a string";
      return false;
    }
    c.text = text->get<std::string>();
    std::string problem;
    // The second read is skipped when the first fails, so problem names the earlier field.
    if (!readTime(cue, "start", c.start, problem) || !readTime(cue, "end", c.end, problem)) {
      error = at + ": " + problem;
      return false;
    }
    // Equal times are accepted: a cue may last zero seconds.
    if (c.end < c.start) {
      error = at + ": ends at " + seconds(c.end) + ", before it starts at " + seconds(c.start);
      return false;
    }
    // After bucket 8, both 8 and 7 are refused. Lookups by bucket yield a single cue, so a
    // repeated bucket would leave one line unshown.
    if (!table.empty() && c.bucket <= table.back().bucket) {
      error = at + ": bucket " + std::to_string(c.bucket) + " does not follow bucket " +
              std::to_string(table.back().bucket) + " of the cue before";
      return false;
    }
    table.push_back(std::move(c));
  }
  out = std::move(table);
  return true;
}

}  // namespace hh
