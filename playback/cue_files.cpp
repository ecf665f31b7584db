/*
 * Collects the cue tables of a folder of JSON song files into one map by song key. Each file is
 * read, checked for a string key and then parsed for cues; a failure at any step adds a message
 * and moves on to the next file. The tables that did load therefore stay in the map even when the
 * result is false.
 */
#include "playback/cue_files.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/services/text_input.h"

namespace hh {

bool loadCueTables(const std::string& songsDir, CueTableSet& out,
                   std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  out.clear();
  errors.clear();
  std::error_code ec;
  if (!fs::is_directory(songsDir, ec)) {
    errors.push_back(songsDir + ": no folder of song files");
    return false;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(songsDir, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) errors.push_back(songsDir + ": cannot be listed: " + ec.message());
  // Directory order is unspecified; sorting fixes the order of the messages and, when two files
  // share a key, lets the later path win.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string where = file.string();
    std::string text, why;
    if (!readTextInput(where, text, why)) {
      errors.push_back(where + ": cannot be read: " + why);
      continue;
    }
    // With exceptions off, bad text yields a discarded value instead of throwing.
    auto song = nlohmann::json::parse(text, nullptr, false);
    if (song.is_discarded()) {
      errors.push_back(where + ": not JSON");
      continue;
    }
    if (!song.is_object() || !song.contains("key") || !song["key"].is_string()) {
      errors.push_back(where + ": not a song file with a song key");
      continue;
    }
    std::vector<LyricCue> cues;
    if (!parseCueTable(text, cues, why)) {
      errors.push_back(where + ": " + why);
      continue;
    }
    out[song["key"].get<std::string>()] = std::move(cues);
  }
  return errors.empty();
}

bool loadCueTables(const std::string& songsDir, CueTableSet& out, std::string& error) {
  std::vector<std::string> errors;
  if (loadCueTables(songsDir, out, errors)) return true;
  error.clear();
  for (const std::string& e : errors) error += (error.empty() ? "" : "; ") + e;
  return false;
}

}  // namespace hh
