// The scene kit's measures and tap areas: the bounds the movie code computes from a clip's
// definition are the ones the display measures when the player fits or moves it, and a tap
// area takes taps although it draws nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/symbol_space.h"
#include "platform/display/hit_test.h"
#include "tests/tools/assetgen/fixture.h"
#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::ClipBuilder;
using kit::Origin;
using kit::PackBuilder;

void expectRect(const Rect& a, const Rect& b) {
  ASSERT_FALSE(a.empty);
  ASSERT_FALSE(b.empty);
  EXPECT_NEAR(a.x, b.x, 1e-6);
  EXPECT_NEAR(a.y, b.y, 1e-6);
  EXPECT_NEAR(a.w, b.w, 1e-6);
  EXPECT_NEAR(a.h, b.h, 1e-6);
}

// A carrier like a sleigh: a turned, scaled and mirrored rider inside a clip that is itself
// placed turned in another, a hidden marker far away, and a child that only comes on frame 2.
struct Nested {
  PackBuilder pb;
  Nested() {
    kit::Pen pen(test::palette());
    pen.fill(0xff0000ff).rect(0, -40, 30, 40);
    pb.shape("box", pen.shape(), Origin::feet);
    ClipBuilder rider(12);
    rider.part("box", "body", local(-10, 0, 1.5, true));
    pb.clip("rider", rider, Origin::feet);
    ClipBuilder sleigh(1);
    Placement turned = local(40, 20, 0.8);
    turned.rotation = 21.8;
    sleigh.part("rider", "rider", turned);
    sleigh.part("box", "floor", local(0, 60, 2));
    Placement hidden = local(5000, 5000);
    hidden.visible = false;
    sleigh.part("box", "marker", hidden);
    pb.clip("sleigh", sleigh, Origin::joint);
    ClipBuilder scene(2);
    Placement tilted = local(100, 50, 1.2);
    tilted.rotation = -10;
    scene.part("sleigh", "sleigh", tilted);
    scene.span(scene.layer(), "box", "later", 2, 2, local(-900, 0));
    pb.clip("scene", scene, Origin::joint);
  }
};

TEST(SceneKit, DrawnBoundsAreWhatTheDisplayMeasures) {
  Nested n;
  SymbolSpace space;
  std::string error;
  ASSERT_TRUE(space.addPack(n.pb.pack(), "", error)) << error;
  for (const char* symbol : {"box", "rider", "sleigh", "scene"}) {
    SCOPED_TRACE(symbol);
    expectRect(drawnBounds(n.pb, symbol), space.create(symbol)->localBounds());
  }
  // A clip not yet registered measures as it will once it is.
  ClipBuilder again(1);
  again.part("scene", "scene", local(7, 9, 0.5));
  n.pb.clip("again", again, Origin::joint);
  SymbolSpace fresh;
  ASSERT_TRUE(fresh.addPack(n.pb.pack(), "", error)) << error;
  expectRect(drawnBounds(n.pb, again.build()), fresh.create("again")->localBounds());
}

TEST(SceneKit, DrawnBoundsRefuseWhatIsNotDrawn) {
  Nested n;
  EXPECT_THROW(drawnBounds(n.pb, "nothing"), kit::Error);
}

TEST(SceneKit, TapAreaTakesTapsButDrawsNothing) {
  PackBuilder pb;
  kit::Pen pen(test::palette());
  pen.fill(0x00ff00ff).rect(0, 0, 300, 300);
  pb.shape("back", pen.shape(), Origin::topLeft);
  ClipBuilder scene(1);
  const SceneSpace s{Registration::topLeft};
  scene.part("back", "back");
  tapArea(pb, scene, s, "santaCover", Rect::of(50, 60, 100, 80));
  pb.clip("scene", scene, Origin::topLeft);
  SymbolSpace space;
  std::string error;
  ASSERT_TRUE(space.addPack(pb.pack(), "", error)) << error;
  auto root = std::make_shared<Container>();
  root->addChild(space.create("scene"));
  DisplayPtr inside = hitTest(*root, {100, 100}), outside = hitTest(*root, {200, 200});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->name, "santaCover");
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->name, "back");
  // Nothing of it shows: every path it draws is fully transparent.
  const SymbolDef* area = pb.find("taparea_santaCover");
  ASSERT_TRUE(area);
  for (const Path& path : area->shapeData.paths) {
    EXPECT_EQ(path.fill.color & 0xff, 0u);
    EXPECT_EQ(path.stroke & 0xff, 0u);
  }
}

}  // namespace
}  // namespace hh::movies
