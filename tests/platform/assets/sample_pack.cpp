/*
 * Builds the packs used by the asset tests in code: a library with shared symbols, and a scene
 * movie whose clips refer to each other and to the library. The small helpers fill in one
 * SymbolDef or SpanDef each, and the two public functions put the results in order. The movie's
 * play button is the library's homePlayBtn, so the library has to be in the symbol space first.
 * Tests reach into these packs by index and by frame number, so changing the order or the ranges
 * breaks them.
 */
#include "tests/platform/assets/sample_pack.h"

namespace hh::test {
namespace {

// The two paths differ in nearly all they can: the outline has a curve, a solid fill and a stroke,
// and the other path has a gradient and the even-odd rule. A field mixed up between them would
// show in a round trip.
ShapeData starShape() {
  ShapeData d;
  Path outline;
  outline.ops = {PathOp{PathOp::move, 0, -10}, PathOp{PathOp::line, 3.5, -3},
                 PathOp{PathOp::cubic, 8, -2.25, 9.75, 0.1, 10, 4}, PathOp{PathOp::line, -10, 4},
                 PathOp{PathOp::close}};
  outline.fill = Paint{Paint::solid, 0xffcc00ff};
  outline.stroke = 0x663300ff;
  outline.strokeWidth = 1.5;
  Path shine;
  shine.ops = {PathOp{PathOp::move, -2, -2}, PathOp{PathOp::line, 2, -2},
               PathOp{PathOp::line, 0, 1e-7}, PathOp{PathOp::close}};
  // The values go by position, so a change to the order of Paint's fields would silently alter
  // this fill.
  shine.fill = Paint{Paint::linear,
                     0,
                     -2,
                     -2,
                     2,
                     2,
                     0,
                     {GradientStop{0, 0xffffffff}, GradientStop{0.35, 0xffffff00}}};
  shine.evenOdd = true;
  d.paths = {outline, shine};
  // The bounds come from the paths, so these must be in place first.
  d.computeBounds();
  return d;
}

// The pack tests damage op 1 and the first gradient stop of this path, so both have to stay.
ShapeData treeShape() {
  ShapeData d;
  Path p;
  p.ops = {PathOp{PathOp::move, 0, 0}, PathOp{PathOp::line, 20, 60}, PathOp{PathOp::line, -20, 60},
           PathOp{PathOp::close}};
  p.fill = Paint{Paint::radial,
                 0,
                 0,
                 30,
                 0,
                 0,
                 40,
                 {GradientStop{0, 0x228822ff}, GradientStop{1, 0x114411ff}}};
  d.paths = {p};
  d.computeBounds();
  return d;
}

SymbolDef clip(std::string name, int frames, std::vector<LayerDef> layers,
               std::vector<int> stops = {}) {
  SymbolDef s;
  s.kind = SymbolDef::Kind::clip;
  s.name = std::move(name);
  s.clip = ClipDef{frames, std::move(layers), std::move(stops)};
  return s;
}

SpanDef span(int first, int last, std::string name, std::string symbol,
             std::vector<Keyframe> keys = {}) {
  // A span's first key must stand on its first frame, or the reader refuses the pack. With no keys
  // given, span(5, 10, ...) gets a single one at frame 5.
  if (keys.empty()) keys = {Keyframe{first}};
  return SpanDef{first, last, std::move(name), std::move(symbol), std::move(keys)};
}

// Leaves the kind at SymbolDef's default.
SymbolDef shape(std::string name, ShapeData data) {
  SymbolDef s;
  s.name = std::move(name);
  s.shapeData = std::move(data);
  return s;
}

// The symbol holds only the blob's name. The caller must store the bytes under the same name in
// the pack, or reading it back fails.
SymbolDef blobSymbol(SymbolDef::Kind kind, std::string name, std::string blob) {
  SymbolDef s;
  s.kind = kind;
  s.name = std::move(name);
  s.blob = std::move(blob);
  return s;
}

// Enough of a TrueType header for the symbol space; the renderer is not involved here.
std::vector<std::uint8_t> fakeFont(std::uint8_t tag) {
  // The tag makes the bytes of the two fonts differ, so mixing them up would be noticed.
  return {0, 1, 0, 0, 0, 4, 0, 0x40, 0, 2, 0, 0, tag};
}

}  // namespace

PackData sampleLibrary(const std::vector<std::uint8_t>& ogg) {
  PackData p;
  p.symbols.push_back(shape("star", starShape()));
  // The keys carry a huge, a tiny and a negative number, and the second is hidden, so that a loss
  // of precision or a dropped field shows after a round trip.
  p.symbols.push_back(clip(
      "homePlayBtn", 2,
      {LayerDef{{span(
          1, 2, "face", "star",
          {Keyframe{1, Placement{.x = 0.1, .scaleX = -1}, true},
           Keyframe{
               2, Placement{.x = -2.5e10, .rotation = 1e-300, .alpha = 0.5, .visible = false}}})}}},
      {2}));
  SymbolDef text;
  text.kind = SymbolDef::Kind::text;
  text.name = "scoreText";
  // The escapes are UTF-8 for two accented letters, so the 11 characters take 13 bytes and a
  // length counted in characters would cut the text.
  text.text = TextDef{"Hello \xc3\xa9l\xc3\xa8ve", TextFormat{"Font1", 30.5, true, 0x112233ff}};
  p.symbols.push_back(text);
  SymbolDef rect;
  rect.kind = SymbolDef::Kind::rect;
  rect.name = "cover";
  rect.rect = RectDef{100, 50.25, 0x000000c0};
  p.symbols.push_back(rect);
  p.symbols.push_back(blobSymbol(SymbolDef::Kind::font, "Font1", "font1.ttf"));
  SymbolDef bold = blobSymbol(SymbolDef::Kind::font, "Font1Bold", "font1-bold.ttf");
  bold.bold = true;
  // The bold font gives the plain font's name here, while its own symbol name stays different.
  bold.fontName = "Font1";
  p.symbols.push_back(bold);
  p.blobs["font1.ttf"] = fakeFont(1);
  p.blobs["font1-bold.ttf"] = fakeFont(2);
  // Without sound data the sound symbols are left out too, as a symbol may not name a blob that
  // the pack lacks.
  if (!ogg.empty()) {
    p.symbols.push_back(blobSymbol(SymbolDef::Kind::sound, "click", "click.ogg"));
    SymbolDef rec = blobSymbol(SymbolDef::Kind::sound, "merrych_rec", "merrych_rec.ogg");
    rec.stream = true;
    p.symbols.push_back(rec);
    p.blobs["click.ogg"] = ogg;
    p.blobs["merrych_rec.ogg"] = ogg;
  }
  return p;
}

PackData sampleMovie(const std::vector<std::uint8_t>& ogg) {
  PackData p;
  p.movie = "MerryChristmas";
  p.rootSymbol = "merrych_root";
  p.symbols.push_back(shape("merrych_tree", treeShape()));
  // The first layer swaps its span after frame 4, and both spans show the tree. The second layer's
  // button isn't defined in this pack.
  p.symbols.push_back(clip(
      "merrych_boy_sc1", 10,
      {LayerDef{{span(1, 4, "arm", "merrych_tree",
                      {Keyframe{1, Placement{}, true}, Keyframe{4, Placement{.x = 30}}}),
                 span(5, 10, "arm2", "merrych_tree")}},
       LayerDef{
           {span(1, 10, "playBtn", "homePlayBtn", {Keyframe{1, Placement{.x = 5, .y = 7}}})}}}));
  SymbolDef title;
  title.kind = SymbolDef::Kind::text;
  title.name = "merrych_title";
  title.text = TextDef{"Merry Christmas", TextFormat{}};
  p.symbols.push_back(title);
  SymbolDef cover;
  cover.kind = SymbolDef::Kind::rect;
  cover.name = "merrych_cover";
  cover.rect = RectDef{1280, 800, 0xffffff80};
  p.symbols.push_back(cover);
  p.symbols.push_back(clip("merrych_sc2", 4,
                           {LayerDef{{span(1, 4, "title", "merrych_title")}},
                            LayerDef{{span(1, 4, "cover", "merrych_cover")}}}));
  // Each frame shows one child. Frames 2 and 3 use the same symbol under different names, and the
  // clip stops on 3, its last frame.
  p.symbols.push_back(clip("merrych_root", 3,
                           {LayerDef{{span(1, 1, "merrych_boy_sc1", "merrych_boy_sc1"),
                                      span(2, 2, "merrych_sc2", "merrych_sc2"),
                                      span(3, 3, "endscreen", "merrych_sc2")}}},
                           {3}));
  if (!ogg.empty()) {
    p.symbols.push_back(blobSymbol(SymbolDef::Kind::sound, "merrych_bell", "bell.ogg"));
    p.blobs["bell.ogg"] = ogg;
  }
  return p;
}

}  // namespace hh::test
