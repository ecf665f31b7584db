// How fast the loop runs a busy scene on the virtual clock: a display tree of about 2,000
// objects with 200 playing clips (children rebuilt by their timelines as they play) and 100
// running tweens. Reported as simulated seconds per real second.
//
// Then how the cost of a display frame grows with the tree: more objects, more playing clips,
// more layers in one clip (every layer's child rebuilt on every frame) and deeper nesting of
// playing clips. Each is fitted to a complexity; all four should come out linear (O(N)).
#include <benchmark/benchmark.h>

#include <functional>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/time/loop.h"
#include "platform/time/tween.h"

namespace hh {
namespace {

ShapeDataPtr blob() {
  auto d = std::make_shared<ShapeData>();
  Path p;
  p.fill.kind = Paint::solid;
  p.fill.color = 0xd04040ff;
  p.ops = {{PathOp::move, 0, 0},
           {PathOp::cubic, 10, -10, 30, -10, 40, 0},
           {PathOp::line, 40, 30},
           {PathOp::close}};
  d->paths.push_back(p);
  d->computeBounds();
  return d;
}

// A 24-frame clip: a body that stays, a face that changes every 6 frames (a fresh instance
// each time) and an arm that moves along keyframes.
TimelinePtr busyTimeline(const ShapeDataPtr& shape) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = 24;
  auto make = [shape] { return std::make_shared<Shape>(shape); };
  Layer body, face, arm;
  body.spans.push_back(Span{1, 24, "body", make, {Keyframe{1, {}, false}}});
  for (int f = 1; f <= 24; f += 6)
    face.spans.push_back(Span{f, f + 5, "face", make, {Keyframe{f, {5, 5}, false}}});
  arm.spans.push_back(Span{1,
                           24,
                           "arm",
                           make,
                           {Keyframe{1, {0, 0}, true}, Keyframe{12, {20, 10, 1, 1, 45}, true},
                            Keyframe{24, {0, 0}, false}}});
  t->layers = {body, face, arm};
  return t;
}

struct Scene {
  Loop loop{24};
  std::shared_ptr<Container> root = std::make_shared<Container>();
  std::vector<TweenPtr> tweens;
  int objects = 0;

  Scene() {
    loop.setRoot(root);
    auto shape = blob();
    auto timeline = busyTimeline(shape);
    for (int i = 0; i < 200; ++i) {  // 200 clips × (clip + 3 children)
      auto c = std::make_shared<Clip>(timeline);
      c->x = i * 5;
      c->gotoAndPlay(1 + i % 24);
      root->addChild(c);
      objects += 4;
    }
    std::vector<DisplayPtr> statics;
    for (int g = 0; g < 120; ++g) {  // 120 groups × (group + 9 shapes)
      auto group = std::make_shared<Container>();
      for (int k = 0; k < 9; ++k)
        statics.push_back(group->addChild(std::make_shared<Shape>(shape)));
      root->addChild(group);
      objects += 10;
    }
    for (int i = 0; i < 100; ++i) {  // 100 tweens that run all the time (long, restarting)
      auto t =
          Tween::create(loop, statics[i * 7], i % 2 ? Prop::x : Prop::alpha, 0, 1, 2.5 + i % 5);
      std::weak_ptr<Tween> weak = t;
      t->onComplete = [weak] {
        if (auto s = weak.lock()) s->restart();
      };
      t->start();
      tweens.push_back(t);
    }
  }
};

void BM_LoopBusyScene(benchmark::State& state) {
  Scene scene;
  const double simulated = 10;  // seconds per iteration
  for (auto _ : state) scene.loop.advanceTo(scene.loop.now() + simulated);
  state.counters["objects"] = scene.objects + 1;
  state.counters["running_tweens"] = static_cast<double>(scene.loop.tweens().runningCount());
  state.counters["sim_s_per_real_s"] = benchmark::Counter(
      simulated * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoopBusyScene)->Unit(benchmark::kMillisecond)->MinTime(2);

// A two-frame timeline whose every layer has one span per frame: each frame drops and
// rebuilds every layer's child, which is the span rule's worst case.
TimelinePtr flickerTimeline(int layers, const ShapeDataPtr& shape) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = 2;
  auto make = [shape] { return std::make_shared<Shape>(shape); };
  for (int l = 0; l < layers; ++l) {
    Layer layer;
    layer.spans.push_back(Span{1, 1, "a", make, {Keyframe{1}}});
    layer.spans.push_back(Span{2, 2, "b", make, {Keyframe{2}}});
    t->layers.push_back(std::move(layer));
  }
  return t;
}

// One clip of a single layer that shows `inner` on both of its two frames.
TimelinePtr holderTimeline(std::function<DisplayPtr()> inner) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = 2;
  Layer layer;
  layer.spans.push_back(Span{1, 2, "inner", std::move(inner), {Keyframe{1}}});
  t->layers.push_back(std::move(layer));
  return t;
}

enum class Grow { objects, clips, layers, depth };

std::shared_ptr<Container> grownTree(Grow grow, int n) {
  auto root = std::make_shared<Container>();
  auto shape = blob();
  switch (grow) {
    case Grow::objects:  // n still shapes in groups of ten, beside one playing clip
      for (int g = 0; g < n / 10; ++g) {
        auto group = std::make_shared<Container>();
        for (int k = 0; k < 10; ++k) group->addChild(std::make_shared<Shape>(shape));
        root->addChild(group);
      }
      root->addChild(std::make_shared<Clip>(busyTimeline(shape)));
      break;
    case Grow::clips: {  // n playing clips
      auto timeline = busyTimeline(shape);
      for (int i = 0; i < n; ++i) root->addChild(std::make_shared<Clip>(timeline));
      break;
    }
    case Grow::layers:  // one clip of n layers
      root->addChild(std::make_shared<Clip>(flickerTimeline(n, shape)));
      break;
    case Grow::depth: {  // n playing clips, each inside the one before
      std::function<DisplayPtr()> make = [shape] { return std::make_shared<Shape>(shape); };
      for (int d = 0; d < n; ++d) {
        auto timeline = holderTimeline(make);
        make = [timeline] { return std::make_shared<Clip>(timeline); };
      }
      root->addChild(make());
      break;
    }
  }
  return root;
}

void BM_FrameCostGrows(benchmark::State& state, Grow grow) {
  const int n = static_cast<int>(state.range(0));
  Loop loop(24);
  auto root = grownTree(grow, n);
  loop.setRoot(root);
  const double frame = 1.0 / 24;
  for (auto _ : state) loop.advanceTo(loop.now() + frame);
  state.SetComplexityN(n);
}
BENCHMARK_CAPTURE(BM_FrameCostGrows, objects, Grow::objects)
    ->RangeMultiplier(4)
    ->Range(250, 64000)
    ->Complexity();
BENCHMARK_CAPTURE(BM_FrameCostGrows, clips, Grow::clips)
    ->RangeMultiplier(4)
    ->Range(16, 4096)
    ->Complexity();
BENCHMARK_CAPTURE(BM_FrameCostGrows, layers, Grow::layers)
    ->RangeMultiplier(2)
    ->Range(16, 1000)
    ->Complexity();
BENCHMARK_CAPTURE(BM_FrameCostGrows, depth, Grow::depth)
    ->RangeMultiplier(2)
    ->Range(4, 64)
    ->Complexity();

}  // namespace
}  // namespace hh

BENCHMARK_MAIN();
