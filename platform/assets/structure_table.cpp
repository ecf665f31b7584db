/*
 * Parses structure tables from JSON and tests single expectations against a SymbolSpace.
 * structureMismatch builds the real object through the space and inspects it, so nested names and
 * frame counts come from what the symbols produce. A count of 0 or an empty list means no check,
 * which is why the parsing helpers accept an absent key.
 */
#include "platform/assets/structure_table.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace hh {
namespace {

using nlohmann::json;

// Appends the values in file order; an absent key leaves `out` alone.
bool ints(const json& e, const char* key, const std::string& where, std::vector<int>& out,
          std::string& error) {
  if (!e.contains(key)) return true;
  if (!e[key].is_array()) {
    error = where + ": " + key + " must be a list of frames";
    return false;
  }
  for (const json& v : e[key]) {
    if (!v.is_number_integer()) {
      error = where + ": " + key + " must hold whole numbers";
      return false;
    }
    out.push_back(v.get<int>());
  }
  return true;
}

// Refuses 3.0 and "3" as well as other types. An absent key keeps the default.
bool count(const json& e, const char* key, const std::string& where, int& out, std::string& error) {
  if (!e.contains(key)) return true;
  if (!e[key].is_number_integer()) {
    error = where + ": " + key + " must be a whole number";
    return false;
  }
  out = e[key].get<int>();
  return true;
}

// An empty rest means `start` itself. A null start and one that holds no children both give null,
// so the caller needs a single test.
DisplayPtr findIn(const DisplayPtr& start, const std::string& rest) {
  if (rest.empty()) return start;
  Container* c = start ? start->asContainer() : nullptr;
  return c ? c->find(rest) : nullptr;
}

}  // namespace

bool parseStructureTable(const std::string& text, const std::string& where, StructureTable& out,
                         std::string& error) {
  // The false argument turns parse exceptions off; bad text comes back as a discarded value.
  const json file = json::parse(text, nullptr, false);
  if (file.is_discarded() || !file.is_object()) {
    error = where + ": not JSON";
    return false;
  }
  StructureTable table;
  if (file.contains("movie")) {
    if (!file["movie"].is_string()) {
      error = where + ": movie must be a name";
      return false;
    }
    table.movie = file["movie"].get<std::string>();
  }
  if (!count(file, "frames", where, table.frames, error)) return false;
  if (!file.contains("expect") || !file["expect"].is_array()) {
    error = where + ": needs an \"expect\" list";
    return false;
  }
  for (std::size_t i = 0; i < file["expect"].size(); ++i) {
    const json& e = file["expect"][i];
    const std::string at = where + ": expect[" + std::to_string(i) + "]";
    if (!e.is_object() || !e.contains("path") || !e["path"].is_string()) {
      error = at + ": needs a \"path\"";
      return false;
    }
    StructureExpect x;
    // `clip` is not read from the table. structureMismatch asks for a clip anyway when a frame
    // count, trigger or special frame is given.
    x.path = e["path"].get<std::string>();
    if (!count(e, "frame", at, x.frame, error) || !count(e, "frames", at, x.frames, error) ||
        !count(e, "minFrames", at, x.minFrames, error) ||
        !ints(e, "triggers", at, x.triggers, error) || !ints(e, "special", at, x.special, error))
      return false;
    table.expect.push_back(std::move(x));
  }
  out = std::move(table);
  return true;
}

std::string structureMismatch(const SymbolSpace& space, const std::string& movieRoot,
                              const StructureExpect& x) {
  DisplayPtr obj;
  if (movieRoot.empty()) {
    // "replay.btnreplay" gives symbol "replay" and rest "btnreplay". Without a dot, substr up to
    // npos takes the whole path.
    auto dot = x.path.find('.');
    std::string symbol = x.path.substr(0, dot);
    if (!space.has(symbol)) return "no symbol " + symbol;
    obj = findIn(space.create(symbol), dot == std::string::npos ? "" : x.path.substr(dot + 1));
    // create() gives null for sounds and fonts, so a bare name with no clip demands passes on
    // has() alone.
    bool plain = dot == std::string::npos && !x.frames && !x.minFrames && !x.clip &&
                 x.triggers.empty() && x.special.empty();
    if (!obj && plain) return "";  // a sound or a font: being there is all
  } else {
    auto root = space.createClip(movieRoot);
    if (!root) return "the movie has no root clip " + movieRoot;
    // In a movie an expectation without a frame keeps 0 and is refused here.
    if (x.frame < 1 || x.frame > root->totalFrames())
      return "the movie has no frame " + std::to_string(x.frame);
    root->gotoAndStop(x.frame);
    obj = root->find(x.path);
  }
  if (!obj) return "nothing there";
  // Any demand about frames implies a clip. Without one, existence was enough and the type does
  // not matter.
  bool wantsClip = x.clip || x.frames || x.minFrames || !x.triggers.empty() || !x.special.empty();
  auto* clip = dynamic_cast<Clip*>(obj.get());
  if (!wantsClip) return "";
  if (!clip) return "not a clip";
  int total = clip->totalFrames();
  std::ostringstream why;
  // From here on problems are collected, so one answer can name several.
  if (x.frames && total != x.frames) why << total << " frames, expected " << x.frames << "; ";
  if (x.minFrames && total < x.minFrames)
    why << total << " frames, expected at least " << x.minFrames << "; ";
  // With 30 frames, trigger 29 passes and 30 does not, whereas special frame 30 is still allowed.
  for (int t : x.triggers)
    if (t >= total)
      why << "trigger frame " << t << " is not below the last frame " << total << "; ";
  for (int s : x.special)
    if (s < 1 || s > total) why << "frame " << s << " is outside 1.." << total << "; ";
  // Each problem ends in "; ", so the last two characters are cut. The empty test keeps size() - 2
  // from wrapping around.
  std::string s = why.str();
  return s.empty() ? s : s.substr(0, s.size() - 2);
}

}  // namespace hh
