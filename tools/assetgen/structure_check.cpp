#include "tools/assetgen/structure_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/assets/structure_table.h"
#include "platform/assets/symbol_space.h"
#include "tools/assetgen/kit/error.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void checkStructure(const kit::PackBuilder& pb, const std::string& assetsDir) {
  fs::path dir = fs::path(assetsDir) / "structure";
  if (!fs::is_directory(dir)) return;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  SymbolSpace space;
  std::string error;
  if (!space.addPack(pb.pack(), "", error)) throw kit::Error("library: " + error);
  std::vector<std::string> faults;
  for (const fs::path& file : files) {
    const std::string where = file.filename().string();
    StructureTable table;
    if (!parseStructureTable(readText(file), where, table, error)) throw kit::Error(error);
    std::string root;
    if (!table.movie.empty()) {
      auto it = pb.movies().find(table.movie);
      if (it == pb.movies().end()) {
        faults.push_back(where + ": no scene movie " + table.movie);
        continue;
      }
      if (!space.addPack(it->second->pack(), table.movie, error))
        throw kit::Error(table.movie + ": " + error);
      root = it->second->pack().rootSymbol;
      if (table.frames) {
        auto clip = space.createClip(root);
        if (!clip || clip->totalFrames() != table.frames)
          faults.push_back(where + ": the movie has " +
                           std::to_string(clip ? clip->totalFrames() : 0) + " frames, expected " +
                           std::to_string(table.frames));
      }
    }
    for (const StructureExpect& x : table.expect) {
      std::string why = structureMismatch(space, root, x);
      if (!why.empty()) {
        std::string at = x.frame ? " on frame " + std::to_string(x.frame) : "";
        faults.push_back(where + ": " + x.path + at + ": " + why);
      }
    }
    if (!table.movie.empty()) space.removeOwner(table.movie);
  }
  if (faults.empty()) return;
  std::string all = "the packs do not match what the app addresses:";
  for (const std::string& f : faults) all += "\n  " + f;
  throw kit::Error(all);
}

}  // namespace hh
