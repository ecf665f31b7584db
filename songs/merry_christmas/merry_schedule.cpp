/*
 * Holds the fixed timetable of the scenes in one table, built on the first call and shared by
 * later ones, and looks up a row by scene number, giving back a copy, or nothing when the number
 * is out of range.
 */
#include "songs/merry_christmas/merry_schedule.h"

namespace hh {

const std::array<MerrySlot, kMerrySceneCount>& merrySchedule() {
  using enum Anchor;
  using enum LyricColours;
  static const std::array<MerrySlot, kMerrySceneCount> table{{
      {1, 1, "Merry_Sc1", asPlaced, {42, 44}, 45, whiteOnBlack},
      {2, 2, "Merry_Sc2", centre, {73, 75}, 76, blackOnWhite},
      {3, 3, "Merry_Sc3", bottom, {96, 98}, 99, whiteOnBlack},
      {4, 4, "Merry_Sc4", centre, {129, 131}, 132, blackOnWhite},
      {5, 5, "Merry_Sc5", centre, {153, 155}, 156, whiteOnBlack},
      {6, 6, "Merry_Sc6", bottom, {184, 186}, 187, unchanged},
      {7, 7, "Merry_Sc7", bottom, {208, 210}, 211, unchanged},
      {8, 8, "Merry_Sc8", centre, {246, 246}, kMerrySongEnd, unchanged},
  }};
  return table;
}

std::optional<MerrySlot> merrySlot(int scene) {
  if (scene < 1 || scene > kMerrySceneCount) return std::nullopt;
  // Rows must stay in scene order: scene 8 reads index 7.
  return merrySchedule()[static_cast<std::size_t>(scene - 1)];
}

}  // namespace hh
