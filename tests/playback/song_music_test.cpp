// The music of the three song files: what the generator sings and plays must fit the cues.
#include <algorithm>
#include <cmath>
#include <regex>

#include <gtest/gtest.h>

#include "tests/playback/song_file.h"

namespace hh {
namespace {

using nlohmann::json;
using test::songJson;

struct Section {
  double start, end, beats;
  double pulse() const { return (end - start) / beats; }
};

struct SungCue {
  int bucket;
  double start, end;
  json notes;
};

std::vector<Section> sectionsOf(const json& song) {
  std::vector<Section> out;
  for (const json& s : song.at("sections"))
    out.push_back(
        {s.at("start").get<double>(), s.at("end").get<double>(), s.at("beats").get<double>()});
  return out;
}

// The section a moment falls in (the one it starts, at a boundary).
const Section* sectionAt(const std::vector<Section>& sections, double t) {
  for (const Section& s : sections)
    if (t >= s.start - 1e-9 && t < s.end - 1e-9) return &s;
  return nullptr;
}

double beatsOf(const json& notes) {
  double b = 0;
  for (const json& n : notes) b += n.at(2).get<double>();
  return b;
}

class SongMusic : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    song = songJson(GetParam());
    ASSERT_TRUE(song.is_object());
    sections = sectionsOf(song);
    for (const json& c : song.at("cues")) {
      const std::string text = c.at("text").get<std::string>();
      const bool blank = text.empty() || text == " ";
      EXPECT_EQ(c.contains("notes"), !blank) << "bucket " << c.at("bucket");
      if (!blank && c.contains("notes"))
        sung.push_back({c.at("bucket").get<int>(), c.at("start").get<double>(),
                        c.at("end").get<double>(), c.at("notes")});
    }
  }
  json song;
  std::vector<Section> sections;
  std::vector<SungCue> sung;
};

TEST_P(SongMusic, SectionsTileTheRecording) {
  ASSERT_FALSE(sections.empty());
  EXPECT_EQ(sections.front().start, 0.0);
  for (std::size_t i = 0; i + 1 < sections.size(); ++i)
    EXPECT_EQ(sections[i].end, sections[i + 1].start) << i;
  EXPECT_EQ(sections.back().end, song.at("length").get<double>());
  const std::regex chord("[A-G][#b]?(m|dim|aug|sus2|sus4)?(7|maj7|6)?");
  for (const json& s : song.at("sections")) {
    const double beats = s.at("beats").get<double>();
    EXPECT_GT(s.at("end").get<double>(), s.at("start").get<double>());
    double chordBeats = 0;
    for (const json& c : s.at("chords")) {
      EXPECT_TRUE(std::regex_match(c.at(0).get<std::string>(), chord)) << c;
      EXPECT_GT(c.at(1).get<double>(), 0);
      chordBeats += c.at(1).get<double>();
    }
    EXPECT_NEAR(chordBeats, beats, 1e-9) << s.at("start");
    if (s.contains("tune")) {
      double tuneBeats = 0;
      for (const json& n : s.at("tune")) tuneBeats += n.at(1).get<double>();
      EXPECT_LE(tuneBeats, beats + 1e-9) << s.at("start");
    }
  }
}

// Sung from the cue's start at the pulse of the section it starts in, the notes are over by
// the cue's end and before the next line, fill most of the wipe, and stay in a child's range.
TEST_P(SongMusic, EveryLineIsSungWithinItsCue) {
  const int transpose = song.value("transpose", 0);
  for (std::size_t i = 0; i < sung.size(); ++i) {
    const SungCue& c = sung[i];
    SCOPED_TRACE(c.bucket);
    ASSERT_FALSE(c.notes.empty());
    const Section* s = sectionAt(sections, c.start);
    ASSERT_NE(s, nullptr);
    const double sungEnd = c.start + beatsOf(c.notes) * s->pulse();
    EXPECT_LE(sungEnd, c.end + 0.002);
    EXPECT_GE(sungEnd - c.start, 0.7 * (c.end - c.start)) << "a wipe much longer than the singing";
    if (i + 1 < sung.size()) {
      EXPECT_LE(sungEnd, sung[i + 1].start + 0.002);
    }
    for (const json& n : c.notes) {
      EXPECT_FALSE(n.at(0).get<std::string>().empty());
      const int pitch = n.at(1).get<int>() + transpose;
      EXPECT_GE(pitch, 60) << n;  // C4
      EXPECT_LE(pitch, 74) << n;  // D5
      EXPECT_GT(n.at(2).get<double>(), 0) << n;
    }
  }
}

// One steady song: every line is sung within a few per cent of the song's usual pulse.
TEST_P(SongMusic, LinesKeepOneTempo) {
  std::vector<double> pulses;
  for (const SungCue& c : sung) pulses.push_back(sectionAt(sections, c.start)->pulse());
  ASSERT_FALSE(pulses.empty());
  std::vector<double> sorted = pulses;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2];
  for (std::size_t i = 0; i < pulses.size(); ++i)
    EXPECT_NEAR(pulses[i], median, 0.06 * median) << "bucket " << sung[i].bucket;
}

INSTANTIATE_TEST_SUITE_P(Songs, SongMusic,
                         ::testing::Values("merry_christmas", "jingle_bells", "twelve_days"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace hh
