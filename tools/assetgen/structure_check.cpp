/*
 * Compares the built packs with what the application expects to find in them, from two sources:
 * structure tables and scene files, both turned into the same kind of expectation. One `Checker`
 * keeps the library loaded throughout and brings in a movie just for the file being checked.
 * Mismatches are gathered over all files and thrown together at the end, while a file that cannot
 * be parsed or a pack that cannot be loaded stops the run at once.
 */
#include "tools/assetgen/structure_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/assets/structure_table.h"
#include "platform/assets/symbol_space.h"
#include "playback/scene_file/scene_file.h"
#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/scene_expectations.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty text here; it is left to the parser to judge that.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> jsonFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::is_directory(dir)) return files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is not fixed, so sorting keeps the report in the same order from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// Checks one file's expectations, on the library or on `movie` ("": the library).
class Checker {
 public:
  explicit Checker(const kit::PackBuilder& pb) : pb_(pb) {
    std::string error;
    if (!space_.addPack(pb.pack(), "", error)) throw kit::Error("library: " + error);
  }

  void check(const std::string& where, const std::string& movie, int frames,
             const std::vector<StructureExpect>& expects) {
    std::string root;
    if (!movie.empty()) {
      auto it = pb_.movies().find(movie);
      if (it == pb_.movies().end()) {
        // Without its movie none of the file's paths can be looked up, so this one fault stands
        // for them all.
        faults.push_back(where + ": no scene movie " + movie);
        return;
      }
      std::string error;
      if (!space_.addPack(it->second->pack(), movie, error)) throw kit::Error(movie + ": " + error);
      root = it->second->pack().rootSymbol;
      // A frame count of 0 means that the file sets none, and the length is not checked.
      if (frames) {
        auto clip = space_.createClip(root);
        if (!clip || clip->totalFrames() != frames)
          faults.push_back(where + ": the movie has " +
                           std::to_string(clip ? clip->totalFrames() : 0) + " frames, expected " +
                           std::to_string(frames));
      }
    }
    for (const StructureExpect& x : expects) {
      std::string why = structureMismatch(space_, root, x);
      if (!why.empty()) {
        std::string at = x.frame ? " on frame " + std::to_string(x.frame) : "";
        faults.push_back(where + ": " + x.path + at + ": " + why);
      }
    }
    // Takes the movie out again, so its names do not meet those of the next one and the same movie
    // can be added anew for another file.
    if (!movie.empty()) space_.removeOwner(movie);
  }

  std::vector<std::string> faults;

 private:
  // Held by reference, so the builder must outlive the checker.
  const kit::PackBuilder& pb_;
  SymbolSpace space_;
};

}  // namespace

void checkStructure(const kit::PackBuilder& pb, const std::string& assetsDir) {
  Checker checker(pb);
  for (const fs::path& file : jsonFiles(fs::path(assetsDir) / "structure")) {
    const std::string where = file.filename().string();
    StructureTable table;
    std::string error;
    if (!parseStructureTable(readText(file), where, table, error)) throw kit::Error(error);
    checker.check(where, table.movie, table.frames, table.expect);
  }
  for (const fs::path& file : jsonFiles(fs::path(assetsDir) / "scenes")) {
    SceneFile scenes;
    try {
      scenes = readSceneFile(file.string());
    } catch (const SceneFileError& e) {
      // Rethrown as the tool's own error type, so callers have a single kind to catch.
      throw kit::Error(e.what());
    }
    checker.check(scenes.file, scenes.movie, scenes.frames, sceneExpectations(scenes));
  }
  if (checker.faults.empty()) return;
  std::string all = "the packs do not match what the app addresses:";
  for (const std::string& f : checker.faults) all += "\n  " + f;
  throw kit::Error(all);
}

}  // namespace hh
