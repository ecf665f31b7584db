#include "tools/assetgen/structure_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/assets/symbol_space.h"
#include "tools/assetgen/kit/error.h"

namespace hh {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One expectation: the object at `path` (a symbol of the pack, then dotted children; in a movie,
// children of the root clip standing on `frame`) exists and, when asked, is a clip with these
// frame counts, trigger frames below its last frame and special frames within it.
struct Expect {
  std::string path;
  int frame = 0;  // movies: the root's frame; 0 for library symbols
  int frames = 0, minFrames = 0;
  std::vector<int> triggers, special;
};

std::vector<int> ints(const json& e, const char* key, const std::string& where) {
  std::vector<int> out;
  if (!e.contains(key)) return out;
  if (!e[key].is_array()) throw kit::Error(where + ": " + key + " must be a list of frames");
  for (const json& v : e[key]) {
    if (!v.is_number_integer()) throw kit::Error(where + ": " + key + " must hold whole numbers");
    out.push_back(v.get<int>());
  }
  return out;
}

std::vector<Expect> readExpectations(const json& file, const std::string& where) {
  std::vector<Expect> out;
  if (!file.contains("expect") || !file["expect"].is_array())
    throw kit::Error(where + ": needs an \"expect\" list");
  for (std::size_t i = 0; i < file["expect"].size(); ++i) {
    const json& e = file["expect"][i];
    std::string at = where + ": expect[" + std::to_string(i) + "]";
    if (!e.is_object() || !e.contains("path") || !e["path"].is_string())
      throw kit::Error(at + ": needs a \"path\"");
    Expect x;
    x.path = e["path"].get<std::string>();
    x.frame = e.value("frame", 0);
    x.frames = e.value("frames", 0);
    x.minFrames = e.value("minFrames", 0);
    x.triggers = ints(e, "triggers", at);
    x.special = ints(e, "special", at);
    out.push_back(std::move(x));
  }
  return out;
}

DisplayPtr findIn(const DisplayPtr& start, const std::string& rest) {
  if (rest.empty()) return start;
  Container* c = start ? start->asContainer() : nullptr;
  return c ? c->find(rest) : nullptr;
}

// What is wrong with one expectation ("" when it holds).
std::string mismatch(const SymbolSpace& space, const std::string& movieRoot, const Expect& x) {
  DisplayPtr obj;
  if (movieRoot.empty()) {
    auto dot = x.path.find('.');
    std::string symbol = x.path.substr(0, dot);
    if (!space.has(symbol)) return "no symbol " + symbol;
    obj = findIn(space.create(symbol), dot == std::string::npos ? "" : x.path.substr(dot + 1));
    bool plain = dot == std::string::npos && !x.frames && !x.minFrames && x.triggers.empty() &&
                 x.special.empty();
    if (!obj && plain) return "";  // a sound or a font: being there is all
  } else {
    auto root = space.createClip(movieRoot);
    if (!root) return "the movie has no root clip " + movieRoot;
    if (x.frame < 1 || x.frame > root->totalFrames())
      return "the movie has no frame " + std::to_string(x.frame);
    root->gotoAndStop(x.frame);
    obj = root->find(x.path);
  }
  if (!obj) return "nothing there";
  bool wantsClip = x.frames || x.minFrames || !x.triggers.empty() || !x.special.empty();
  auto* clip = dynamic_cast<Clip*>(obj.get());
  if (!wantsClip) return "";
  if (!clip) return "not a clip";
  int total = clip->totalFrames();
  std::ostringstream why;
  if (x.frames && total != x.frames) why << total << " frames, expected " << x.frames << "; ";
  if (x.minFrames && total < x.minFrames)
    why << total << " frames, expected at least " << x.minFrames << "; ";
  for (int t : x.triggers)
    if (t >= total)
      why << "trigger frame " << t << " is not below the last frame " << total << "; ";
  for (int s : x.special)
    if (s < 1 || s > total) why << "frame " << s << " is outside 1.." << total << "; ";
  std::string s = why.str();
  return s.empty() ? s : s.substr(0, s.size() - 2);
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
    std::ifstream in(file);
    json j = json::parse(in, nullptr, false);
    std::string where = file.filename().string();
    if (j.is_discarded() || !j.is_object()) throw kit::Error(where + ": not JSON");
    std::string movie = j.value("movie", "");
    std::string root;
    if (!movie.empty()) {
      auto it = pb.movies().find(movie);
      if (it == pb.movies().end()) {
        faults.push_back(where + ": no scene movie " + movie);
        continue;
      }
      if (!space.addPack(it->second->pack(), movie, error)) throw kit::Error(movie + ": " + error);
      root = it->second->pack().rootSymbol;
      if (j.contains("frames")) {
        auto clip = space.createClip(root);
        int want = j["frames"].get<int>();
        if (!clip || clip->totalFrames() != want)
          faults.push_back(where + ": the movie has " +
                           std::to_string(clip ? clip->totalFrames() : 0) + " frames, expected " +
                           std::to_string(want));
      }
    }
    for (const Expect& x : readExpectations(j, where)) {
      std::string why = mismatch(space, root, x);
      if (!why.empty()) {
        std::string at = x.frame ? " on frame " + std::to_string(x.frame) : "";
        faults.push_back(where + ": " + x.path + at + ": " + why);
      }
    }
    if (!movie.empty()) space.removeOwner(movie);
  }
  if (faults.empty()) return;
  std::string all = "the packs do not match what the app addresses:";
  for (const std::string& f : faults) all += "\n  " + f;
  throw kit::Error(all);
}

}  // namespace hh
