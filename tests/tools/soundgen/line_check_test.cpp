/*
 * Checks the verdict on how well one sung line sits on its cue. Each case starts from a line that
 * passes, spoils one measurement, has judgeLine look at it, and then reads the outcome through
 * ok() and describeLine. Blank cues are judged by a different rule: what counts there is how loud
 * the voice is.
 */
#include "tools/soundgen/line_check.h"

#include <gtest/gtest.h>

#include <functional>

namespace hh {
namespace {

// A line that passes with small errors in it: the voice onset is 7 ms early and the melody onset 8
// ms late. A case that changes one field therefore fails because of that field alone.
LineCheck onCue() {
  LineCheck c;
  c.bucket = 23;
  c.text = "We wish you";
  c.cueStart = 11.962;
  c.cueEnd = 14.698;
  c.firstNote = 11.962;
  c.lastNoteEnd = 14.698;
  c.voiceStart = 11.950;
  c.voiceEnd = 14.690;
  c.voiceOnset = 11.955;
  c.melodyOnset = 11.970;
  return c;
}

struct JudgeCase {
  const char* what;
  std::function<void(LineCheck&)> change;
  const char* problem;  // nullptr: passes
};

TEST(LineCheck, PassesOnlyLinesOnTheirCue) {
  // The cases at 29 ms and 31 ms pin the onset tolerance from both sides. For the second, 11.962 +
  // 0.031 gives the 11.993 s that the message must show. An onset of -1 stands for no voice found,
  // and must be reported as such and not as a very early voice.
  const JudgeCase cases[] = {
      {"on cue", [](LineCheck&) {}, nullptr},
      {"29 ms late still passes", [](LineCheck& c) { c.voiceOnset = c.cueStart + 0.029; }, nullptr},
      {"voice 31 ms late", [](LineCheck& c) { c.voiceOnset = c.cueStart + 0.031; },
       "voice onset at 11.993 s, 31 ms late"},
      {"voice 40 ms early", [](LineCheck& c) { c.voiceOnset = c.cueStart - 0.040; }, "40 ms early"},
      {"no voice heard", [](LineCheck& c) { c.voiceOnset = -1; }, "no voice onset"},
      {"first note late", [](LineCheck& c) { c.firstNote = c.cueStart + 0.05; },
       "first melody note"},
      {"first syllable placed late", [](LineCheck& c) { c.voiceStart = c.cueStart + 0.05; },
       "first syllable"},
      {"melody instrument late", [](LineCheck& c) { c.melodyOnset = c.cueStart + 0.05; },
       "melody instrument onset"},
      {"last note past the end", [](LineCheck& c) { c.lastNoteEnd = c.cueEnd + 0.01; },
       "after the cue's end"},
      {"voice past the end", [](LineCheck& c) { c.voiceEnd = c.cueEnd + 0.01; }, "voice ends"},
  };
  for (const JudgeCase& c : cases) {
    LineCheck check = onCue();
    c.change(check);
    judgeLine(check);
    if (!c.problem) {
      EXPECT_TRUE(check.ok()) << c.what << ": " << describeLine(check);
      // A passing line has no problem text to look for, and c.problem is null here, so it must not
      // reach the find below.
      continue;
    }
    ASSERT_FALSE(check.ok()) << c.what;
    const std::string text = describeLine(check);
    // No case touches the bucket or the cue's own times, so this part of the message is the same
    // for all failing cases.
    EXPECT_NE(text.find("bucket 23 (11.962 s to 14.698 s)"), std::string::npos) << text;
    EXPECT_NE(text.find(c.problem), std::string::npos) << c.what << ": " << text;
  }
}

TEST(LineCheck, BlankCuesMustStaySilent) {
  LineCheck blank;
  blank.blank = true;
  judgeLine(blank);
  EXPECT_TRUE(blank.ok());
  // The same object is judged again, so the only difference from the passing call is the voice
  // peak.
  blank.blankVoicePeak = 0.2;
  judgeLine(blank);
  EXPECT_FALSE(blank.ok());
}

}  // namespace
}  // namespace hh
