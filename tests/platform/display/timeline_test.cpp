/*
 * Checks how a clip follows its timeline: which children it keeps, replaces or drops on entering a
 * frame, where it places them, and when it plays or stops. Small timelines are built by hand and
 * driven through advance, the step calls and the gotos, then the clip's children, frame and play
 * state are compared with tables. A child's identity is tied to the span that made it, so the
 * tests compare pointers as well as names.
 */
#include <gtest/gtest.h>

#include "platform/display/clip.h"
#include "platform/display/shape.h"

namespace hh {
namespace {

// Has no layers, so a clip on it shows just its frame number and play state. Frames count from 1.
TimelinePtr emptyTimeline(int frames, std::vector<int> stopFrames = {}) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = frames;
  t->stopFrames = std::move(stopFrames);
  return t;
}

// Children are five-frame clips, so a child's frame tells whether it was kept.
std::function<DisplayPtr()> makeChildClip() {
  return [] { return std::make_shared<Clip>(emptyTimeline(5)); };
}

Span span(int first, int last, std::string name, std::vector<Keyframe> keys) {
  return Span{first, last, std::move(name), makeChildClip(), std::move(keys)};
}

// Layer a: one span over 1-3, moving; layer b: 1-1 then 2-3; layer c: 3-3 only.
TimelinePtr threeFrames() {
  // Going between frames 1 and 2 crosses from b1's span to b2's, while 2 and 3 share a span. Layer
  // a's tween puts it at x = 10 on frame 2.
  auto t = std::make_shared<Timeline>();
  t->totalFrames = 3;
  t->layers = {
      Layer{{span(1, 3, "a",
                  {Keyframe{.frame = 1, .at = {.x = 0}, .tween = true},
                   Keyframe{.frame = 3, .at = {.x = 20}}})}},
      Layer{{span(1, 1, "b1", {Keyframe{.frame = 1, .at = {.x = 100}}}),
             span(2, 3, "b2", {Keyframe{.frame = 2, .at = {.x = 100}}})}},
      Layer{{span(3, 3, "c", {Keyframe{.frame = 3}})}},
  };
  return t;
}

// Indexed by layer, and must match the span names in threeFrames. Layer b has two names because
// each of its spans has its own.
const std::vector<std::vector<std::string>> kLayerNames = {{"a"}, {"b1", "b2"}, {"c"}};

// Returns null when the layer has no child on the current frame. At most one of a layer's names is
// present at a time, since its spans do not overlap.
std::shared_ptr<Clip> layerChild(const Clip& clip, size_t layer) {
  for (auto& child : clip.children()) {
    for (auto& n : kLayerNames[layer]) {
      if (child->name == n) return std::dynamic_pointer_cast<Clip>(child);
    }
  }
  return nullptr;
}

std::vector<std::string> childNames(const Clip& clip) {
  std::vector<std::string> out;
  for (auto& c : clip.children()) out.push_back(c->name);
  return out;
}

enum class Via { advance, gotoAndStop, gotoAndPlay };
// What should become of a layer's child: the same object as before, a new object, or no child at
// all.
enum Fate { kept, fresh, none };

TEST(ClipSpanRule, ChildrenFollowTheSpansOfTheFrameEntered) {
  struct Case {
    int from;
    bool playingBefore;
    Via via;
    int to;  // the goto's target, and the frame expected after
    Fate a, b, c;
    bool playingAfter;
  };
  const std::vector<Case> cases = {
      {1, true, Via::advance, 2, kept, fresh, none, true},
      {2, true, Via::advance, 3, kept, kept, fresh, true},
      {3, true, Via::advance, 1, kept, fresh, none, true},  // wraps; a's span covers 1 too
      {1, false, Via::advance, 1, kept, kept, none, false},
      {1, true, Via::gotoAndStop, 3, kept, fresh, fresh, false},
      {3, true, Via::gotoAndStop, 1, kept, fresh, none, false},
      {3, false, Via::gotoAndPlay, 2, kept, kept, none, true},
      {2, false, Via::gotoAndPlay, 1, kept, fresh, none, true},
      // A goto to the frame the clip is on only changes whether it plays.
      {2, true, Via::gotoAndStop, 2, kept, kept, none, false},
      {3, false, Via::gotoAndPlay, 3, kept, kept, kept, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " via " << int(c.via) << " to " << c.to
                                    << (c.playingBefore ? " playing" : " stopped"));
    auto clip = std::make_shared<Clip>(threeFrames());
    auto byCode = std::make_shared<FilledRect>(1, 1, 0);
    byCode->name = "code";
    // Added before the move to the starting frame, so children placed later by the timeline must
    // go in beneath it for the order check to pass.
    clip->addChild(byCode);
    // The goto leaves the clip stopped, so play comes after it; play changes the state without
    // moving the frame.
    clip->gotoAndStop(c.from);
    if (c.playingBefore) clip->play();
    std::vector<std::shared_ptr<Clip>> before;
    for (size_t l = 0; l < 3; ++l) {
      before.push_back(layerChild(*clip, l));
      // A new child starts on frame 1, so frame 4 identifies one that was kept. That it is still 4
      // after the parent's advance also shows that advancing a clip does not step its children.
      if (before.back()) before.back()->gotoAndPlay(4);  // marks it
    }
    std::vector<int> reported;
    // Installed after the setup so that the move to the starting frame is not recorded. The clip
    // must already be on the new frame when the callback runs.
    clip->frameChanged = [&](int f) {
      EXPECT_EQ(clip->currentFrame(), f);
      reported.push_back(f);
    };

    switch (c.via) {
      case Via::advance:
        clip->advance();
        break;
      case Via::gotoAndStop:
        clip->gotoAndStop(c.to);
        break;
      case Via::gotoAndPlay:
        clip->gotoAndPlay(c.to);
        break;
    }

    EXPECT_EQ(clip->currentFrame(), c.to);
    EXPECT_EQ(clip->isPlaying(), c.playingAfter);
    // One report for each move, and none when the clip stays where it is, even if its play state
    // changed.
    EXPECT_EQ(reported, c.to == c.from ? std::vector<int>{} : std::vector<int>{c.to});
    std::vector<std::string> wantOrder;
    const Fate fates[] = {c.a, c.b, c.c};
    for (size_t l = 0; l < 3; ++l) {
      SCOPED_TRACE(testing::Message() << "layer " << l);
      auto now = layerChild(*clip, l);
      if (fates[l] == none) {
        EXPECT_EQ(now, nullptr);
        continue;
      }
      ASSERT_NE(now, nullptr);
      // The name is taken from the child found, because layer b's differs by frame. Layers are
      // visited bottom to top, so this builds the expected child order.
      wantOrder.push_back(now->name);
      if (fates[l] == kept) {
        EXPECT_EQ(now, before[l]);
        EXPECT_EQ(now->currentFrame(), 4);
      } else {
        EXPECT_NE(now, before[l]);
        EXPECT_EQ(now->currentFrame(), 1);
        EXPECT_TRUE(now->isPlaying());
        // The before list still holds the replaced child, so its cleared parent can be checked.
        // The entry is null if the layer was empty on the starting frame, as layer c is on 1 and
        // 2.
        if (before[l]) {
          EXPECT_EQ(before[l]->parent(), nullptr);
        }
      }
    }
    // Layer order, with children added by code on top.
    wantOrder.push_back("code");
    EXPECT_EQ(childNames(*clip), wantOrder);
  }
}

TEST(ClipSpanRule, ComingBackToAFrameGivesAFreshCopy) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = 2;
  // Both spans use one name, so matching children by name alone would wrongly keep the old one.
  t->layers = {Layer{
      {span(1, 1, "scene", {Keyframe{.frame = 1}}), span(2, 2, "scene", {Keyframe{.frame = 2}})}}};
  Clip clip(t);
  // Holding the first child keeps its address from being reused, so the pointer comparison below
  // is meaningful.
  DisplayPtr first = clip.find("scene");
  clip.advance();
  clip.advance();
  ASSERT_EQ(clip.currentFrame(), 1);
  EXPECT_NE(clip.find("scene"), first);

  // With a single frame and span, playing on keeps the same child.
  auto single = std::make_shared<Timeline>();
  single->layers = {Layer{{span(1, 1, "only", {Keyframe{.frame = 1}})}}};
  Clip still(single);
  DisplayPtr only = still.find("only");
  still.advance();
  EXPECT_EQ(still.find("only"), only);
  EXPECT_TRUE(still.isPlaying());
}

TEST(ClipSpanRule, OnlyAMovingSpanPlacesAKeptChildAgain) {
  Clip clip(threeFrames());
  clip.gotoAndStop(2);
  EXPECT_DOUBLE_EQ(clip.find("a")->x, 10);  // tweened halfway
  // Moves both children by hand, then steps within their spans: the tween overwrites a's position
  // on frame 3, and b2's stays.
  clip.find("a")->x = -1;
  clip.find("b2")->x = -1;
  clip.nextFrame();
  EXPECT_DOUBLE_EQ(clip.find("a")->x, 20);
  EXPECT_DOUBLE_EQ(clip.find("b2")->x, -1);  // one key: code's placement stands
}

TEST(ClipSpanRule, ASlotEmptiedByCodeStaysEmptyUntilAnotherSpan) {
  Clip clip(threeFrames());
  clip.gotoAndStop(2);
  clip.removeChild(clip.find("b2").get());
  // Frame 3 is in the same span as frame 2, so the removed child is not made again. Going through
  // frame 1 enters b1's span, and returning to 2 then makes a new b2.
  clip.gotoAndStop(3);
  EXPECT_EQ(clip.find("b2"), nullptr);
  clip.gotoAndStop(1);
  EXPECT_NE(clip.find("b1"), nullptr);
  clip.gotoAndStop(2);
  EXPECT_NE(clip.find("b2"), nullptr);
}

TEST(TimelinePlacement, TweensLinearlyByFrameAndHoldsOtherwise) {
  // No name or child factory is needed, as placementAt is given the span directly and no clip is
  // built.
  Span s;
  s.first = 1, s.last = 10;
  s.keys = {
      Keyframe{.frame = 1, .at = {.x = 0, .scaleX = 1, .rotation = 0, .alpha = 0}, .tween = true},
      Keyframe{.frame = 5, .at = {.x = 40, .scaleX = 3, .rotation = 90, .alpha = 1}},
      Keyframe{.frame = 8, .at = {.x = 100, .visible = false}},
  };
  struct Case {
    int frame;
    double x, scaleX, rotation, alpha;
    bool visible;
  };
  // Frame 3 is (3 - 1) / (5 - 1) = 0.5 of the way from the first key to the second, hence x = 20
  // and rotation 45. The key at 8 leaves scale and alpha at their default of 1, and frame 10, past
  // the last key, holds it.
  const std::vector<Case> cases = {
      {1, 0, 1, 0, 0, true},    {3, 20, 2, 45, 0.5, true},
      {5, 40, 3, 90, 1, true},  {7, 40, 3, 90, 1, true},  // no tween from 5: holds
      {8, 100, 1, 0, 1, false}, {10, 100, 1, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    Placement p = Timeline::placementAt(s, c.frame);
    EXPECT_DOUBLE_EQ(p.x, c.x);
    EXPECT_DOUBLE_EQ(p.scaleX, c.scaleX);
    EXPECT_DOUBLE_EQ(p.rotation, c.rotation);
    EXPECT_DOUBLE_EQ(p.alpha, c.alpha);
    EXPECT_EQ(p.visible, c.visible);
  }
}

TEST(ClipFrames, StepsGotosAndWrapping) {
  struct Case {
    const char* what;
    int start;
    bool startPlaying;
    std::function<void(Clip&)> act;
    int wantFrame;
    bool wantPlaying;
  };
  // On four frames, advance wraps from 4 to 1, whereas the step calls stay at the ends and still
  // stop the clip. Goto targets outside 1 to 4 are clamped.
  const std::vector<Case> cases = {
      {"advance moves on", 2, true, [](Clip& c) { c.advance(); }, 3, true},
      {"advance wraps after the last", 4, true, [](Clip& c) { c.advance(); }, 1, true},
      {"play alone does not move", 2, false, [](Clip& c) { c.play(); }, 2, true},
      {"nextFrame steps and stops", 2, true, [](Clip& c) { c.nextFrame(); }, 3, false},
      {"nextFrame stays on the last", 4, true, [](Clip& c) { c.nextFrame(); }, 4, false},
      {"prevFrame steps and stops", 3, true, [](Clip& c) { c.prevFrame(); }, 2, false},
      {"prevFrame stays on 1", 1, true, [](Clip& c) { c.prevFrame(); }, 1, false},
      {"gotoAndStop clamps low", 3, true, [](Clip& c) { c.gotoAndStop(0); }, 1, false},
      {"gotoAndStop clamps high", 1, true, [](Clip& c) { c.gotoAndStop(9); }, 4, false},
      {"gotoAndPlay clamps high", 1, false, [](Clip& c) { c.gotoAndPlay(9); }, 4, true},
      {"gotoAndPlay clamps low", 3, false, [](Clip& c) { c.gotoAndPlay(-2); }, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clip clip(emptyTimeline(4));
    clip.gotoAndStop(c.start);
    if (c.startPlaying) clip.play();
    c.act(clip);
    EXPECT_EQ(clip.currentFrame(), c.wantFrame);
    EXPECT_EQ(clip.isPlaying(), c.wantPlaying);
  }
}

TEST(ClipFrames, StopFramesHaltAPlayingClipThatEntersThem) {
  Clip clip(emptyTimeline(4, {1, 3}));
  struct Step {
    const char* what;
    std::function<void(Clip&)> act;
    int wantFrame;
    bool wantPlaying;
  };
  // The steps share one clip, so each starts from the state the last one left and their order
  // matters. A stop acts on entering its frame: gotoAndPlay(3) while on 3 plays on, but the same
  // call from frame 1 enters the stop and halts.
  const std::vector<Step> steps = {
      {"constructed: frame 1's stop holds it", [](Clip&) {}, 1, false},
      {"advance while stopped", [](Clip& c) { c.advance(); }, 1, false},
      {"play", [](Clip& c) { c.play(); }, 1, true},
      {"advance", [](Clip& c) { c.advance(); }, 2, true},
      {"advance into the stop", [](Clip& c) { c.advance(); }, 3, false},
      {"advance while resting", [](Clip& c) { c.advance(); }, 3, false},
      {"gotoAndPlay the current frame", [](Clip& c) { c.gotoAndPlay(3); }, 3, true},
      {"advance out of it", [](Clip& c) { c.advance(); }, 4, true},
      {"wrap into frame 1's stop", [](Clip& c) { c.advance(); }, 1, false},
      {"gotoAndPlay into a stop", [](Clip& c) { c.gotoAndPlay(3); }, 3, false},
      {"gotoAndPlay past it", [](Clip& c) { c.gotoAndPlay(2); }, 2, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(clip);
    EXPECT_EQ(clip.currentFrame(), s.wantFrame);
    EXPECT_EQ(clip.isPlaying(), s.wantPlaying);
  }
}

}  // namespace
}  // namespace hh
