// The gift: a wrapped box with a ribbon and a bow, about 110 units tall; origin at the middle
// of its base. The picture gift, and gift_hop, in which it hops.
#include "tools/assetgen/content/gift.h"

#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

ShapeData gift(const kit::Palette& pal, Rgba box, Rgba ribbon) {
  Pen p(pal);
  drawGift(p, box, ribbon);
  return p.shape();
}

}  // namespace

void drawGift(kit::Pen& p, Rgba box, Rgba ribbon) {
  // Bow loops first, so the lid covers their feet.
  p.fill(ribbon);
  p.blob({{0, -80}, {-12, -100}, {-30, -104}, {-34, -90}, {-20, -80}});
  p.blob({{0, -80}, {12, -100}, {30, -104}, {34, -90}, {20, -80}});
  p.linear(kit::lighter(box, 0.1), box, {0, -66}, {0, 0}).roundRect(-42, -68, 84, 68, 6);
  p.fill(ribbon).rect(-9, -68, 18, 68);
  p.linear(kit::lighter(box, 0.18), box, {0, -86}, {0, -64}).roundRect(-48, -84, 96, 22, 6);
  p.fill(ribbon).rect(-10, -84, 20, 22);
  p.fill(kit::darker(ribbon, 0.08)).circle(0, -86, 8);
}

void addGift(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.looks.at("gift");
  pb.shape("gift", gift(pal, c.color("box", pal), c.color("ribbon", pal)), kit::Origin::feet);
  const kit::Params hop = src.motions.at("gift").at("hop");
  pb.clip("gift_hop",
          wholeBody("gift", hop.integer("frames"),
                    motion::jump(hop.num("height"), hop.integer("repeats"))),
          kit::Origin::feet);
}

}  // namespace hh::content
