#include "tools/assetgen/content/voices.h"

#include <functional>

#include "tools/assetgen/content/child.h"

#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::content {
namespace {

using kit::Pen;

// Each overlay is drawn in its character's space and moved so that the joint of the part it
// covers is its origin.

// The dog's mouth wide open in a bark, over its muzzle (head joint at (32, −58)).
ShapeData dogMouth(const kit::Palette& pal, Rgba muzzle) {
  Pen p(pal);
  p.translate(-32, 58);
  p.fill(muzzle).ellipse(66, -66, 16, 10);
  p.thinOutline().fill(kit::darker(pal.hollyDark, 0.35));
  p.moveTo(52, -76)
      .curveTo(56, -58, 80, -56, 84, -76)
      .curveTo(72, -72, 62, -72, 52, -76)
      .closePath()
      .endPath();
  p.noOutline().fill(pal.softPink).ellipse(68, -63, 8, 4.5);
  return p.shape();
}

// The cat's mouth open in a meow (head joint at (0, −64)).
ShapeData catMouth(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(0, 64);
  p.thinOutline().fill(kit::darker(pal.hollyDark, 0.35)).ellipse(0, -74, 8, 7);
  p.noOutline().fill(pal.softPink).ellipse(0, -70, 4.5, 2.8);
  return p.shape();
}

// Santa's eyes shut with laughing (head joint at (0, −172)).
ShapeData santaEyes(const kit::Palette& pal, Rgba skin) {
  Pen p(pal);
  p.translate(0, 172);
  p.noOutline().fill(kit::lighter(skin, 0.12)).ellipse(-14, -206, 8, 9.5).ellipse(14, -206, 8, 9.5);
  kit::happyEye(p, -14, -205, 14);
  kit::happyEye(p, 14, -205, 14);
  return p.shape();
}

// A child's face laughing: shut happy eyes and an open mouth (head joint at (0, −108)).
ShapeData childCheer(const kit::Palette& pal, Rgba skin) {
  Pen p(pal);
  p.translate(0, 108);
  p.noOutline().fill(skin).ellipse(-14, -136, 9, 10.5).ellipse(14, -136, 9, 10.5);
  p.ellipse(0, -119, 13, 7);
  kit::happyEye(p, -14, -135, 16);
  kit::happyEye(p, 14, -135, 16);
  kit::openSmile(p, 0, -122, 22, 14);
  return p.shape();
}

// A bird's beak wide open in song, over the one drawn shut (body joint at (0, −16)).
ShapeData openBeak(const kit::Palette& pal, Rgba beak) {
  Pen p(pal);
  p.translate(0, 16);
  // The inside of the mouth first, wide enough to hide the tip of the shut beak.
  p.noOutline().fill(kit::darker(pal.hollyDark, 0.35));
  p.polygon({{27, -57}, {50, -64}, {53, -55}, {47, -47}, {27, -54}});
  p.outline(pal.outline, pal.outlineWidth * 0.75).fill(beak);
  p.roundPolygon({{24, -73}, {55, -67}, {26, -55}}, 2);
  p.roundPolygon({{26, -55}, {51, -44}, {24, -41}}, 2);
  return p.shape();
}

}  // namespace

void addVoices(kit::PackBuilder& library, const Sources& src) {
  const kit::Palette& pal = src.palette;
  library.shape("voice_dog", dogMouth(pal, src.looks.at("dog").color("muzzle", pal)),
                kit::Origin::joint);
  library.shape("voice_cat", catMouth(pal), kit::Origin::joint);
  library.shape("voice_santa", santaEyes(pal, src.looks.at("santa").color("skin", pal)),
                kit::Origin::joint);
  library.shape("voice_bird", openBeak(pal, pal.gold), kit::Origin::joint);
  for (const char* child : {"boy", "girl"}) {
    Rgba skin = childLook(src.looks.at("children").at(child), pal).skin;
    library.shape(std::string("voice_") + child, childCheer(pal, skin), kit::Origin::joint);
  }
}

kit::Voice voiceOf(const std::string& who) {
  if (who == "dog") return {"head", "voice_dog", {54, -8}, -20};
  if (who == "cat") return {"head", "voice_cat", {34, -14}, -20};
  if (who == "rat") return {"head", "", {44, -4}, -15, 1.1};
  if (who == "reindeer") return {"head", "", {14, 6}, 30, 0.8};
  if (who == "santa") return {"head", "voice_santa", {50, -36}, -20, 1.1};
  if (who == "robin" || who == "bluebird") return {"body", "voice_bird", {56, -54}, -30};
  if (who == "boy" || who == "girl") return {"head", "voice_" + who, {24, -18}, -30};
  // Those with a mouth of their own in the library, and those whose lines alone speak.
  if (who == "cow") return {"head", "cow_head_moo", {82, 0}, -10};
  if (who == "goose") return {"head", "goose_head_honk", {56, -44}, -20};
  if (who == "fox") return {"head", "", {82, -12}, -20};
  if (who == "horse") return {"head", "", {94, -30}, -20};
  if (who == "hen") return {"head", "", {38, -17}, -20};
  if (who == "swan") return {"neck", "", {58, -78}, -20};
  if (who == "teddy") return {"head", "", {24, -10}, -20};
  if (who == "snowman") return {"head", "", {32, -10}, -20};
  throw kit::Error("voiceOf: no voice for " + who);
}

kit::Voice childVoice(kit::PackBuilder& pb, const kit::Palette& pal, const std::string& name,
                      Rgba skin) {
  const std::string symbol = "voice_" + name;
  if (!pb.has(symbol)) pb.shape(symbol, childCheer(pal, skin), kit::Origin::joint);
  return {"head", symbol, {24, -18}, -30};
}

}  // namespace hh::content
