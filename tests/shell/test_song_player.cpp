/*
 * Stands in for a song so that the host can be tested against a short, predictable run. testSongs
 * gives table rows whose factories call testSongPlayer, which wraps a new player in the callbacks
 * the host uses. load starts the song, a 0.1 s timer then drives tick through lyric lines and the
 * scene change to finish, and replay goes back to startSong. Calls are counted in a shared
 * TestSongLog, if there is one.
 */
#include "tests/shell/test_song_player.h"

#include "platform/trace/trace.h"

namespace hh::test {

TestSongPlayer::TestSongPlayer(PlatformContext& ctx, TestSongLog* log)
    : ctx_(ctx), log_(log), metrics_(displaysettingX(ctx.services)) {
  if (log_) ++log_->players;
  homeBtn = ctx_.symbols->create("songHomeBtn");
  menuBtn = ctx_.symbols->create("songMenuBtn");
  replayBtn = ctx_.symbols->create("songReplayBtn");
  lyricLine = ctx_.symbols->createClip("songLyricLine");
  homeBtn->x = homeBtn->y = 10;
  menuBtn->x = 0.25 * metrics_._width;
  replayBtn->x = 0.60 * metrics_._width;
  // With metrics of 1280 by 800 both end buttons sit at y 320, menu at x 320 and replay at x 768;
  // the lyric line spans x 128 to 1152 and y 432 to 532.
  menuBtn->y = replayBtn->y = 0.40 * metrics_._height;
  // Across the display's lower middle, where the dialog's buttons are.
  lyricLine->x = 0.10 * metrics_._width;
  lyricLine->y = 0.54 * metrics_._height;
  lyricLine->setWidth(0.80 * metrics_._width);
  lyricLine->setHeight(0.125 * metrics_._height);
  replayBtn->addTapListener(alive_, [this](TapEvent&) { replay(); });
}

TestSongPlayer::~TestSongPlayer() {
  stopOwn();
}

void TestSongPlayer::load(const ClipPtr& clip, const std::string& key, const std::string& karaoke) {
  if (log_) log_->loads.push_back(key + " " + karaoke);
  movie_ = clip;
  karaoke_ = karaoke;
  ctx_.root->addChild(homeBtn);
  startSong();
}

// Shared by load and replay, so whatever finish changed is put back here: the movie's frame, the
// hidden home button and the tick count.
void TestSongPlayer::startSong() {
  movie_->gotoAndStop(1);
  homeBtn->visible = true;
  ctx_.mixer.play(ctx_.symbols->sound(karaoke_ == "on" ? "song_instrumental" : "song_sung"));
  ticks_ = 0;
  lyricTimer_ = ctx_.loop.addTimer(alive_, 0.1, [this] { tick(); });
  watcher_ = ctx_.loop.addFrameListener(alive_, [] {});
  changeScene(1);
}

// Counts tenths of a second; adding 0.5 before the cast rounds to the nearest tick. The scene
// changes at tick 20 and the song ends at tick 40, where the early return keeps a fourth lyric
// line from following those of ticks 10, 20 and 30.
void TestSongPlayer::tick() {
  ++ticks_;
  if (ticks_ == static_cast<int>(kFinishAt * 10 + 0.5)) {
    finish();
    return;
  }
  if (ticks_ == static_cast<int>(kSceneChangeAt * 10 + 0.5)) changeScene(2);
  if (ticks_ % static_cast<int>(kLyricEvery * 10 + 0.5) == 0) {
    ctx_.root->addChild(lyricLine);  // a new line: on top of everything
    trace::emit("lyric", {{"text", "line " + std::to_string(ticks_ / 10)},
                          {"bucket", ticks_ / 5},
                          {"from", ctx_.loop.now()},
                          {"to", ctx_.loop.now() + kLyricEvery}});
  }
}

void TestSongPlayer::changeScene(int frame) {
  movie_->gotoAndStop(frame);
  // A scene watcher on the scene clip: it ends with the clip or the unload.
  auto scene = movie_->getChildByName(frame == 1 ? "scene1" : "scene2");
  if (scene) ctx_.loop.addFrameListener(scene, [] {});
}

void TestSongPlayer::finish() {
  stopOwn();
  movie_->gotoAndStop(movie_->totalFrames());
  take(lyricLine);
  homeBtn->visible = false;
  ctx_.root->addChild(menuBtn);
  ctx_.root->addChild(replayBtn);
}

// Does not go through load: the clip and karaoke choice are kept, and the home button is still on
// the root because finish only hid it.
void TestSongPlayer::replay() {
  if (log_) ++log_->replays;
  take(menuBtn);
  take(replayBtn);
  startSong();
}

void TestSongPlayer::removeOnMenu() {
  if (log_) ++log_->removeOnMenuCalls;
  take(homeBtn);
  take(menuBtn);
  take(replayBtn);
  stopOwn();
}

void TestSongPlayer::cleanUpAfterYes() {
  if (log_) ++log_->cleanUpAfterYesCalls;
  take(lyricLine);
  take(homeBtn);
  stopOwn();
}

bool TestSongPlayer::lyricLineShown() const {
  return ctx_.root->contains(lyricLine.get());
}

bool TestSongPlayer::songFinished() const {
  return movie_ && movie_->currentFrame() == movie_->totalFrames();
}

// Zeroing the handles lets this run repeatedly, as when finish, removeOnMenu and the destructor
// follow one another.
void TestSongPlayer::stopOwn() {
  if (lyricTimer_) ctx_.loop.removeTimer(lyricTimer_);
  if (watcher_) ctx_.loop.removeFrameListener(watcher_);
  lyricTimer_ = watcher_ = 0;
}

// An object without a parent is skipped, so callers may pass buttons that were not shown.
void TestSongPlayer::take(const DisplayPtr& obj) {
  if (Container* parent = obj->parent()) parent->removeChild(obj.get());
}

SongPlayer testSongPlayer(PlatformContext& ctx, TestSongLog* log) {
  auto p = std::make_shared<TestSongPlayer>(ctx, log);
  SongPlayer a;
  a.player = p;
  // The callbacks hold a plain pointer, valid only while a.player or a copy of it keeps the player
  // alive.
  TestSongPlayer* raw = p.get();
  a.load = [raw](const ClipPtr& clip, const std::string& key, const std::string& karaoke) {
    raw->load(clip, key, karaoke);
  };
  a.homeButton = [raw] { return raw->homeBtn; };
  a.menuButton = [raw] { return raw->menuBtn; };
  a.removeOnMenu = [raw] { raw->removeOnMenu(); };
  a.cleanUpAfterYes = [raw] { raw->cleanUpAfterYes(); };
  a.lyricLineShown = [raw] { return raw->lyricLineShown(); };
  a.songFinished = [raw] { return raw->songFinished(); };
  return a;
}

SongTable testSongs(TestSongLog* log) {
  SongTable songs;
  const struct {
    const char *key, *movie, *event;
  } rows[] = {{"thumb1", "MerryChristmas", "Merry Christmas Started"},
              {"thumb2", "12DOCscenes", "12 Days of Christmas Started"},
              {"thumb3", "jingleBells", "Jingle Bells Started"}};
  for (const auto& r : rows) {
    // The factory keeps only the log's address, so a non-null log must outlive the players made
    // from these rows.
    songs[r.key] = SongEntry{r.movie, r.event,
                             [log](PlatformContext& ctx) { return testSongPlayer(ctx, log); }};
  }
  return songs;
}

}  // namespace hh::test
