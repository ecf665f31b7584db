/*
 * Compares a line's measured times with its cue and turns each miss into a readable sentence.
 * judgeLine fills the problem list, and describeLine then prints it, so judging has to come first.
 */
#include "tools/soundgen/line_check.h"

#include <cmath>
#include <cstdio>

namespace hh {
namespace {

std::string seconds(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f s", t);
  return buf;
}

std::string offBy(double t, double ref) {
  char buf[48];
  const double ms = (t - ref) * 1000;
  std::snprintf(buf, sizeof buf, "%.0f ms %s", std::abs(ms), ms < 0 ? "early" : "late");
  return buf;
}

// Early and late both count, and a negative time means that nothing was found. A cue at 11.962 s
// with an onset at 12.010 s reads "48 ms late".
void onTime(LineCheck& c, const char* what, double t) {
  if (t < 0) {
    c.problems.push_back(std::string("no ") + what + " found");
  } else if (std::abs(t - c.cueStart) > onsetTolerance) {
    c.problems.push_back(std::string(what) + " at " + seconds(t) + ", " + offBy(t, c.cueStart));
  }
}

// Only lateness counts here; ending early is fine.
void overBy(LineCheck& c, const char* what, double t) {
  if (t > c.cueEnd + endTolerance) {
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.0f ms", (t - c.cueEnd) * 1000);
    c.problems.push_back(std::string(what) + " at " + seconds(t) + ", " + ms +
                         " after the cue's end");
  }
}

}  // namespace

void judgeLine(LineCheck& c) {
  // Cleared so that judging the same line again does not double its problems.
  c.problems.clear();
  // A blank cue has no notes to time, so only its silence is tested, with 1e-4 (-80 dB) as the
  // limit.
  if (c.blank) {
    if (c.blankVoicePeak > 1e-4) c.problems.push_back("the voice sounds over a blank cue");
    return;
  }
  onTime(c, "first melody note", c.firstNote);
  onTime(c, "first syllable", c.voiceStart);
  onTime(c, "voice onset", c.voiceOnset);
  onTime(c, "melody instrument onset", c.melodyOnset);
  overBy(c, "last melody note ends", c.lastNoteEnd);
  overBy(c, "voice ends", c.voiceEnd);
}

std::string describeLine(const LineCheck& c) {
  std::string s = "bucket " + std::to_string(c.bucket) + " (" + seconds(c.cueStart) + " to " +
                  seconds(c.cueEnd) + ") \"" + c.text + "\"";
  // A colon comes before the first problem and semicolons before the rest; a good line gets
  // neither.
  for (std::size_t i = 0; i < c.problems.size(); ++i) s += (i ? "; " : ": ") + c.problems[i];
  return s;
}

}  // namespace hh
