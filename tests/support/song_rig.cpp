/*
 * Drives one song inside a whole shell on virtual time. The constructor wraps the song row's
 * create function, which is how the rig learns of the player; runner() and scene() start from that
 * player and give null when there is none. Waits for a condition come down to runUntil, which
 * steps the loop between checks, and the trace tells what took a tap. startSong comes before
 * freshScene, which needs a live player.
 */
#include "tests/support/song_rig.h"

#include <gtest/gtest.h>

#include "app/song_rows.h"
#include "platform/backend/common/open_library.h"
#include "platform/display/hit_test.h"
#include "platform/display/input.h"

namespace hh::test {

std::string packDir() {
  return HH_PACK_DIR;
}

SymbolSpace& packLibrary() {
  // Made on the first call and never deleted, so the pointer each rig hands to its shell stays
  // good until the process ends. A failed open is reported once, in the test that asks first.
  static SymbolSpace* space = [] {
    auto* s = new SymbolSpace;
    double fps = 24;
    std::string error;
    // As the backends open it: its fonts go to the renderer, so that text draws in them.
    if (!openLibrary(packDir(), *s, fps, error)) ADD_FAILURE() << error;
    return s;
  }();
  return *space;
}

SongRig::SongRig(std::string key, Runner runner, int width, int height, Restart restart)
    : key_(std::move(key)), runnerOf_(std::move(runner)), restart_(std::move(restart)) {
  ShellOptions options;
  options.width = width;
  options.height = height;
  options.library = &packLibrary();
  options.assetsDir = packDir();
  options.songs = [this](SongTable& songs) {
    songs = appSongs(packDir());
    auto row = songs.find(key_);
    if (row == songs.end()) {
      ADD_FAILURE() << "no song " << key_;
      return;
    }
    movie_ = row->second.movie;
    auto create = row->second.create;
    // The wrapper notes the player on its way to the shell. player_ is weak, so the rig does not
    // keep the player alive and playerObject() turns null once the last owner lets go.
    row->second.create = [this, create](PlatformContext& ctx) {
      SongPlayer p = create(ctx);
      player_ = p.player;
      return p;
    };
  };
  rig_ = std::make_unique<ShellRig>(options);
}

void SongRig::startSong(bool karaoke) {
  ASSERT_TRUE(rig_->waitFor("screen", {{"name", "home"}}, 20));
  rig_->tap("homePlayBtn");
  rig_->run(0.5);
  if (karaoke) {
    rig_->tap("btnKaraoke");
    rig_->run(0.5);
  }
  rig_->tap("allMainThumbs." + key_);
  ASSERT_TRUE(rig_->waitFor("load", {{"movie", movie_}}, 5));
  songStart_ = loop().now();
}

SceneRunner* SongRig::runner() const {
  void* p = playerObject();
  return p ? runnerOf_(p) : nullptr;
}

void SongRig::freshScene(int n) {
  void* p = playerObject();
  ASSERT_NE(p, nullptr);
  if (restart_)
    restart_(p);
  else
    runner()->setUp(1);  // scene 1's set-up starts the song
  // Set before the jump, so that songTime() counts from the restart of the song and not from the
  // set-up of scene n.
  songStart_ = loop().now();
  if (n != 1) runner()->setUp(n);
}

Scene* SongRig::scene() const {
  SceneRunner* r = runner();
  return r ? r->current() : nullptr;
}

double SongRig::songTime() const {
  return loop().now() - songStart_;
}

bool SongRig::runToPosition(double p, double timeout) {
  return runUntil(
      [&] {
        SceneRunner* r = runner();
        return r && r->lyricPosition && r->lyricPosition() >= p;
      },
      timeout);
}

// The condition is asked before each step of 1/24 s and once more after the last, so a state
// reached in the final step still counts. With a timeout of 0 nothing runs and the condition is
// asked once.
bool SongRig::runUntil(const std::function<bool()>& done, double timeout) {
  const double end = loop().now() + timeout;
  while (loop().now() < end) {
    if (done()) return true;
    rig_->run(1.0 / 24);
  }
  return done();
}

SongRig::LoopCounts SongRig::loopCounts() const {
  return test::loopCounts(loop());
}

SongRig::LoopCounts loopCounts(Loop& loop) {
  return {loop.frameListenerCount(), loop.timerCount(), loop.tweens().runningCount()};
}

void SongRig::leaveThroughTheExitDialog() {
  ASSERT_NE(tapName("HomeBtn"), "");
  rig_->run(0.3);
  ASSERT_NE(tapName("btndialogyes"), "");
  rig_->run(0.5);
}

namespace {

std::string tapAt(ShellRig& rig, const DisplayPtr& obj) {
  Rect display = Rect::of(0, 0, rig.shell->metrics._width, rig.shell->metrics._height);
  // Only events from here on are searched, so an earlier tap cannot be taken for this one.
  int before = static_cast<int>(rig.trace.events.size());
  rig.input.tap(visibleCentre(*obj, display), rig.loop.now());
  int i = rig.trace.find("tap", {}, before);
  if (i < 0 || rig.trace.events[i]["target"].is_null()) return "";
  return rig.trace.events[i]["target"];
}

}  // namespace

std::string SongRig::tapInScene(const std::string& path) {
  Scene* s = scene();
  DisplayPtr obj = s ? s->child(path) : nullptr;
  if (!obj || !obj->visibleOnDisplay()) {
    ADD_FAILURE() << "not on the display: " << path;
    return "";
  }
  return tapAt(*rig_, obj);
}

std::string SongRig::tapName(const std::string& name) {
  DisplayPtr obj = findVisibleByName(*rig_->root, name);
  if (!obj) {
    ADD_FAILURE() << "nothing visible named " << name;
    return "";
  }
  return tapAt(*rig_, obj);
}

std::optional<Point> SongRig::tapPoint(const DisplayObject& obj) const {
  const Rect display = Rect::of(0, 0, rig_->shell->metrics._width, rig_->shell->metrics._height);
  if (!obj.visibleOnDisplay()) return std::nullopt;
  Rect b = obj.boundsIn(nullptr);
  double x0 = std::max(b.x, display.x), x1 = std::min(b.right(), display.right());
  double y0 = std::max(b.y, display.y), y1 = std::min(b.bottom(), display.bottom());
  // Less than 8 units visible either way is too little to tap: on a display 1280 wide, an object
  // from x = 1275 to 1300 shows 5 and gives no point.
  if (b.empty || x1 - x0 < 8 || y1 - y0 < 8) return std::nullopt;
  // The hit may be a descendant of the object, so the walk goes up through the parents until it
  // meets the object or runs out.
  auto lands = [&](Point p) {
    DisplayPtr hit = hitTest(*rig_->root, p);
    for (const DisplayObject* o = hit.get(); o; o = o->parent()) {
      if (o == &obj) return true;
    }
    return false;
  };
  Point c{(x0 + x1) / 2, (y0 + y1) / 2};
  if (lands(c)) return c;
  // Tries the 8 by 8 inner points row by row, leaving out the edges: a visible width of 90 from x0
  // = 0 gives x = 10, 20 and so on to 80.
  constexpr int kGrid = 9;
  for (int j = 1; j < kGrid; ++j) {
    for (int i = 1; i < kGrid; ++i) {
      Point p{x0 + (x1 - x0) * i / kGrid, y0 + (y1 - y0) * j / kGrid};
      if (lands(p)) return p;
    }
  }
  return std::nullopt;
}

bool SongRig::tapHotspot(const std::string& path) {
  Scene* s = scene();
  DisplayPtr obj = s ? s->child(path) : nullptr;
  std::optional<Point> p = obj ? tapPoint(*obj) : std::nullopt;
  if (!p) return false;
  rig_->input.tap(*p, loop().now());
  return true;
}

int soundsOf(const Trace& t, const std::string& asset, int from) {
  return static_cast<int>(t.all("sound", {{"asset", asset}}, from).size());
}

std::vector<std::string> playbacksLeft(const Trace& t, int from) {
  std::vector<std::string> out;
  for (const Json& s : t.all("sound", {}, from)) {
    if (isTrack(s["asset"])) continue;
    // A playback is matched to its end by channel, and either a stop or a done event on that
    // channel settles it.
    const bool ended = t.find("stop", {{"ch", s["ch"]}}, from) >= 0 ||
                       t.find("done", {{"ch", s["ch"]}}, from) >= 0;
    if (!ended) out.push_back(s["asset"]);
  }
  return out;
}

}  // namespace hh::test
