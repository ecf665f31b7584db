/*
 * Holds the scene table that the player binds from its scene file to the expected names, counts
 * and special rows. The tests read one shared player's scene definitions and play nothing, so they
 * check what is declared and which hooks are bound, not what the hooks do. Sound names are also
 * checked against the effects list in the source tree. Expected tables count scenes from 1, while
 * the scene vector is indexed from 0.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/songs/merry_christmas/merry_tables.h"

namespace hh {
namespace {

// Collects the top-level keys of the effects file, found under HH_SOURCE_DIR or else the working
// directory.
std::set<std::string> effectNames() {
  const char* dir = std::getenv("HH_SOURCE_DIR");
  std::ifstream in(std::string(dir ? dir : ".") + "/assets/sounds/effects.json");
  std::set<std::string> names;
  // An unreadable file gives an empty set, which the caller asserts against, so the failure names
  // the file instead of each sound.
  if (!in) return names;
  nlohmann::json j = nlohmann::json::parse(in);
  for (const auto& [name, value] : j.items()) names.insert(name);
  return names;
}

// The scenes as the player binds them from its scene file.
const std::vector<SceneDef>& merryScenes() {
  // Built on first use and never deleted, so the returned reference stays valid through program
  // exit, with no destruction order to mind.
  static const test::MerryTables* tables = new test::MerryTables;
  return tables->scenes();
}

std::string lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(MerryScenes, EightScenesOnTheirFrames) {
  const auto scenes = merryScenes();
  ASSERT_EQ(scenes.size(), 8u);
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    EXPECT_EQ(scenes[i].frame, static_cast<int>(i) + 1);
    EXPECT_EQ(scenes[i].clip, "Merry_Sc" + std::to_string(i + 1));
    EXPECT_EQ(scenes[i].arrow, "scene" + std::to_string(i + 1) + "arrow");
    EXPECT_TRUE(scenes[i].window.has_value());
    EXPECT_TRUE(scenes[i].handOver.has_value());
  }
}

TEST(MerryScenes, EverySoundIsAnEffectAndEveryTriggerIsDistinctAndPositive) {
  const std::set<std::string> effects = effectNames();
  ASSERT_FALSE(effects.empty()) << "assets/sounds/effects.json not read";
  for (const SceneDef& def : merryScenes()) {
    for (const HotspotRow& row : def.hotspots) {
      SCOPED_TRACE(def.clip + " " + row.name);
      EXPECT_TRUE(effects.contains(row.sound)) << row.sound;
      // The set is fresh for each row: two hotspots may share a trigger frame, but one row may not
      // list a frame twice.
      std::set<int> seen;
      for (int t : row.triggers) {
        EXPECT_GT(t, 0);
        EXPECT_TRUE(seen.insert(t).second) << "frame " << t << " twice";
      }
    }
  }
}

// Names are compared in lower case, so two sound fields that differ only in case count as the same
// one.
TEST(MerryScenes, EachSoundFieldIsNamedForItsSceneAndUsedOnce) {
  std::set<std::string> pairs;
  const auto scenes = merryScenes();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const std::string suffix = "sc" + std::to_string(i + 1);
    for (const HotspotRow& row : scenes[i].hotspots) {
      const std::string pair = lower(row.pairName());
      SCOPED_TRACE(pair);
      EXPECT_TRUE(pairs.insert(pair).second) << "sound field used twice";
      // Scene 1's fields end in "sound" and carry no scene number; from scene 2 on they start with
      // "merrych_" and end in, for example, "sc2".
      if (i == 0) {
        EXPECT_TRUE(pair.ends_with("sound"));
      } else {
        EXPECT_TRUE(pair.starts_with("merrych_"));
        EXPECT_TRUE(pair.ends_with(suffix));
      }
    }
  }
}

// What each scene's table holds and what its end window ends.
struct Counts {
  int scene;
  std::size_t hotspots;  // distinct hotspot clips
  std::size_t pairs;     // sound fields
  std::size_t stopped;   // sound fields the window stops
  std::size_t detached;  // hotspots whose tap the window detaches
  std::size_t shown;     // hotspots made visible at set-up
};

// Where counts differ, special rows explain it: in scene 4 one of 12 sounds plays on past the
// window (bird1), so 11 stop; in scene 8 the two birds keep their taps, so 15 of 17 hotspots are
// detached.
const Counts kCounts[] = {
    {1, 9, 9, 9, 9, 0},     {2, 10, 10, 10, 10, 6},  {3, 9, 9, 9, 8, 1},
    {4, 12, 12, 11, 12, 0}, {5, 13, 13, 13, 13, 8},  {6, 15, 15, 15, 15, 14},
    {7, 14, 14, 14, 13, 0}, {8, 17, 18, 18, 15, 10},
};

TEST(MerryScenes, TablesAndWindowsHoldWhatEachSceneNames) {
  const auto scenes = merryScenes();
  for (const Counts& c : kCounts) {
    SCOPED_TRACE(c.scene);
    const SceneDef& def = scenes[static_cast<std::size_t>(c.scene - 1)];
    // Sets, because a clip may have more than one row: scene 8 has 17 clips for 18 sound fields.
    std::set<std::string> names, pairs, stopped, detached, shown;
    for (const HotspotRow& row : def.hotspots) {
      names.insert(row.name);
      pairs.insert(row.pairName());
      if (row.stopInWindow) stopped.insert(row.pairName());
      // A row that attaches no tap at set-up adds nothing here, even if its detach flag is set, as
      // with the merrych_planesc8 row.
      if (row.detachInWindow && row.attachAtSetUp) detached.insert(row.name);
      if (row.show) shown.insert(row.name);
    }
    EXPECT_EQ(names.size(), c.hotspots);
    EXPECT_EQ(pairs.size(), c.pairs);
    EXPECT_EQ(stopped.size(), c.stopped);
    EXPECT_EQ(detached.size(), c.detached);
    EXPECT_EQ(shown.size(), c.shown);
  }
}

// The rows that are not plain: their special columns.
struct Special {
  int scene;
  const char* name;
  const char* pair;
  // The first three say only whether a hook is bound; the last three are the row's own flags.
  bool customTap, customEnd, frameRule, stopInWindow, detachInWindow, attachAtSetUp;
  AtSetUp atSetUp;
};

const Special kSpecials[] = {
    {3, "merrych_lady_sc3tap", "merrych_ladysc3", false, true, false, true, false, true,
     AtSetUp::sceneDefault},
    {4, "merrych_bird1_sc4", "merrych_bird1sc4", true, true, false, false, true, true,
     AtSetUp::play},
    {5, "merrych_fire_sc5", "merrych_firesc5", true, true, true, true, true, true,
     AtSetUp::sceneDefault},
    {5, "merrych_lamp_sc5", "merrych_lampsc5", true, true, true, true, true, true,
     AtSetUp::sceneDefault},
    {7, "merrych_train_sc7.enginetap", "merrych_trainsc7", true, true, false, true, false, false,
     AtSetUp::leave},
    {8, "merrych_santa_sc8", "merrych_planesc8", false, true, false, true, true, false,
     AtSetUp::sceneDefault},
    {8, "merrych_bird1_sc8", "merrych_bird1sc8", true, true, false, true, false, true,
     AtSetUp::leave},
    {8, "merrych_bird2_sc8", "merrych_bird2sc8", true, true, false, true, false, true,
     AtSetUp::leave},
};

TEST(MerryScenes, SpecialRowsCarryTheirOwnBehaviour) {
  const auto scenes = merryScenes();
  for (const Special& s : kSpecials) {
    SCOPED_TRACE(s.pair);
    const SceneDef& def = scenes[static_cast<std::size_t>(s.scene - 1)];
    const HotspotRow* found = nullptr;
    for (const HotspotRow& row : def.hotspots) {
      // Both name and sound field must match, since a clip with two sound fields would be
      // ambiguous by name alone.
      if (row.name == s.name && row.pairName() == s.pair) found = &row;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(static_cast<bool>(found->tap), s.customTap);
    EXPECT_EQ(static_cast<bool>(found->end), s.customEnd);
    EXPECT_EQ(static_cast<bool>(found->frameRule), s.frameRule);
    EXPECT_EQ(found->stopInWindow, s.stopInWindow);
    EXPECT_EQ(found->detachInWindow, s.detachInWindow);
    EXPECT_EQ(found->attachAtSetUp, s.attachAtSetUp);
    EXPECT_EQ(found->atSetUp, s.atSetUp);
  }
}

// A dotted name reaches a child through its moving parent, so each match adds one to the count.
TEST(MerryScenes, CarriedHotspotsArePathsThroughTheirParent) {
  const auto scenes = merryScenes();
  std::size_t sleigh = 0, train = 0;
  for (const HotspotRow& row : scenes[5].hotspots)
    sleigh += row.name.starts_with("merrych_sleigh_sc6.");
  for (const HotspotRow& row : scenes[6].hotspots)
    train += row.name.starts_with("merrych_train_sc7.");
  EXPECT_EQ(sleigh, 5u);
  EXPECT_EQ(train, 5u);  // four performers and the engine
}

TEST(MerryScenes, MarkersHiddenAtSetUp) {
  const auto scenes = merryScenes();
  EXPECT_EQ(scenes[1].markers, (std::vector<std::string>{"screendot", "screendot1"}));
  EXPECT_EQ(scenes[6].markers, (std::vector<std::string>{"merrych_line_sc7"}));
  // These are indexes, so 0 is scene 1; scenes 2 and 7 are left out because they have markers.
  for (std::size_t i : {0u, 2u, 3u, 4u, 5u, 7u}) EXPECT_TRUE(scenes[i].markers.empty()) << i;
}

}  // namespace
}  // namespace hh
