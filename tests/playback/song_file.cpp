/*
 * Loads a song from the source tree as text, cues or JSON, with a non-fatal test failure on
 * trouble so that callers still get a value, and works out cue times.
 */
#include "tests/playback/song_file.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace hh::test {

std::string songText(const std::string& song) {
  const char* root = std::getenv("HH_SOURCE_DIR");
  if (root == nullptr) {
    ADD_FAILURE() << "HH_SOURCE_DIR is not set";
    return {};
  }
  const std::string path = std::string(root) + "/assets/songs/" + song + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << path;
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<LyricCue> songCues(const std::string& song) {
  std::vector<LyricCue> cues;
  std::string error;
  if (!parseCueTable(songText(song), cues, error)) ADD_FAILURE() << song << ": " << error;
  return cues;
}

nlohmann::json songJson(const std::string& song) {
  // Exceptions are off, so bad JSON gives a discarded value; an unreadable file arrives as empty
  // text and fails here as well.
  auto j = nlohmann::json::parse(songText(song), nullptr, false);
  if (j.is_discarded()) ADD_FAILURE() << song << " is not JSON";
  return j;
}

bool isBlank(const LyricCue& c) {
  return c.text.empty() || c.text == " ";
}

double wipeBegin(const LyricCue& c) {
  // Bucket 20 with start 9.3 gives 10.0 + 0.3 = 10.3.
  return c.bucket * 0.5 + std::fmod(c.start, 0.5);
}

double wipeEnd(const LyricCue& c) {
  return wipeBegin(c) + (c.end - c.start);
}

int bucketOf(double seconds) {
  // The 1e-9 absorbs rounding: 2.9999999999 s gives bucket 6, not 5.
  return static_cast<int>(std::floor(seconds * 2 + 1e-9));
}

}  // namespace hh::test
