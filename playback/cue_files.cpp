#include "playback/cue_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace hh {

bool loadCueTables(const std::string& songsDir, CueTableSet& out, std::string& error) {
  namespace fs = std::filesystem;
  out.clear();
  std::error_code ec;
  if (!fs::is_directory(songsDir, ec)) {
    error = songsDir + ": no folder of song files";
    return false;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(songsDir, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string where = file.filename().string();
    auto song = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || song.is_discarded() || !song.is_object() || !song.contains("key") ||
        !song["key"].is_string()) {
      error = where + ": not a song file with a song key";
      return false;
    }
    std::vector<LyricCue> cues;
    std::string why;
    if (!parseCueTable(text.str(), cues, why)) {
      error = where + ": " + why;
      return false;
    }
    out[song["key"].get<std::string>()] = std::move(cues);
  }
  return true;
}

}  // namespace hh
