// What each sung line of The Twelve Days names: every day opens with its day and the line after
// it, then sings the day's gift (with the gift of the day before on days 4, 6, ... 12), and
// each recap line comes with the recap of an even scene and names that gift and the one below.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "tests/playback/song_file.h"

namespace hh {
namespace {

using test::isBlank;
using test::songCues;

const char* const ordinals[] = {"first",   "second", "third", "fourth", "fifth",    "sixth",
                                "seventh", "eighth", "ninth", "tenth",  "eleventh", "twelfth"};
// A word of each gift that no other gift's line contains.
const char* const gifts[] = {"partridge",  "turtle doves", "French hens", "calling birds",
                             "gold rings", "geese",        "swans",       "maids",
                             "ladies",     "lords",        "pipers",      "drummers"};

// The bucket of each day's opening line (the day's hand-over, but for days 1 and 2).
const std::map<int, int> openings = {{1, 18},  {2, 36},  {3, 57},  {4, 83},   {5, 114},  {6, 151},
                                     {7, 193}, {8, 238}, {9, 289}, {10, 343}, {11, 402}, {12, 465}};

// The recap hand-overs that carry a line: bucket -> scene recapped, day by day.
const std::map<int, std::map<int, int>> recapLines = {
    {2, {{49, 1}}},
    {3, {{72, 2}}},
    {4, {{102, 2}}},
    {5, {{133, 4}, {139, 2}}},
    {6, {{174, 4}, {181, 2}}},
    {7, {{207, 6}, {220, 4}, {227, 2}}},
    {8, {{257, 6}, {270, 4}, {277, 2}}},
    {9, {{303, 8}, {312, 6}, {325, 4}, {331, 2}}},
    {10, {{362, 8}, {371, 6}, {384, 4}, {391, 2}}},
    {11, {{416, 10}, {426, 8}, {434, 6}, {447, 4}, {454, 2}}},
    {12, {{484, 10}, {493, 8}, {501, 6}, {515, 4}, {521, 2}}},
};

bool contains(const std::string& text, const std::string& word) {
  return text.find(word) != std::string::npos;
}

std::set<int> giftsNamed(const std::string& text) {
  std::set<int> named;
  for (int g = 1; g <= 12; ++g)
    if (contains(text, gifts[g - 1])) named.insert(g);
  return named;
}

std::set<int> ordinalsNamed(const std::string& text) {
  std::set<int> named;
  // Whole words only: "seventh" must not count as "seven" of anything else.
  for (int d = 1; d <= 12; ++d) {
    const std::string w = std::string(" ") + ordinals[d - 1] + " ";
    if (contains(" " + text + " ", w)) named.insert(d);
  }
  return named;
}

// The sung lines of one day, from its opening up to the next day's.
std::vector<LyricCue> dayLines(const std::vector<LyricCue>& cues, int day) {
  const int from = openings.at(day);
  const int to = day < 12 ? openings.at(day + 1) : 1 << 30;
  std::vector<LyricCue> out;
  for (const LyricCue& c : cues)
    if (c.bucket >= from && c.bucket < to && !isBlank(c)) out.push_back(c);
  return out;
}

TEST(TwelveDaysLines, EachDayOpensTellsItsDayAndSingsItsGift) {
  const auto cues = songCues("twelve_days");
  for (int day = 1; day <= 12; ++day) {
    SCOPED_TRACE(day);
    const auto lines = dayLines(cues, day);
    const std::size_t recaps = day == 1 ? 0 : recapLines.at(day).size();
    ASSERT_EQ(lines.size(), 3 + recaps);
    EXPECT_EQ(lines[0].bucket, openings.at(day));
    EXPECT_EQ(ordinalsNamed(lines[0].text), std::set<int>{day}) << lines[0].text;
    EXPECT_TRUE(giftsNamed(lines[0].text).empty()) << lines[0].text;
    EXPECT_TRUE(ordinalsNamed(lines[1].text).empty()) << lines[1].text;
    EXPECT_TRUE(giftsNamed(lines[1].text).empty()) << lines[1].text;
    std::set<int> gift = {day};
    if (day >= 4 && day % 2 == 0) gift.insert(day - 1);
    EXPECT_EQ(giftsNamed(lines[2].text), gift) << lines[2].text;
  }
}

TEST(TwelveDaysLines, RecapLinesNameTheirScenesGiftAndTheOneBelow) {
  const auto cues = songCues("twelve_days");
  for (const auto& [day, lines] : recapLines) {
    const auto sung = dayLines(cues, day);
    std::vector<int> buckets;
    for (std::size_t i = 3; i < sung.size(); ++i) buckets.push_back(sung[i].bucket);
    std::vector<int> expected;
    for (const auto& [bucket, scene] : lines) expected.push_back(bucket);
    EXPECT_EQ(buckets, expected) << "day " << day;
    for (std::size_t i = 3; i < sung.size(); ++i) {
      const int scene = lines.at(sung[i].bucket);
      const std::set<int> gift = day == 2 ? std::set<int>{1} : std::set<int>{scene, scene - 1};
      EXPECT_EQ(giftsNamed(sung[i].text), gift)
          << "bucket " << sung[i].bucket << ": " << sung[i].text;
    }
  }
}

// About 6.2 s: the lines with the sixth and the fifth gifts wipe longest of all.
TEST(TwelveDaysLines, SixthAndFifthGiftsHaveTheLongestWipes) {
  double shortestOfThem = 1e9, longestOfOthers = 0;
  for (const LyricCue& c : songCues("twelve_days")) {
    if (isBlank(c)) continue;
    const double wipe = c.end - c.start;
    if (giftsNamed(c.text) == std::set<int>{6, 5}) {
      EXPECT_NEAR(wipe, 6.2, 0.4) << c.bucket;
      shortestOfThem = std::min(shortestOfThem, wipe);
    } else {
      longestOfOthers = std::max(longestOfOthers, wipe);
    }
  }
  EXPECT_GT(shortestOfThem, longestOfOthers);
}

}  // namespace
}  // namespace hh
