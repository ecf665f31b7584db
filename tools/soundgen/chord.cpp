/*
 * Splits a chord symbol into a root, an optional bass note after a slash and a quality suffix, and
 * looks the suffix up in a table of semitone intervals. The note reader moves a position forward
 * as it reads, which tells the parser where the suffix starts and whether anything is left over
 * after the bass. Suffixes match exactly and by case, so "M7" and "m7" stay different chords.
 */
#include "tools/soundgen/chord.h"

#include <array>

namespace hh {
namespace {

struct Quality {
  const char* suffix;
  std::vector<int> intervals;
};

const std::vector<Quality>& qualities() {
  static const std::vector<Quality> table = {
      {"", {0, 4, 7}},         {"maj", {0, 4, 7}},       {"m", {0, 3, 7}},
      {"min", {0, 3, 7}},      {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"M7", {0, 4, 7, 11}},    {"dim", {0, 3, 6}},
      {"dim7", {0, 3, 6, 9}},  {"m7b5", {0, 3, 6, 10}},  {"aug", {0, 4, 8}},
      {"+", {0, 4, 8}},        {"sus", {0, 5, 7}},       {"sus4", {0, 5, 7}},
      {"sus2", {0, 2, 7}},     {"7sus4", {0, 5, 7, 10}}, {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},    {"9", {0, 4, 7, 10, 14}}, {"add9", {0, 4, 7, 14}},
  };
  return table;
}

// Reads a note name at `at` ("C", "F#", "Bb"); returns its pitch class or -1.
int readNote(const std::string& s, std::size_t& at) {
  static const std::array<int, 7> classes = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (at >= s.size() || s[at] < 'A' || s[at] > 'G') return -1;
  int pc = classes[static_cast<std::size_t>(s[at] - 'A')];
  ++at;
  if (at < s.size() && s[at] == '#') {
    pc += 1;
    ++at;
  } else if (at < s.size() && s[at] == 'b') {
    // Adds 11 rather than taking 1 away, so the value never goes negative before the modulo: "Cb"
    // gives 0 + 11 = 11 and "Ab" gives 20 % 12 = 8.
    pc += 11;
    ++at;
  }
  return pc % 12;
}

}  // namespace

bool parseChord(const std::string& symbol, Chord& out, std::string& error) {
  out = Chord{};
  if (symbol == "N.C." || symbol == "NC" || symbol == "-" || symbol.empty()) {
    out.rest = true;
    return true;
  }
  std::size_t at = 0;
  out.root = readNote(symbol, at);
  if (out.root < 0) {
    error = "chord \"" + symbol + "\" does not start with a note name";
    return false;
  }
  out.bass = out.root;
  std::string suffix = symbol.substr(at);
  if (auto slash = suffix.find('/'); slash != std::string::npos) {
    std::size_t b = slash + 1;
    out.bass = readNote(suffix, b);
    // The bass must use up the whole rest of the symbol: "C/E" passes, while "C/" and "C/Em" fail.
    if (out.bass < 0 || b != suffix.size()) {
      error = "chord \"" + symbol + "\" has no note name after '/'";
      return false;
    }
    // Leaves only the quality for the lookup: "Am/G" becomes "m".
    suffix.resize(slash);
  }
  for (const Quality& q : qualities()) {
    if (suffix == q.suffix) {
      out.intervals = q.intervals;
      return true;
    }
  }
  error = "chord \"" + symbol + "\" has an unknown quality \"" + suffix + "\"";
  return false;
}

}  // namespace hh
