#include "tests/songs/jingle_bells/jingle_rig.h"

#include <gtest/gtest.h>

namespace hh::test {

namespace {

// A fresh start of the song is its replay from the end picture: the recording from its first
// note, and a scene 1 built afresh (a movie already on frame 1 would keep its scene clip).
void restart(void* player) {
  auto* p = static_cast<JingleBellsClass*>(player);
  p->jingleClip->gotoAndStop(p->jingleClip->totalFrames());
  p->replayPoem();
}

}  // namespace

JingleRig::JingleRig(int width, int height)
    : SongRig(
          "thumb3", [](void* p) { return &static_cast<JingleBellsClass*>(p)->runner; }, width,
          height, restart) {}

}  // namespace hh::test

namespace hh::test {

ClipPtr JingleRig::clipIn(const std::string& path) const {
  ClipPtr c = scene() ? scene()->childAs<Clip>(path) : nullptr;
  EXPECT_TRUE(c) << path;
  return c;
}

bool JingleRig::tappable(const std::string& path) const {
  DisplayPtr obj = scene() ? scene()->child(path) : nullptr;
  return obj && tapPoint(*obj).has_value();
}

bool restsAt(const ClipPtr& c, int frame) {
  return c && c->currentFrame() == frame && !c->isPlaying();
}

}  // namespace hh::test
