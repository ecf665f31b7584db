// The lyric cues the app reads at run time: the song files the build puts beside the packs.
#include "playback/cue_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace hh {
namespace {

TEST(CueFiles, TheBuildShipsEverySongsCuesBesideThePacks) {
  CueTableSet tables;
  std::string error;
  ASSERT_TRUE(loadCueTables(HH_PACK_DIR "/songs", tables, error)) << error;
  struct Case {
    const char* key;
    std::size_t cues;
    int firstBucket;
  };
  const Case cases[] = {{"thumb1", 36, 23}, {"thumb2", 71, 0}, {"thumb3", 72, 12}};
  // With the three keys each checked below, this count rules out a table under any other key.
  ASSERT_EQ(tables.size(), 3u);
  for (const Case& c : cases) {
    // Checked before the lookups, because a map's [] would add an empty table for a key that is
    // not there.
    ASSERT_EQ(tables.count(c.key), 1u) << c.key;
    EXPECT_EQ(tables[c.key].size(), c.cues) << c.key;
    EXPECT_EQ(tables[c.key].front().bucket, c.firstBucket) << c.key;
  }
}

TEST(CueFiles, ABrokenFileIsNamed) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("hh_cues_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the whole text is in the file
  // before the loader reads it.
  std::ofstream(dir / "good.json") << R"({"key": "thumb1", "cues": [
      {"bucket": 2, "text": "a", "start": 1.0, "end": 1.4}]})";
  // Has a negative bucket and lacks the text and times; the test asks only that the file be named,
  // not which of these is reported.
  std::ofstream(dir / "odd.json") << R"({"key": "thumb3", "cues": [{"bucket": -1}]})";
  CueTableSet tables;
  std::string error;
  EXPECT_FALSE(loadCueTables(dir.string(), tables, error));
  EXPECT_NE(error.find("odd.json"), std::string::npos) << error;
  EXPECT_FALSE(loadCueTables((dir / "missing").string(), tables, error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hh
