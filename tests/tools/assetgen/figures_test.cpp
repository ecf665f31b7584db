// The figures a scene movie draws in colours of its own: the grown-up girls (maids and dancing
// ladies) and the round birds. Each registers its parts at their joints so that they fit
// together standing on the origin, whatever the look.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/assetgen/generated.h"
#include "tools/assetgen/content/bird.h"
#include "tools/assetgen/content/lady.h"
#include "tools/assetgen/content/sources.h"

namespace hh::content {
namespace {

// The drawn bounds of the whole figure at rest: every part's picture placed at its joint.
Rect figureBounds(const kit::PackBuilder& pb, const kit::Rig& rig) {
  Rect all;
  for (const kit::RigPart& part : rig.parts()) {
    const SymbolDef* def = pb.find(part.symbol);
    EXPECT_NE(def, nullptr) << part.symbol;
    if (!def) continue;
    EXPECT_EQ(pb.origin(part.symbol), kit::Origin::joint) << part.symbol;
    Rect b = def->shapeData.bounds;
    all = all.united(Rect::of(b.x + part.joint.x, b.y + part.joint.y, b.w, b.h));
  }
  return all;
}

TEST(Lady, EveryLookStandsOnItsFeetWithItsArmsAtItsSides) {
  const kit::Palette& pal = test::palette();
  const struct {
    const char* name;
    LadyLook look;
  } looks[] = {
      {"maid",
       {pal.skinPeach, pal.hairAuburn, pal.sky, pal.snow, pal.snow, pal.cocoa, "braids", "bonnet",
        pal.holly, true}},
      {"dancer",
       {pal.skinBrown, pal.hairBlack, pal.plum, pal.gold, pal.softPink, pal.gold, "bun", "tiara",
        pal.teal, false}},
      {"plain",
       {pal.skinFair, pal.hairBlond, pal.pine, pal.cream, pal.snow, pal.hairBlack, "long", "", 0,
        false}},
  };
  for (const auto& [name, look] : looks) {
    SCOPED_TRACE(name);
    kit::PackBuilder pb;
    kit::Rig rig = drawLady(pb, pal, name, look);
    ASSERT_EQ(rig.parts().size(), 6u);
    for (const char* part : {"leg_l", "leg_r", "body", "arm_l", "arm_r", "head"})
      EXPECT_TRUE(pb.has(std::string(name) + "_" + part)) << part;
    Rect b = figureBounds(pb, rig);
    EXPECT_NEAR(b.bottom(), 0, 4) << "she stands on the origin";
    EXPECT_GT(b.h, 190);
    EXPECT_LT(b.h, 240);
    EXPECT_NEAR(b.x + b.right(), 0, 12) << "and stands straight over it";
    // Her hand is at the end of her arm, where the verbs bring it.
    const Rect arm = pb.find(std::string(name) + "_arm_l")->shapeData.bounds;
    Point hand{kLadyHandL.x - kLadyShoulderL.x, kLadyHandL.y - kLadyShoulderL.y};
    EXPECT_TRUE(arm.contains(hand));
  }
}

TEST(Lady, AnApronAndHeadwearChangeOnlyTheirParts) {
  const kit::Palette& pal = test::palette();
  LadyLook plain{pal.skinFair, pal.hairBrown, pal.teal, pal.snow, pal.snow, pal.cocoa};
  LadyLook maid = plain;
  maid.apron = true;
  maid.headwear = "bonnet";
  kit::PackBuilder pb;
  drawLady(pb, pal, "a", plain);
  drawLady(pb, pal, "b", maid);
  auto paths = [&](const std::string& s) { return pb.find(s)->shapeData.paths.size(); };
  EXPECT_GT(paths("b_body"), paths("a_body"));
  EXPECT_GT(paths("b_head"), paths("a_head"));
  EXPECT_EQ(paths("b_arm_l"), paths("a_arm_l"));
  EXPECT_EQ(paths("b_leg_r"), paths("a_leg_r"));
}

TEST(BirdFigure, DrawsTheLibrarysBirdInAnyColours) {
  static const Sources src = loadSources(test::sourceDir() + "/assets", kDefaultFontPath);
  kit::PackBuilder library;
  kit::PackBuilder& movie = library.movie("m", "m_root");
  const kit::Palette& pal = src.palette;
  addBirdFigure(movie, src, "dove",
                {pal.cream, pal.grey, pal.softPink, pal.snow, pal.gold, pal.blush});
  for (const char* clip : {"dove", "dove_flap", "dove_hop"}) {
    ASSERT_TRUE(movie.has(clip)) << clip;
    EXPECT_EQ(movie.origin(clip), kit::Origin::feet) << clip;
  }
  // The same figure as the library's robin, part for part, only its colours its own.
  const kit::PackBuilder& lib = test::generatedPacks();
  for (const char* part : {"legs", "tail", "body", "wing"}) {
    SCOPED_TRACE(part);
    const ShapeData& mine = movie.find(std::string("dove_") + part)->shapeData;
    const ShapeData& robin = lib.find(std::string("robin_") + part)->shapeData;
    EXPECT_EQ(mine.paths.size(), robin.paths.size());
    EXPECT_NEAR(mine.bounds.x, robin.bounds.x, 1);
    EXPECT_NEAR(mine.bounds.h, robin.bounds.h, 1);
  }
  EXPECT_EQ(movie.find("dove")->clip.totalFrames, lib.find("robin")->clip.totalFrames);
}

}  // namespace
}  // namespace hh::content
