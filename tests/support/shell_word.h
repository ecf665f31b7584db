// A path or any text as one word of a shell command line, for tests that run a command through
// std::system: a checkout under "/tmp/My Projects/..." has spaces, and a folder name may hold a
// quote.
#pragma once

#include <string>

namespace hh::test {

inline std::string shellWord(const std::string& text) {
  std::string s = "'";
  for (char c : text) s += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return s + "'";
}

}  // namespace hh::test
