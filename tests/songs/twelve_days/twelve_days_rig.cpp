/*
 * Binds the shared song rig to the song with key thumb2: the waits poll the scene now running
 * through runUntil, and a character is tapped at whatever point tapPoint finds on it.
 */
#include "tests/songs/twelve_days/twelve_days_rig.h"

#include "playback/scene_file/scene_file.h"

namespace hh::test {

TwelveDaysRig::TwelveDaysRig(int width, int height)
    : SongRig(
          "thumb2", [](void* p) { return &static_cast<TwelveDaysOfChristmas*>(p)->runner; }, width,
          height) {}

bool TwelveDaysRig::toFirstShowing(int day, double timeout) {
  return runUntil(
      [&] {
        Scene* s = scene();
        return s && s->number == day && !s->recap();
      },
      timeout);
}

bool TwelveDaysRig::toRecap(int n, double timeout) {
  return runUntil(
      [&] {
        Scene* s = scene();
        return s && s->number == n && s->recap();
      },
      timeout);
}

bool TwelveDaysRig::tapCharacter(const DisplayPtr& c) {
  std::optional<Point> p = tapPoint(*c);
  if (!p) return false;
  shell().input.tap(*p, loop().now());
  return true;
}

// Read on the first call and kept, so later calls hand back the same object.
const SceneFile& twelveDaysFile() {
  static const SceneFile file = readSceneFile(packDir() + "/scenes/twelve_days.json");
  return file;
}

}  // namespace hh::test
