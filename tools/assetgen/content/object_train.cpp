// The train: a little steam engine pulling one carriage, side view facing right, about 440
// units long and 240 tall to the top of its smoke; origin under its middle, on the rails.
// Parts: carriage, engine, wheel_1..wheel_6 (train_wheel or the engine's big
// train_wheel_big, turning about their hubs) and puff_1, puff_2 (train_puff, rising from the
// funnel). Clip: train (chugging: the wheels turn, the bodies bob, smoke puffs rise and fade).
#include <cmath>
#include <string>

#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct TrainLook {
  Rgba boiler, cab, roof, trim, funnel, carriage, windows, wheels, smoke;
};

constexpr Point kFunnel{140, -200};  // where the puffs leave the funnel

void carriage(Pen& p, const TrainLook& l) {
  const kit::Palette& pal = p.palette();
  p.fill(l.trim).roundRect(-76, -40, 26, 10, 4);  // coupling
  p.radial(kit::lighter(l.carriage, 0.16), l.carriage, {-170, -130}, 140);
  p.roundRect(-220, -140, 150, 108, 12);
  p.fill(l.roof).roundRect(-228, -156, 166, 22, 10);
  for (double x : {-204.0, -160.0, -116.0}) {
    p.radial(l.windows, kit::darker(l.windows, 0.1), {x + 18, -104}, 30);
    p.roundRect(x, -124, 36, 38, 10);
    p.noOutline().fill(kit::withAlpha(pal.glint, 0.6)).ellipse(x + 11, -114, 5, 3);
    p.outline();
  }
  p.line({{-212, -62}, {-78, -62}}, 6, l.trim);
}

void engine(Pen& p, const TrainLook& l) {
  const kit::Palette& pal = p.palette();
  // Cab at the back, boiler in front with its funnel and dome, a cowcatcher at the nose.
  p.fill(l.trim).roundPolygon({{176, -34}, {206, -6}, {176, -6}}, 3);
  p.radial(kit::lighter(l.boiler, 0.18), l.boiler, {100, -130}, 110);
  p.roundRect(60, -128, 124, 84, 30);
  p.fill(l.funnel).roundPolygon({{124, -126}, {156, -126}, {166, -194}, {114, -194}}, 6);
  p.fill(l.trim).roundRect(112, -206, 56, 14, 6);
  p.radial(kit::lighter(l.trim, 0.3), l.trim, {88, -140}, 20).roundRect(76, -150, 26, 26, 12);
  for (double x : {100.0, 150.0}) p.line({{x, -124}, {x, -48}}, 5, l.trim);
  p.radial(kit::lighter(l.cab, 0.16), l.cab, {10, -150}, 110);
  p.roundRect(-40, -170, 106, 136, 12);
  p.fill(l.roof).roundRect(-52, -184, 130, 22, 10);
  p.radial(l.windows, kit::darker(l.windows, 0.1), {12, -126}, 30);
  p.roundRect(-22, -152, 66, 52, 12);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.6)).ellipse(-4, -140, 7, 4);
  p.outline();
  p.fill(l.roof).roundRect(-48, -50, 234, 18, 8);                          // the frame under both
  p.radial(pal.goldLight, pal.gold, {182, -96}, 14).circle(186, -96, 11);  // the lamp
}

ShapeData wheel(const kit::Palette& pal, const TrainLook& l, double r) {
  Pen p(pal);
  p.radial(kit::lighter(l.wheels, 0.2), l.wheels, {-r * 0.3, -r * 0.3}, r * 1.4).circle(0, 0, r);
  for (int i = 0; i < 3; ++i) {
    auto s = p.scoped();
    p.rotate(60.0 * i);
    p.line({{-r * 0.7, 0}, {r * 0.7, 0}}, 4);
  }
  p.fill(pal.gold).circle(0, 0, r * 0.26);
  return p.shape();
}

ShapeData puff(const kit::Palette& pal, const TrainLook& l) {
  Pen p(pal);
  p.fill(l.smoke).outline(pal.outline, pal.outlineWidth * 2);
  const double puffs[][3] = {{-14, 4, 16}, {10, -4, 20}, {20, 10, 14}, {0, 12, 14}};
  for (const auto& f : puffs) p.circle(f[0], f[1], f[2]);
  p.noOutline();
  for (const auto& f : puffs) p.circle(f[0], f[1], f[2]);
  return p.shape();
}

// A puff from the funnel: small at first, it grows, drifts up and back and fades away, and
// starts again at the funnel; `delay` (0..1) sets it out of step with the others. Keyed on
// every frame, with no tween across the restart, so it never slides back.
void rise(kit::SpanRef span, int frames, double delay, double height) {
  const Placement rest = span.rest();
  auto phase = [&](int frame) { return std::fmod(double(frame - 1) / (frames - 1) + delay, 1.0); };
  for (int frame = 1; frame <= frames; ++frame) {
    double t = phase(frame);
    Placement at = rest;
    at.x -= 40 * t;
    at.y -= height * t;
    at.scaleX = at.scaleY = 0.4 + 0.9 * t;
    at.alpha = t < 0.8 ? 1 : (1 - t) / 0.2;
    span.key(frame, at, frame < frames && phase(frame + 1) > t);
  }
}

// Whole turns at an even speed, so that the wheels never slow at the loop's seam.
motion::Motion roll(int turns) {
  return {[=](double u) {
            return motion::Offset{0, 0, 1, 1, 360.0 * turns * u};
          },
          4 * std::abs(turns)};
}

}  // namespace

void addTrain(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params o = src.objects.at("train");
  const kit::Params c = o.at("look");
  TrainLook look{c.color("boiler", pal),  c.color("cab", pal),    c.color("roof", pal),
                 c.color("trim", pal),    c.color("funnel", pal), c.color("carriage", pal),
                 c.color("windows", pal), c.color("wheels", pal), c.color("smoke", pal)};
  pb.shape("train_wheel", wheel(pal, look, 20), kit::Origin::centre);
  pb.shape("train_wheel_big", wheel(pal, look, 30), kit::Origin::centre);
  pb.shape("train_puff", puff(pal, look), kit::Origin::centre);

  kit::Rig rig(pal, "train");
  rig.part(pb, "carriage", {-145, -30}, [&](Pen& p) { carriage(p, look); });
  rig.part(pb, "engine", {70, -30}, [&](Pen& p) { engine(p, look); });
  const struct {
    double x, r;
  } wheels[] = {{-190, 20}, {-100, 20}, {-10, 20}, {60, 30}, {126, 30}, {176, 20}};
  for (int i = 0; i < 6; ++i) {
    rig.partSymbol("wheel_" + std::to_string(i + 1), {wheels[i].x, -wheels[i].r},
                   wheels[i].r > 20 ? "train_wheel_big" : "train_wheel");
  }
  rig.partSymbol("puff_1", kFunnel, "train_puff");
  rig.partSymbol("puff_2", kFunnel, "train_puff");

  const kit::Params chug = o.at("chug");
  int frames = chug.integer("frames"), turns = chug.integer("turns");
  kit::ClipBuilder train = rig.clip(frames);
  for (int i = 0; i < 6; ++i) {
    // The big wheels turn slower, so that both sizes roll the same distance.
    int n = wheels[i].r > 20 ? 2 * turns / 3 : turns;
    train.find("wheel_" + std::to_string(i + 1)).motion(roll(std::max(1, n)));
  }
  int beats = chug.integer("beats");
  train.find("engine").motion(motion::bounce(chug.num("bob"), beats));
  train.find("carriage")
      .motion(motion::bounce(chug.num("bob"), beats) + motion::swing(chug.num("rock"), beats / 2));
  rise(train.find("puff_1"), frames, 0, chug.num("smoke"));
  rise(train.find("puff_2"), frames, 0.5, chug.num("smoke"));
  pb.clip("train", train, kit::Origin::feet);
}

}  // namespace hh::content
