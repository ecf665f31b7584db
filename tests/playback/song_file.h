// The song files of the source tree, for the tests that check their content.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playback/cue_table.h"

namespace hh::test {

// The text of assets/songs/<song>.json under HH_SOURCE_DIR; empty (with a test failure) when it
// cannot be read.
std::string songText(const std::string& song);

// The song's cue table; empty (with a test failure) when the file does not parse.
std::vector<LyricCue> songCues(const std::string& song);

// The whole song file as JSON, music included.
nlohmann::json songJson(const std::string& song);

bool isBlank(const LyricCue& c);

// Where the lyric line's wipe of a cue begins and ends: at its bucket's half second plus the
// start's offset within a half second, for as long as the line lasts.
double wipeBegin(const LyricCue& c);
double wipeEnd(const LyricCue& c);

// The bucket (half second) a time lies in.
int bucketOf(double seconds);

}  // namespace hh::test
