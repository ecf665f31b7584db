// A song's lyric cues, as its song file (assets/songs/FORMAT.md) lists them.
#pragma once

#include <string>
#include <vector>

namespace hh {

// One row of a cue table: when the lyric position (half-second bucket of the recording) reaches
// `bucket`, the line `text` is shown and wiped, the line being sung from `start` to `end` seconds.
// A blank line has empty or single-space text.
struct LyricCue {
  int bucket;
  std::string text;
  double start, end;
};

// Reads the `cues` of a song file, ignoring its music. On failure returns false, leaves `out`
// empty and says in `error` which cue and field is wrong: text that is not JSON, a missing or
// mistyped field, a negative or fractional bucket, a time that is negative or not finite, a
// cue that ends before it starts, buckets that do not strictly increase, or no cues at all.
bool parseCueTable(const std::string& jsonText, std::vector<LyricCue>& out, std::string& error);

}  // namespace hh
