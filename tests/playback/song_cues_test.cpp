// The lyric cues of the three songs: the buckets, blank lines and timed rows that the song
// players and the lyric line are built around, and the timing rules every other line keeps.
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <set>

#include <gtest/gtest.h>

#include "tests/playback/song_file.h"

namespace hh {
namespace {

using test::bucketOf;
using test::isBlank;
using test::songCues;
using test::songJson;
using test::wipeEnd;

constexpr double none = std::numeric_limits<double>::quiet_NaN();

struct Row {
  int bucket;
  double start, end;  // none where only the other one is fixed
};

struct Blank {
  int bucket;
  const char* text;
  double start, end;
};

struct SongFacts {
  const char* song;
  std::vector<int> buckets;
  std::vector<Blank> blanks;
  std::vector<Row> rows;
  // Sung rows whose start lies in another bucket: the bucket it lies in.
  std::map<int, int> startsElsewhere;
  // Rows that begin before the previous line has ended (the bucket of the earlier row).
  std::set<int> overlappedBy;
  // Cues that may find the lyric line still busy with the previous wipe.
  std::set<int> mayBeSkipped;
  double minLength;
};

const std::vector<SongFacts>& songs() {
  static const std::vector<SongFacts> all = {
      {"merry_christmas",
       {23,  29,  35,  40,  46,  51,  57,  62,  70,  78,  84,  90,  96,  101, 107, 113, 118, 125,
        134, 140, 145, 151, 156, 162, 167, 173, 180, 190, 195, 201, 206, 212, 217, 223, 229, 234},
       {{70, "", 35.664, 36.233},
        {125, "", 62.464, 63.233},
        {180, "", 89.064, 91.233},
        {234, "", 117.764, 119.233}},
       {{23, 11.962, 14.698},
        {78, 39.664, 42.233},
        {173, 85.805, 88.063},
        {190, none, 97.781},
        {195, 97.285, 99.934},
        {229, 114.792, 117.42}},
       {{78, 79}, {173, 171}, {195, 194}},
       {190},
       {234},
       124.0},
      {"jingle_bells",
       {12,  17,  23,  28,  33,  39,  44,  50,  55,  57,  61,  67,  72,  77,  83,  88,  93,  98,
        99,  105, 110, 115, 121, 126, 131, 136, 142, 143, 149, 154, 160, 165, 170, 176, 181, 186,
        187, 192, 197, 203, 209, 214, 219, 225, 229, 230, 235, 241, 246, 252, 257, 262, 268, 273,
        274, 280, 285, 290, 296, 301, 307, 311, 317, 318, 324, 328, 333, 338, 345, 350, 355, 361},
       {{55, " ", 27.5, 27.5},
        {98, " ", 49.0, 49.0},
        {142, " ", 71.0, 71.0},
        {186, " ", 93.2, 93.2},
        {229, " ", 115.0, 115.0},
        {273, " ", 136.5, 136.5},
        {317, " ", 158.5, 158.5},
        {361, " ", 181.0, 181.0}},
       {{12, 6.059, 8.258},
        {57, 28.5, 30.2},
        {99, 49.37, 52.084},
        {338, 169.137, 172.43},
        {355, 177.771, 180.573}},
       {{99, 98}},
       {},
       {},
       188.0},
      {"twelve_days",
       {0,   5,   18,  23,  28,  34,  36,  41,  45,  49,  57,  62,  67,  72,  83,  89,  94,  102,
        114, 119, 124, 133, 139, 151, 156, 161, 174, 181, 193, 198, 202, 207, 220, 227, 238, 244,
        248, 257, 270, 277, 289, 294, 299, 303, 312, 325, 331, 343, 348, 353, 362, 371, 384, 391,
        402, 407, 412, 416, 426, 434, 447, 454, 465, 470, 475, 484, 493, 501, 515, 521, 534},
       {{0, " ", 21, 21.2}, {5, " ", 21, 22}, {34, " ", 21, 22}, {534, " ", 267, 268}},
       {{18, 9.314974, 11.729707},
        {28, 14, 16.5},
        {57, 29, none},
        {83, 42.089361, none},
        {465, 232.965594, 235.359268},
        {521, 260.9, 266.24539}},
       {{57, 58}, {83, 84}},
       {},
       {},
       267.5},
  };
  return all;
}

void PrintTo(const SongFacts& f, std::ostream* os) {
  *os << f.song;
}

class SongCues : public ::testing::TestWithParam<SongFacts> {};

TEST_P(SongCues, HasExactlyItsBuckets) {
  const SongFacts& f = GetParam();
  std::vector<int> buckets;
  for (const LyricCue& c : songCues(f.song)) buckets.push_back(c.bucket);
  EXPECT_EQ(buckets, f.buckets);
}

TEST_P(SongCues, BlankLinesAreWhereTheyBelong) {
  const SongFacts& f = GetParam();
  std::map<int, Blank> blanks;
  for (const Blank& b : f.blanks) blanks[b.bucket] = b;
  for (const LyricCue& c : songCues(f.song)) {
    SCOPED_TRACE(c.bucket);
    auto b = blanks.find(c.bucket);
    if (b == blanks.end()) {
      EXPECT_FALSE(isBlank(c)) << "a sung line without words";
      continue;
    }
    EXPECT_EQ(c.text, b->second.text);
    EXPECT_EQ(c.start, b->second.start);
    EXPECT_EQ(c.end, b->second.end);
  }
}

TEST_P(SongCues, TimedRowsKeepTheirTimes) {
  const SongFacts& f = GetParam();
  const auto cues = songCues(f.song);
  for (const Row& r : f.rows) {
    SCOPED_TRACE(r.bucket);
    auto c = std::find_if(cues.begin(), cues.end(),
                          [&](const LyricCue& x) { return x.bucket == r.bucket; });
    ASSERT_NE(c, cues.end());
    if (!std::isnan(r.start)) {
      EXPECT_EQ(c->start, r.start);
    }
    if (!std::isnan(r.end)) {
      EXPECT_EQ(c->end, r.end);
    }
  }
}

// A sung line starts inside its own half second, so that its wipe begins when it is sung;
// the rows that start elsewhere are exactly the ones the song's timing is built on.
TEST_P(SongCues, SungLinesStartInTheirOwnBucket) {
  const SongFacts& f = GetParam();
  for (const LyricCue& c : songCues(f.song)) {
    if (isBlank(c)) continue;
    SCOPED_TRACE(c.bucket);
    auto elsewhere = f.startsElsewhere.find(c.bucket);
    EXPECT_EQ(bucketOf(c.start),
              elsewhere == f.startsElsewhere.end() ? c.bucket : elsewhere->second)
        << "start " << c.start;
  }
}

TEST_P(SongCues, LinesEndBeforeTheNextBegins) {
  const SongFacts& f = GetParam();
  const auto cues = songCues(f.song);
  for (std::size_t i = 0; i + 1 < cues.size(); ++i) {
    if (isBlank(cues[i])) continue;
    SCOPED_TRACE(cues[i].bucket);
    if (f.overlappedBy.count(cues[i].bucket)) {
      EXPECT_GT(cues[i].end, cues[i + 1].start);
    } else {
      EXPECT_LE(cues[i].end, cues[i + 1].start);
    }
  }
}

// The lyric line shows a cue only when no wipe is running, and its ticks come every 100 ms:
// the wipe before must be over at least a tick before the cue's bucket ends.
TEST_P(SongCues, EachCueFindsTheLyricLineFree) {
  const SongFacts& f = GetParam();
  const auto cues = songCues(f.song);
  for (std::size_t i = 1; i < cues.size(); ++i) {
    SCOPED_TRACE(cues[i].bucket);
    const double free = wipeEnd(cues[i - 1]);
    const double lastTick = cues[i].bucket * 0.5 + 0.5 - 0.1;
    if (f.mayBeSkipped.count(cues[i].bucket)) {
      EXPECT_GT(free, lastTick);
    } else {
      EXPECT_LE(free, lastTick + 1e-9)
          << "the wipe of bucket " << cues[i - 1].bucket << " runs to " << free;
    }
  }
}

TEST_P(SongCues, RecordingsPlayLongEnough) {
  const SongFacts& f = GetParam();
  const auto song = songJson(f.song);
  ASSERT_TRUE(song.contains("length"));
  const double length = song["length"].get<double>();
  EXPECT_GE(length, f.minLength);
  for (const LyricCue& c : songCues(f.song)) EXPECT_LE(c.end, length) << c.bucket;
}

INSTANTIATE_TEST_SUITE_P(Songs, SongCues, ::testing::ValuesIn(songs()),
                         [](const auto& info) { return std::string(info.param.song); });

double wipeOf(const LyricCue& c) {
  return c.end - c.start;
}

TEST(SongCues, JingleBellsLongestWipeIsTheLastChorusesJingleBells) {
  const auto cues = songCues("jingle_bells");
  auto longest =
      std::max_element(cues.begin(), cues.end(),
                       [](const LyricCue& a, const LyricCue& b) { return wipeOf(a) < wipeOf(b); });
  ASSERT_NE(longest, cues.end());
  EXPECT_EQ(longest->bucket, 338);
}

TEST(SongCues, TwelveDaysEndsAFewSecondsAfterItsLastLine) {
  const auto cues = songCues("twelve_days");
  double lastSung = 0;
  for (const LyricCue& c : cues)
    if (!isBlank(c)) lastSung = std::max(lastSung, c.end);
  const double length = songJson("twelve_days")["length"].get<double>();
  EXPECT_GT(length, 267.5);
  EXPECT_LE(length, lastSung + 6.0);
}

}  // namespace
}  // namespace hh
