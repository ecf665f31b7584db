/*
 * Gives the song rig thumb1 and the cast from untyped player to runner.
 */
#include "tests/songs/merry_christmas/merry_rig.h"

namespace hh::test {

MerryRig::MerryRig(int width, int height)
    : SongRig(
          "thumb1", [](void* p) { return &static_cast<Merry_Christmas*>(p)->runner; }, width,
          height) {}

}  // namespace hh::test
