// What the app's code addresses in a pack, as data: a structure table (assets/structure/*.json,
// one per pack) lists named children by path and the frame counts the code relies on. The
// generator checks every pack against its table and fails the build on a mismatch; the app
// checks the library it opens against the library's table and refuses to start on one.
//
//   {"movie": "", "expect": [{"path": "displayBg", "minFrames": 160},
//                            {"path": "replay.btnreplay"}]}
//   {"movie": "MerryChristmas", "frames": 9,
//    "expect": [{"path": "Merry_Sc1.merrych_boy_sc1", "frame": 1, "triggers": [15, 27]}]}
#pragma once

#include <string>
#include <vector>

#include "platform/assets/symbol_space.h"

namespace hh {

// The object at `path` (a symbol of the pack, then dotted children; in a movie, children of the
// root clip standing on `frame`) exists and, when asked, is a clip with these frame counts,
// trigger frames below its last frame and special frames within it.
struct StructureExpect {
  std::string path;
  int frame = 0;  // movies: the root's frame; 0 for library symbols
  int frames = 0, minFrames = 0;
  bool clip = false;  // it must be a clip (the code plays or stops it)
  std::vector<int> triggers, special;
};

struct StructureTable {
  std::string movie;  // "" : the library
  int frames = 0;     // movies: the root's frame count (0: not checked)
  std::vector<StructureExpect> expect;
};

// Parses one table; false with `error` starting with `where`.
bool parseStructureTable(const std::string& text, const std::string& where, StructureTable& out,
                         std::string& error);

// What is wrong with one expectation ("" when it holds). `movieRoot` is the symbol of the
// movie's root clip, "" for the library.
std::string structureMismatch(const SymbolSpace& space, const std::string& movieRoot,
                              const StructureExpect& x);

}  // namespace hh
