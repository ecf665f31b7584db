/*
 * Plays the song by joining a scene runner, a lyric line, a cue schedule, a home button and an end
 * screen. load() leads to start(); the schedule then calls back into the runner to set up and
 * recap scenes, and its stopped callback leads to finish() and the end screen, whose replay runs
 * start() again on the same clip.
 */
#include "tests/songs/little_song/little_song.h"

#include "playback/scene_binding.h"
#include "playback/scene_placement.h"
#include "playback/stock_hooks.h"

namespace hh::test {
namespace {

EndScreenLayout endLayout() {
  EndScreenLayout l;
  l.cover = "merryChristmasCover";
  l.coverAlpha = 0.7;
  l.buttons = "replay";
  l.replayChild = "btnreplay";
  l.menuChild = "btnhome";
  return l;
}

// The empty list is static because a reference to it is returned when the song has no cues.
const std::vector<LyricCue>& cuesOf(const SongData& data) {
  static const std::vector<LyricCue> none;
  auto it = data.cues.find(data.scenes.song);
  return it == data.cues.end() ? none : it->second;
}

}  // namespace

// The runner's lambda reads line, which is itself built from runner.metrics, so the runner must
// not call it while being constructed.
LittleSong::LittleSong(PlatformContext& ctx, const SongData& data)
    : sounds(ctx.mixer),
      runner(ctx, displaysettingX(ctx.services), sounds, [this] { return line.lyrics_position; }),
      line(ctx, runner.metrics, LyricDisplay::Placing::once),
      schedule(ctx.loop, CueSchedule::rows(data.scenes.cueSchedule, cuesOf(data)), line),
      home(ctx, runner.metrics),
      end(ctx, runner.metrics, endLayout(), [this] { replay(); }),
      ctx_(ctx),
      endPicture_(data.scenes.endPicture) {
  runner.scenes = bindScenes(data.scenes, stockHooks());
  runner.addSounds();
  schedule.setUp = [this](int n) { runner.setUp(n); };
  schedule.recap = [this](int n) { runner.recap(n); };
  schedule.stopped = [this] { finish(); };
}

LittleSong::~LittleSong() {
  // remove() may have left the runner already, so leave() has to bear a second call.
  runner.leave();
}

void LittleSong::load(const ClipPtr& clip) {
  movie_ = clip;
  runner.movie = clip;
  start();
}

void LittleSong::start() {
  schedule.handOver([this] { runner.setUp(1); });
  home.show();
  schedule.start(ctx_.mixer.play(ctx_.symbols ? ctx_.symbols->sound("merry_christmas") : nullptr));
}

void LittleSong::finish() {
  runner.leave();
  if (movie_ && endPicture_) showEndPicture(*movie_, *endPicture_, runner.metrics);
  // Hidden, not removed, since replay() goes through start(), which shows it again.
  home.setVisible(false);
  end.show();
  ctx_.mixer.stopAll();
}

void LittleSong::replay() {
  end.hide();
  ctx_.mixer.stopAll();
  start();
}

// The menu button belongs to the end screen, so finish() has already left the runner; remove()
// stops the schedule and leaves the runner itself.
void LittleSong::removeOnMenu() {
  home.remove();
  end.hide();
  line.removeLine();
}

void LittleSong::remove() {
  end.hide();
  home.remove();
  schedule.stop();
  line.removeLine();
  runner.leave();
}

SongPlayer littleSongPlayer(PlatformContext& ctx, const SongData& data) {
  auto player = std::make_shared<LittleSong>(ctx, data);
  LittleSong* p = player.get();
  SongPlayer s;
  s.player = player;
  // The closures hold a bare pointer, valid only while s.player or another owner keeps the object
  // alive.
  s.load = [p](const ClipPtr& clip, const std::string&, const std::string&) { p->load(clip); };
  s.homeButton = [p] { return p->home.button; };
  s.menuButton = [p] { return p->end.menuButton(); };
  s.removeOnMenu = [p] { p->removeOnMenu(); };
  s.cleanUpAfterYes = [p] { p->remove(); };
  s.lyricLineShown = [p] { return p->line.lineShown(); };
  s.songFinished = [p] { return p->finished(); };
  return s;
}

}  // namespace hh::test
