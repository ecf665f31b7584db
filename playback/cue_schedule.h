// A song timed by one repeating 100 ms tick of its own (Twelve Days): every tick reads the
// recording's position, writes the lyric position to the song's lyric display, and runs the row
// of its bucket, in this order: stop the scene's watcher, hand over (set up a scene or recap
// one), show the bucket's lyric cue, clear the hand-over guard, stop the tick. A row acts on
// every tick inside its bucket; the guard makes each hand-over happen once per arming and the
// lyric lock shows each cue once. A bucket in which no tick falls is lost with its row.
//
//   CueSchedule schedule(ctx.loop, CueSchedule::rows(scenes.cueSchedule, cues), line);
//   schedule.setUp = [this](int day) { setUpDay(day); };
//   schedule.recap = [this](int day) { runner.recap(day); };
//   schedule.stopWatcher = [this] { ... };  // runs on every tick of its bucket: after the
//                                           // row's hand-over it finds the next scene on display
//   schedule.handOver([this] { setUpDay(1); });  // the start of play, guarded like the rest
//   schedule.start(recording);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/channel.h"
#include "platform/time/loop.h"
#include "playback/cue_table.h"
#include "playback/lyric_display.h"
#include "playback/scene_file/scene_data.h"

namespace hh {

class CueSchedule {
 public:
  struct Row {
    ScheduleRow actions;
    std::optional<LyricCue> cue;
  };
  // The rows of a scene file's schedule joined with the cues of the song file, by bucket.
  static std::vector<Row> rows(const std::vector<ScheduleRow>& schedule,
                               const std::vector<LyricCue>& cues);

  CueSchedule(Loop& loop, std::vector<Row> rows, LyricDisplay& line);
  ~CueSchedule();
  CueSchedule(const CueSchedule&) = delete;
  CueSchedule& operator=(const CueSchedule&) = delete;

  std::function<void()> stopWatcher;
  std::function<void(int scene)> setUp, recap;
  std::function<void()> stopped;  // after a row has stopped the tick

  // The tick runs on this recording's position (a tick already running is kept, not doubled).
  void start(ChannelPtr recording);
  // The tick stops; the positions keep their last values.
  void stop();
  bool running() const { return tick_ != 0; }

  // The hand-over guard: runs `fn` and sets the guard if it is clear; false if it was set.
  bool handOver(const std::function<void()>& fn);
  bool already_inside_frame = false;

  // One tick, as the timer runs it.
  void fn_check();

 private:
  Loop& loop_;
  std::vector<Row> rows_;
  LyricDisplay& line_;
  ChannelPtr recording_ = Channel::idle();
  Handle tick_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace hh
