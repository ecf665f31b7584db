/*
 * Parses JSON strings with parseCueTable and checks the three things a caller sees: the returned
 * flag, the cue vector and the error text. The good table is compared cue by cue with what was
 * written in it. The broken ones run through one loop that starts each case from a vector already
 * holding a cue.
 */
#include "playback/cue_table.h"

#include <gtest/gtest.h>

namespace hh {
namespace {

// The table sits at the edges of what is accepted: an empty text, a blank one, gaps between bucket
// numbers, and 8.0 as a whole number for a bucket.
TEST(CueTable, ReadsTheCuesAndIgnoresTheMusic) {
  const std::string text = R"({
    "song": "s", "length": 10.0,
    "sections": [{"start": 0.0, "end": 10.0, "beats": 20, "chords": [["G", 20]]}],
    "cues": [
      {"bucket": 3, "text": "Sing along", "start": 1.6, "end": 2.75, "notes": [["Sing", 67, 1]]},
      {"bucket": 7, "text": "", "start": 3.9, "end": 4.2},
      {"bucket": 8.0, "text": " ", "start": 4.5, "end": 4.5}
    ]})";
  std::vector<LyricCue> cues;
  std::string error;
  ASSERT_TRUE(parseCueTable(text, cues, error)) << error;
  ASSERT_EQ(cues.size(), 3u);
  EXPECT_EQ(cues[0].bucket, 3);
  EXPECT_EQ(cues[0].text, "Sing along");
  EXPECT_EQ(cues[0].start, 1.6);
  EXPECT_EQ(cues[0].end, 2.75);
  EXPECT_EQ(cues[1].text, "");
  EXPECT_EQ(cues[2].bucket, 8);
  // A cue may end at the moment it starts, here 4.5 and 4.5; an end below the start is refused.
  EXPECT_EQ(cues[2].start, cues[2].end);
}

// Each broken table is refused with a message that names the cue and what is wrong with it,
// and leaves no half-read table behind.
TEST(CueTable, RefusesBrokenTables) {
  struct Case {
    std::string text;
    const char* says;
  };
  const char* ok = R"({"bucket": 1, "text": "a", "start": 0.5, "end": 0.9})";
  // Left open after one good cue in bucket 1, so a case adds the second cue and the closing
  // brackets, and the error must point at cues[1].
  const std::string two = std::string(R"({"cues": [)") + ok + ",";
  const Case cases[] = {
      {"", "not valid JSON"},
      {R"({"cues": [)", "not valid JSON"},
      {R"({"cues": [{"bucket": 1, "text": "a", "start": 1e999, "end": 2}]})", "not valid JSON"},
      {"[1, 2]", "JSON object"},
      {R"({"sections": []})", "\"cues\""},
      {R"({"cues": {"bucket": 1}})", "\"cues\""},
      {R"({"cues": []})", "empty"},
      {R"({"cues": [7]})", "cues[0] is not an object"},
      {R"({"cues": [{"text": "a", "start": 1, "end": 2}]})", "cues[0]: missing \"bucket\""},
      {R"({"cues": [{"bucket": 1.5, "text": "a", "start": 1, "end": 2}]})", "whole number"},
      {R"({"cues": [{"bucket": -1, "text": "a", "start": 1, "end": 2}]})", "whole number"},
      {R"({"cues": [{"bucket": "1", "text": "a", "start": 1, "end": 2}]})", "whole number"},
      {R"({"cues": [{"bucket": 1, "start": 1, "end": 2}]})", "\"text\""},
      {R"({"cues": [{"bucket": 1, "text": 5, "start": 1, "end": 2}]})", "\"text\""},
      {R"({"cues": [{"bucket": 1, "text": "a", "end": 2}]})", "missing \"start\""},
      {R"({"cues": [{"bucket": 1, "text": "a", "start": 1}]})", "missing \"end\""},
      {R"({"cues": [{"bucket": 1, "text": "a", "start": 1, "end": "2"}]})",
       "\"end\" must be a number"},
      {R"({"cues": [{"bucket": 1, "text": "a", "start": -0.5, "end": 2}]})",
       "\"start\" is negative"},
      {R"({"cues": [{"bucket": 4, "text": "a", "start": 2.5, "end": 2.25}]})",
       "cues[0] (bucket 4): ends at 2.25 s, before it starts at 2.5 s"},
      {two + R"({"bucket": 1, "text": "b", "start": 1, "end": 2}]})",
       "cues[1] (bucket 1): bucket 1 does not follow bucket 1"},
      {two + R"({"bucket": 0, "text": "b", "start": 1, "end": 2}]})",
       "cues[1] (bucket 0): bucket 0 does not follow bucket 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The old cue proves that the parser empties the vector even when the text fails before a cue
    // is read, as with the empty string.
    std::vector<LyricCue> cues = {{9, "left over", 0, 1}};
    std::string error;
    EXPECT_FALSE(parseCueTable(c.text, cues, error));
    EXPECT_TRUE(cues.empty());
    // Matching a fragment lets the rest of the message change without breaking the case.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace hh
