/*
 * Reads a list of sound files and adds each to the pack under its file name without folder or
 * extension. Before that it collects the names the song files give as recordings, since a sound is
 * flagged as a recording by finding its name in that set. Missing or malformed input is thrown as
 * kit::Error.
 */
#include "tools/assetgen/sounds.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/assetgen/kit/error.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw kit::Error(p.string() + ": cannot be read");
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> recordingNames(const std::string& assetsDir) {
  std::set<std::string> names;
  fs::path songs = fs::path(assetsDir) / "songs";
  // Without a songs folder the set is empty, and each sound then counts as an effect.
  if (!fs::is_directory(songs)) return names;
  for (const auto& entry : fs::directory_iterator(songs)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // Parsing is told not to throw, so a broken file comes back as discarded and is reported with
    // its path.
    auto song = nlohmann::json::parse(in, nullptr, false);
    if (song.is_discarded() || !song.is_object())
      throw kit::Error(entry.path().string() + ": not a song file");
    for (const char* key : {"recording", "instrumental"}) {
      if (song.contains(key) && song[key].is_string()) names.insert(song[key].get<std::string>());
    }
  }
  return names;
}

}  // namespace

void addSounds(kit::PackBuilder& pb, const std::string& listFile, const std::string& assetsDir) {
  std::ifstream list(listFile);
  if (!list) throw kit::Error(listFile + ": the list of sounds cannot be read");
  std::set<std::string> recordings = recordingNames(assetsDir);
  std::vector<fs::path> files;
  for (std::string line; std::getline(list, line);) {
    if (!line.empty()) files.push_back(line);
  }
  // Sorted by bare name, so neither the list's order nor the folders affect the order in the pack.
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.stem() < b.stem(); });
  for (const fs::path& file : files) {
    std::string name = file.stem().string();
    pb.sound(name, readBytes(file), recordings.count(name) > 0);
  }
}

}  // namespace hh
