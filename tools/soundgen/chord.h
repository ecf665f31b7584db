// Chord symbols of the song files ("G", "D7", "Am", "F#m7", "C/E", "N.C.") as pitch classes.
#pragma once

#include <string>
#include <vector>

namespace hh {

struct Chord {
  bool rest = false;           // "N.C.": the band's harmony rests
  int root = 0;                // pitch class, 0 = C
  int bass = 0;                // pitch class of the bass note (the root unless a slash chord)
  std::vector<int> intervals;  // semitones above the root, starting with 0
};

bool parseChord(const std::string& symbol, Chord& out, std::string& error);

}  // namespace hh
