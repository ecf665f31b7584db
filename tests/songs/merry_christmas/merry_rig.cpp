#include "tests/songs/merry_christmas/merry_rig.h"

#include <gtest/gtest.h>

#include "app/song_rows.h"
#include "platform/assets/library.h"
#include "platform/display/hit_test.h"
#include "platform/display/input.h"

namespace hh::test {

std::string packDir() {
  return HH_PACK_DIR;
}

SymbolSpace& packLibrary() {
  static SymbolSpace* space = [] {
    auto* s = new SymbolSpace;
    double fps = 24;
    std::string error;
    if (!loadLibrary(packDir() + "/" + libraryFileName, *s, fps, error)) ADD_FAILURE() << error;
    return s;
  }();
  return *space;
}

MerryRig::MerryRig(int width, int height) {
  ShellOptions options;
  options.width = width;
  options.height = height;
  options.library = &packLibrary();
  options.assetsDir = packDir();
  options.songs = [this](SongTable& songs) {
    songs = appSongs();
    SongEntry& merry = songs.at("thumb1");
    auto create = merry.create;
    merry.create = [this, create](PlatformContext& ctx) {
      SongPlayer p = create(ctx);
      player_ = p.player;
      return p;
    };
  };
  rig_ = std::make_unique<ShellRig>(options);
}

void MerryRig::startSong(bool karaoke) {
  ASSERT_TRUE(rig_->waitFor("screen", {{"name", "home"}}, 20));
  rig_->tap("homePlayBtn");
  rig_->run(0.5);
  if (karaoke) {
    rig_->tap("btnKaraoke");
    rig_->run(0.5);
  }
  rig_->tap("allMainThumbs.thumb1");
  ASSERT_TRUE(rig_->waitFor("load", {{"movie", "MerryChristmas"}}, 5));
  songStart_ = loop().now();
}

Merry_Christmas* MerryRig::player() const {
  return static_cast<Merry_Christmas*>(player_.lock().get());
}

void MerryRig::freshScene(int n) {
  Merry_Christmas* p = player();
  ASSERT_NE(p, nullptr);
  p->runner.setUp(1);  // restarts the recording and the lyric line
  songStart_ = loop().now();
  if (n != 1) p->runner.setUp(n);
}

Scene* MerryRig::scene() const {
  Merry_Christmas* p = player();
  return p ? p->runner.current() : nullptr;
}

double MerryRig::songTime() const {
  return loop().now() - songStart_;
}

bool MerryRig::runToPosition(double p, double timeout) {
  return runUntil([&] { return player() && player()->lyrics_ins_merrych->lyrics_position >= p; },
                  timeout);
}

bool MerryRig::runUntil(const std::function<bool()>& done, double timeout) {
  const double end = loop().now() + timeout;
  while (loop().now() < end) {
    if (done()) return true;
    rig_->run(1.0 / 24);
  }
  return done();
}

namespace {

std::string tapAt(ShellRig& rig, const DisplayPtr& obj) {
  Rect display = Rect::of(0, 0, rig.shell->metrics._width, rig.shell->metrics._height);
  int before = static_cast<int>(rig.trace.events.size());
  rig.input.tap(visibleCentre(*obj, display), rig.loop.now());
  int i = rig.trace.find("tap", {}, before);
  if (i < 0 || rig.trace.events[i]["target"].is_null()) return "";
  return rig.trace.events[i]["target"];
}

}  // namespace

std::string MerryRig::tapInScene(const std::string& path) {
  Scene* s = scene();
  DisplayPtr obj = s ? s->child(path) : nullptr;
  if (!obj || !obj->visibleOnDisplay()) {
    ADD_FAILURE() << "not on the display: " << path;
    return "";
  }
  return tapAt(*rig_, obj);
}

std::string MerryRig::tapName(const std::string& name) {
  DisplayPtr obj = findVisibleByName(*rig_->root, name);
  if (!obj) {
    ADD_FAILURE() << "nothing visible named " << name;
    return "";
  }
  return tapAt(*rig_, obj);
}

std::optional<Point> MerryRig::tapPoint(const DisplayObject& obj) const {
  const Rect display = Rect::of(0, 0, rig_->shell->metrics._width, rig_->shell->metrics._height);
  if (!obj.visibleOnDisplay()) return std::nullopt;
  Rect b = obj.boundsIn(nullptr);
  double x0 = std::max(b.x, display.x), x1 = std::min(b.right(), display.right());
  double y0 = std::max(b.y, display.y), y1 = std::min(b.bottom(), display.bottom());
  if (b.empty || x1 - x0 < 8 || y1 - y0 < 8) return std::nullopt;
  auto lands = [&](Point p) {
    DisplayPtr hit = hitTest(*rig_->root, p);
    for (const DisplayObject* o = hit.get(); o; o = o->parent()) {
      if (o == &obj) return true;
    }
    return false;
  };
  Point c{(x0 + x1) / 2, (y0 + y1) / 2};
  if (lands(c)) return c;
  constexpr int kGrid = 9;
  for (int j = 1; j < kGrid; ++j) {
    for (int i = 1; i < kGrid; ++i) {
      Point p{x0 + (x1 - x0) * i / kGrid, y0 + (y1 - y0) * j / kGrid};
      if (lands(p)) return p;
    }
  }
  return std::nullopt;
}

bool MerryRig::tapHotspot(const std::string& path) {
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

}  // namespace hh::test
