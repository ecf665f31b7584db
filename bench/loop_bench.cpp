// How fast the loop runs a busy scene on the virtual clock: a display tree of about 2,000
// objects with 200 playing clips (children rebuilt by their timelines as they play) and 100
// running tweens. Reported as simulated seconds per real second.
#include <benchmark/benchmark.h>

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
  p.ops = {{PathOp::move, 0, 0}, {PathOp::cubic, 10, -10, 30, -10, 40, 0},
           {PathOp::line, 40, 30}, {PathOp::close}};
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
  arm.spans.push_back(Span{1, 24, "arm", make,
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
      for (int k = 0; k < 9; ++k) statics.push_back(group->addChild(std::make_shared<Shape>(shape)));
      root->addChild(group);
      objects += 10;
    }
    for (int i = 0; i < 100; ++i) {  // 100 tweens that run all the time (long, restarting)
      auto t = Tween::create(loop, statics[i * 7], i % 2 ? Prop::x : Prop::alpha, 0, 1, 2.5 + i % 5);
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
  state.counters["sim_s_per_real_s"] =
      benchmark::Counter(simulated * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoopBusyScene)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace hh

BENCHMARK_MAIN();
