// The street lamp: an old-fashioned lamp post with a snowy cap and a holly bow, about 300
// units tall; origin at the foot of its post. lamp_dark and lamp_lit are its two looks; the
// clip lamp shows them on frames 1 and 2 and stops on frame 1, so a tap that plays it lights
// the lamp.
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::content {
namespace {

using kit::Pen;

struct LampLook {
  Rgba post, glassDark, light, bow;
};

ShapeData lamp(const kit::Palette& pal, const LampLook& l, bool lit) {
  Pen p(pal);
  if (lit) {
    p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.75), kit::withAlpha(pal.goldLight, 0),
                         {0, -250}, 92);
    p.circle(0, -250, 92);
    p.outline();
  }
  // The post on a stepped base, with a collar and the arms that hold the lantern.
  p.radial(kit::lighter(l.post, 0.25), l.post, {-8, -150}, 140);
  p.roundPolygon({{-30, 0}, {30, 0}, {22, -20}, {-22, -20}}, 5);
  p.roundRect(-16, -40, 32, 24, 6);
  p.roundRect(-11, -214, 22, 178, 8);
  p.roundRect(-15, -120, 30, 12, 6);
  p.tube({{-30, -214}, {0, -204}, {30, -214}}, 7);
  p.roundRect(-18, -222, 36, 12, 6);
  // The lantern: glass panes under a pointed roof.
  if (lit) {
    p.radial(pal.snow, l.light, {0, -254}, 34);
  } else {
    p.linear(kit::lighter(l.glassDark, 0.2), l.glassDark, {0, -280}, {0, -226});
  }
  p.roundPolygon({{-22, -222}, {22, -222}, {30, -282}, {-30, -282}}, 5);
  p.thinOutline().line({{0, -224}, {0, -280}}, 4, kit::withAlpha(l.post, 1));
  p.line({{-12, -224}, {-16, -280}}, 3).line({{12, -224}, {16, -280}}, 3);
  p.outline();
  if (!lit) {
    p.noOutline().fill(kit::withAlpha(pal.glint, 0.35)).ellipse(-16, -262, 4, 10);
    p.outline();
  }
  p.radial(kit::lighter(l.post, 0.25), l.post, {-8, -300}, 50);
  p.roundPolygon({{-40, -280}, {40, -280}, {0, -312}}, 6);
  p.fill(pal.snow).blob({{-30, -290},
                         {-14, -306},
                         {0, -316},
                         {14, -306},
                         {30, -290},
                         {16, -293},
                         {4, -290},
                         {-8, -294},
                         {-20, -291}});
  p.fill(l.post).circle(0, -318, 7);
  // A holly bow tied round the post.
  p.fill(l.bow);
  p.blob({{0, -160}, {-18, -172}, {-24, -158}, {-16, -150}});
  p.blob({{0, -160}, {18, -172}, {24, -158}, {16, -150}});
  p.roundPolygon({{-3, -158}, {-14, -130}, {-6, -128}, {0, -150}}, 2);
  p.roundPolygon({{3, -158}, {14, -130}, {6, -128}, {0, -150}}, 2);
  p.fill(kit::darker(l.bow, 0.12)).circle(0, -160, 6);
  return p.shape();
}

}  // namespace

void addLamp(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.objects.at("lamp").at("look");
  LampLook look{c.color("post", pal), c.color("glassDark", pal), c.color("light", pal),
                c.color("bow", pal)};
  pb.shape("lamp_dark", lamp(pal, look, false), kit::Origin::feet);
  pb.shape("lamp_lit", lamp(pal, look, true), kit::Origin::feet);
  kit::ClipBuilder clip(2);
  int layer = clip.layer();
  clip.span(layer, "lamp_dark", "dark", 1, 1);
  clip.span(layer, "lamp_lit", "lit", 2, 2);
  clip.stop(1);
  pb.clip("lamp", clip, kit::Origin::feet);
}

}  // namespace hh::content
