/*
 * Tests how ClipBuilder turns parts, spans, keys, motions and stops into a ClipDef, and that it
 * throws on frames outside the clip, overlapping spans and unknown names.
 */
#include "tools/assetgen/kit/clip_builder.h"

#include <gtest/gtest.h>

#include "tools/assetgen/kit/error.h"

namespace hh::kit {
namespace {

TEST(ClipBuilder, MotionReplacesOnlyTheKeysOfItsRange) {
  ClipBuilder c(40);
  Placement rest;
  rest.x = 10;
  SpanRef arm = c.part("arm", "arm_l", rest);
  Placement early = rest;
  early.y = -5;
  // These keys lie on either side of the motion's range 10 to 20, so both must survive it.
  arm.key(4, early).key(30, early);
  arm.motion(motion::bounce(8, 2), 10, 20);
  ClipDef def = c.build();
  const auto& keys = def.layers.at(0).spans.at(0).keys;
  EXPECT_EQ(keys.front().frame, 1);
  EXPECT_EQ(keys.front().at.x, 10);
  EXPECT_EQ(keys[1].frame, 4);
  EXPECT_EQ(keys.back().frame, 30);
  for (const Keyframe& k : keys) {
    if (k.frame >= 10 && k.frame <= 20) {
      EXPECT_EQ(k.at.x, 10);
    }
  }
  // The clip has 40 frames counted from 1, so a range ending at 41 and a key on frame 0 both fall
  // outside.
  EXPECT_THROW(arm.motion(motion::bounce(8, 1), 30, 41), Error);
  EXPECT_THROW(arm.key(0, rest), Error);
}

TEST(ClipBuilder, SpansOfALayerKeepTheirOrder) {
  ClipBuilder c(10);
  int layer = c.layer();
  c.span(layer, "a", "first", 1, 4);
  c.span(layer, "b", "second", 5, 10);
  // Frame 10 already belongs to the span 5 to 10 on this layer. The next span gets a layer of its
  // own, so only its end at 11 can be refused.
  EXPECT_THROW(c.span(layer, "c", "overlap", 10, 10), Error);
  EXPECT_THROW(c.span(c.layer(), "c", "outside", 3, 11), Error);
  // Stops given out of order and twice come out sorted and single: 5, 1, 5 becomes 1, 5.
  c.stop(5).stop(1).stop(5);
  ClipDef def = c.build();
  EXPECT_EQ(def.stopFrames, (std::vector<int>{1, 5}));
  EXPECT_EQ(def.layers.at(0).spans.at(1).keys.front().frame, 5);
  EXPECT_EQ(c.find("second").first(), 5);
  EXPECT_THROW(c.find("nobody"), Error);
}

}  // namespace
}  // namespace hh::kit
