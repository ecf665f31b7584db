/*
 * Checks which clips a single tick of advanceTimelines moves, using a two-frame parent whose
 * children come and go with its frames. The children have five frames, so their own wrap-around
 * never mixes with the parent's.
 */
#include <gtest/gtest.h>

#include "platform/display/advance.h"
#include "platform/display/clip.h"

namespace hh {
namespace {

TimelinePtr frames(int n) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = n;
  return t;
}

Span childSpan(int first, int last, std::string name) {
  // The factory makes a new clip on each call, so a child built again starts at frame 1.
  return Span{first,
              last,
              std::move(name),
              [] { return std::make_shared<Clip>(frames(5)); },
              {Keyframe{.frame = first}}};
}

// Two frames: "kept" lives over both, "one" only on frame 1, "two" only on frame 2.
std::shared_ptr<Clip> parentClip() {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = 2;
  t->layers = {Layer{{childSpan(1, 2, "kept")}},
               Layer{{childSpan(1, 1, "one"), childSpan(2, 2, "two")}}};
  return std::make_shared<Clip>(t);
}

TEST(AdvanceTimelines, KeptChildrenMoveWithTheParentAndNewOnesWait) {
  Container root;
  auto parent = std::static_pointer_cast<Clip>(root.addChild(parentClip()));
  auto kept = parent->findAs<Clip>("kept");
  auto one = parent->findAs<Clip>("one");

  // The parent goes to frame 2, which drops "one" and builds "two"; only "kept" is there before
  // and after, so it alone among the children steps.
  advanceTimelines(root);
  EXPECT_EQ(parent->currentFrame(), 2);
  EXPECT_EQ(kept->currentFrame(), 2);
  EXPECT_EQ(one->currentFrame(), 1);  // dropped before its turn came
  auto two = parent->findAs<Clip>("two");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->currentFrame(), 1);  // built during the tick

  // The parent wraps from 2 to 1: "two" is dropped unmoved and "one" is back at its first frame.
  advanceTimelines(root);
  EXPECT_EQ(parent->currentFrame(), 1);
  EXPECT_EQ(kept->currentFrame(), 3);
  EXPECT_EQ(two->currentFrame(), 1);
  EXPECT_EQ(parent->findAs<Clip>("one")->currentFrame(), 1);
}

TEST(AdvanceTimelines, RootClipAndHiddenOrStoppedClips) {
  auto root = parentClip();
  auto kept = root->findAs<Clip>("kept");
  kept->visible = false;  // timelines run whether or not they are seen
  auto stopped = std::make_shared<Clip>(frames(3));
  stopped->stop();
  root->addChild(stopped);

  advanceTimelines(*root);
  EXPECT_EQ(root->currentFrame(), 2);
  EXPECT_EQ(kept->currentFrame(), 2);
  EXPECT_EQ(stopped->currentFrame(), 1);
}

}  // namespace
}  // namespace hh
