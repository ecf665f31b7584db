/*
 * Runs a song's timed actions and lyric cues from one table keyed by bucket. rows merges the two
 * sources, start begins the tick, and fn_check looks up the sampled bucket and carries out its
 * row. Scene changes pass through handOver, whose flag stays set until a row arms it again.
 */
#include "playback/cue_schedule.h"

#include <algorithm>
#include <map>

namespace hh {

std::vector<CueSchedule::Row> CueSchedule::rows(const std::vector<ScheduleRow>& schedule,
                                                const std::vector<LyricCue>& cues) {
  std::map<int, Row> byBucket;
  for (const ScheduleRow& r : schedule) byBucket[r.bucket].actions = r;
  for (const LyricCue& c : cues) {
    Row& row = byBucket[c.bucket];
    // A bucket that has only a cue gets its number here, as no schedule row supplied one.
    row.actions.bucket = c.bucket;
    row.cue = c;
  }
  std::vector<Row> out;
  for (auto& [bucket, row] : byBucket) out.push_back(std::move(row));
  return out;
}

CueSchedule::CueSchedule(Loop& loop, std::vector<Row> rows, LyricDisplay& line)
    : loop_(loop), rows_(std::move(rows)), line_(line) {}

CueSchedule::~CueSchedule() {
  stop();
}

void CueSchedule::start(ChannelPtr recording) {
  recording_ = recording ? std::move(recording) : Channel::idle();
  line_.newRun();
  if (!tick_) tick_ = loop_.addTimer(life_, 0.1, [this] { fn_check(); });
}

void CueSchedule::stop() {
  if (tick_) loop_.removeTimer(tick_);
  tick_ = 0;
}

bool CueSchedule::handOver(const std::function<void()>& fn) {
  if (already_inside_frame) return false;
  // Set before fn runs, so a nested hand-over is refused. For the same reason a row with both
  // setUp and recap performs only the first.
  already_inside_frame = true;
  if (fn) fn();
  return true;
}

void CueSchedule::fn_check() {
  line_.samplePosition(*recording_);
  const double bucket = line_.lyrics_position;
  auto it = std::find_if(rows_.begin(), rows_.end(),
                         [&](const Row& r) { return r.actions.bucket == bucket; });
  if (it == rows_.end()) return;
  const Row& row = *it;
  const ScheduleRow& a = row.actions;
  if (a.stopWatcher && stopWatcher) stopWatcher();
  if (a.setUp && setUp) handOver([&] { setUp(a.setUp); });
  if (a.recap && recap) handOver([&] { recap(a.recap); });
  if (row.cue) line_.showCue(*row.cue);
  if (a.arm) already_inside_frame = false;
  if (a.stop) {
    // The tick is gone before the callback runs, so stopped may call start again.
    stop();
    if (stopped) stopped();
  }
}

}  // namespace hh
