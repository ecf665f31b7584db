/*
 * Checks the reader for song files, which are JSON with sections, chords, a tune and sung cues.
 * One small valid song serves as the base for all field checks. The rejection cases each damage a
 * copy of it in one place and look for a hint of that place in the error, so the base must stay
 * valid for them to mean anything. Loading from disk is tested with a real song and with a path
 * that does not exist.
 */
#include "tools/soundgen/song_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "tests/tools/soundgen/test_files.h"

namespace hh {
namespace {

using nlohmann::json;

json validSong() {
  return json::parse(R"({
    "song": "s", "key": "thumb9", "recording": "s", "instrumental": "s_instrumental",
    "length": 6.0, "meter": 3, "transpose": 2,
    "sections": [
      {"start": 0.0, "end": 3.0, "beats": 6, "chords": [["G", 3], ["D7", 3]],
       "tune": [[67, 1], [0, 1], [71, 4]]},
      {"start": 3.0, "end": 6.0, "beats": 6, "chords": [["G", 6]]}
    ],
    "cues": [
      {"bucket": 6, "text": "la la", "start": 3.0, "end": 4.0,
       "notes": [["la", 67, 1], ["la", 69, 1]]},
      {"bucket": 8, "text": "", "start": 4.0, "end": 6.0}
    ]
  })");
}

TEST(SongFile, ReadsEveryField) {
  SongFile s;
  std::string error;
  ASSERT_TRUE(parseSongFile(validSong().dump(), s, error)) << error;
  EXPECT_EQ(s.song, "s");
  EXPECT_EQ(s.key, "thumb9");
  EXPECT_EQ(s.instrumental, "s_instrumental");
  EXPECT_EQ(s.meter, 3);
  EXPECT_EQ(s.transpose, 2);
  ASSERT_EQ(s.sections.size(), 2u);
  // The section lasts 3.0 s and has 6 beats, so a beat takes 0.5 s.
  EXPECT_DOUBLE_EQ(s.sections[0].beatSeconds(), 0.5);
  ASSERT_EQ(s.sections[0].chords.size(), 2u);
  EXPECT_EQ(s.sections[0].chords[1].symbol, "D7");
  ASSERT_EQ(s.sections[0].tune.size(), 3u);
  // Pitch 0 is accepted in a tune and kept as written.
  EXPECT_EQ(s.sections[0].tune[1].pitch, 0);
  ASSERT_EQ(s.cues.size(), 2u);
  ASSERT_EQ(s.cues[0].notes.size(), 2u);
  EXPECT_EQ(s.cues[0].notes[1].pitch, 69);
  // The second cue has no "notes" entry at all, which is allowed and reads as an empty list.
  EXPECT_TRUE(s.cues[1].notes.empty());
}

TEST(SongFile, ReadsTheTestSong) {
  SongFile s;
  std::string error;
  EXPECT_TRUE(loadSongFile(test::tinySongPath(), s, error)) << error;
}

struct BrokenCase {
  const char* what;
  std::function<void(json&)> breakIt;
  const char* errorMentions;
};

TEST(SongFile, RejectsBrokenFilesSayingWhy) {
  // Each change breaks one rule of the valid song. A tune note of 9 beats makes 1 + 1 + 9 = 11 in
  // a section of 6, and a chord of 5 beats leaves one of 6 unfilled. Transposing by 70 lifts key
  // 67 to 137, beyond the highest MIDI key, 127, although both numbers look harmless alone.
  const BrokenCase cases[] = {
      {"no recording name", [](json& j) { j.erase("recording"); }, "recording"},
      {"sections with a gap", [](json& j) { j["sections"][1]["start"] = 3.5; }, "section 1"},
      {"sections short of the length", [](json& j) { j["length"] = 7.0; }, "length"},
      {"chords not filling the section", [](json& j) { j["sections"][1]["chords"][0][1] = 5; },
       "chords fill"},
      {"a tune longer than its section", [](json& j) { j["sections"][0]["tune"][2][1] = 9; },
       "tune"},
      {"a pitch out of range", [](json& j) { j["cues"][0]["notes"][0][1] = 130; }, "cue 0"},
      {"a note without beats", [](json& j) { j["cues"][0]["notes"][0][2] = 0; }, "cue 0"},
      {"a cue ending before its start", [](json& j) { j["cues"][0]["end"] = 2.0; }, "cue 0"},
      {"cues out of bucket order", [](json& j) { j["cues"][1]["bucket"] = 2; }, "bucket order"},
      {"a cue past the end", [](json& j) { j["cues"][1]["end"] = 9.0; }, "ends after"},
      {"a fractional meter", [](json& j) { j["meter"] = 2.5; }, "meter"},
      {"transposed out of range", [](json& j) { j["transpose"] = 70; }, "MIDI range"},
  };
  for (const BrokenCase& c : cases) {
    // Each case gets a fresh song, so damage does not pile up from one case to the next.
    json j = validSong();
    c.breakIt(j);
    SongFile s;
    std::string error;
    EXPECT_FALSE(parseSongFile(j.dump(), s, error)) << c.what;
    // Checking the text as well shows that the file was refused for the intended reason and not
    // for some other fault.
    EXPECT_NE(error.find(c.errorMentions), std::string::npos) << c.what << ": " << error;
  }
}

TEST(SongFile, RejectsWhatIsNotJson) {
  SongFile s;
  std::string error;
  // The text stops in the middle of an object, so the JSON parser itself has to fail, and that has
  // to come back as false.
  EXPECT_FALSE(parseSongFile("{\"song\": ", s, error));
  EXPECT_FALSE(loadSongFile("/nonexistent/song.json", s, error));
  EXPECT_NE(error.find("/nonexistent/song.json"), std::string::npos);
}

}  // namespace
}  // namespace hh
