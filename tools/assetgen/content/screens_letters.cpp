/*
 * Turns words into chunky outlined lettering on a pen. A table holds each character as stroke
 * lines, ovals and snow spots in design units; the word loop looks a letter up, places, scales and
 * tilts it, then paints it in layers. The measuring function adds up the same widths and gaps
 * without a pen, so a caller can centre a word before drawing it. The two sums have to stay in
 * step.
 */
#include "tools/assetgen/content/screens_letters.h"

#include <cmath>
#include <map>

#include "tools/assetgen/content/screens_kit.h"
#include "tools/assetgen/kit/error.h"

namespace hh::content::screens {
namespace {

// An oval band (o, O and the bowls of p and d).
struct Ring {
  // The radii run to the middle of the band, so the painted oval reaches half a stroke further
  // out.
  double cx, cy, rx, ry;
};

struct Glyph {
  double width;                             // from the first stroke's centre line to the last
  std::vector<std::vector<Point>> strokes;  // smooth round-capped lines
  std::vector<Ring> rings;
  std::vector<Point> snow;  // tops of the strokes that carry a snow cap
};

// Part of an oval as a line, angles in degrees clockwise from the right.
std::vector<Point> ovalArc(double cx, double cy, double rx, double ry, double a0, double a1) {
  // With y pointing down, growing angles turn clockwise. The 'e' runs from 0 to -310: from the
  // right end over the top and round to 50 degrees, about (85, -15), which leaves its mouth open.
  std::vector<Point> pts;
  int n = 18;
  for (int i = 0; i <= n; ++i) {
    double a = (a0 + (a1 - a0) * i / n) * M_PI / 180;
    pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return pts;
}

// Copied into the table on the first call of glyphs(), so that call must not come before this
// file's globals are set up.
const std::vector<Point> kArch = {{0, -76},   {22, -114}, {56, -124},
                                  {88, -108}, {100, -74}, {100, 0}};

const std::map<char, Glyph>& glyphs() {
  static const std::map<char, Glyph> g = {
      {'H',
       {100,
        {{{0, -200}, {0, 0}}, {{100, -200}, {100, 0}}, {{0, -100}, {100, -100}}},
        {},
        {{0, -200}, {100, -200}}}},
      {'o', {112, {}, {{56, -62, 56, 64}}, {{56, -126}}}},
      {'l', {30, {{{0, -205}, {0, -40}, {8, -8}, {30, 0}}}, {}, {{0, -205}}}},
      {'y',
       {104,
        {{{0, -124}, {50, -26}}, {{104, -124}, {70, -18}, {40, 44}, {4, 72}}},
        {},
        {{0, -124}, {104, -124}}}},
      {'h', {100, {{{0, -205}, {0, 0}}, kArch}, {}, {{0, -205}}}},
      {'p', {110, {{{0, -124}, {0, 76}}}, {{58, -62, 52, 64}}, {{0, -124}, {62, -126}}}},
      {'T',
       {130, {{{0, -200}, {130, -200}}, {{65, -200}, {65, 0}}}, {}, {{22, -200}, {100, -200}}}},
      {'e', {104, {{{6, -62}, {102, -62}}, ovalArc(52, -62, 52, 62, 0, -310)}, {}, {{52, -124}}}},
      {'E',
       {92,
        {{{0, -200}, {0, 0}}, {{0, -200}, {92, -200}}, {{0, -100}, {74, -100}}, {{0, 0}, {92, 0}}},
        {},
        {{6, -200}, {76, -200}}}},
      {'n', {100, {{{0, -124}, {0, 0}}, kArch}, {}, {{0, -124}, {62, -124}}}},
      {'d', {110, {{{110, -205}, {110, 0}}}, {{52, -62, 52, 64}}, {{110, -205}, {48, -126}}}},
      {'O', {150, {}, {{75, -100, 75, 100}}, {{75, -200}}}},
      {'N',
       {116,
        {{{0, 0}, {0, -200}}, {{0, -200}, {116, 0}}, {{116, 0}, {116, -200}}},
        {},
        {{0, -200}, {116, -200}}}},
      {'F',
       {92,
        {{{0, -200}, {0, 0}}, {{0, -200}, {92, -200}}, {{0, -104}, {72, -104}}},
        {},
        {{6, -200}, {76, -200}}}},
      {' ', {40, {}, {}, {}}},
  };
  return g;
}

// The reference stays good for the whole run, since the table is static and never changed.
const Glyph& glyph(char c) {
  auto it = glyphs().find(c);
  if (it == glyphs().end()) {
    throw kit::Error(std::string("bubble letters: no letter for '") + c + "'");
  }
  return it->second;
}

template <typename T>
T cycled(const std::vector<T>& v, std::size_t i, T fallback) {
  // The empty check also prevents a modulo by zero. With three colours, letter index 4 takes entry
  // 1.
  return v.empty() ? fallback : v[i % v.size()];
}

// A short light streak near the start of a stroke, on its upper-left side.
void gloss(kit::Pen& p, const std::vector<Point>& pts, double stroke, double width) {
  const kit::Palette& pal = p.palette();
  // Needs at least two points; only the first segment counts.
  Point a = pts[0], b = pts[1];
  double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len < 1) return;
  Point d{(b.x - a.x) / len, (b.y - a.y) / len}, n{-d.y, d.x};
  // Of the two normals, keep the one pointing up and left, whichever way the stroke was listed.
  if (n.x + n.y > 0) n = {-n.x, -n.y};
  // At stroke 46 the streak starts 13.8 along and ends at 73.8 or halfway, whichever is nearer;
  // segments under 27.6 long get none.
  double from = stroke * 0.3, to = std::min(len * 0.5, from + 60);
  if (to <= from) return;
  double off = stroke * 0.2;
  p.line({{a.x + d.x * from + n.x * off, a.y + d.y * from + n.y * off},
          {a.x + d.x * to + n.x * off, a.y + d.y * to + n.y * off}},
         width, kit::withAlpha(pal.snow, 0.55));
}

void letter(kit::Pen& p, const Glyph& g, Rgba color, double scale, const LetterStyle& st) {
  const kit::Palette& pal = p.palette();
  // Widths are art units, untouched by the pen's scale: the letters keep the house outline.
  double w = st.stroke * scale, band = w + 2 * pal.outlineWidth;
  // Every dark band goes down before any colour, or one stroke's outline would cut across its
  // neighbour where they join.
  for (const auto& s : g.strokes) p.line(s, band, pal.outline);
  for (const Ring& r : g.rings) {
    p.noFill().outline(pal.outline, band).ellipse(r.cx, r.cy, r.rx, r.ry);
  }
  for (const auto& s : g.strokes) p.line(s, w, color);
  for (const Ring& r : g.rings) p.noFill().outline(color, w).ellipse(r.cx, r.cy, r.rx, r.ry);
  double glossW = w * 0.22;
  if (!g.strokes.empty()) gloss(p, g.strokes.front(), st.stroke, glossW);
  for (const Ring& r : g.rings) {
    p.line(ovalArc(r.cx, r.cy, r.rx, r.ry, 200, 245), glossW, kit::withAlpha(pal.snow, 0.55));
  }
  p.outline();
  if (st.snow) {
    for (const Point& top : g.snow) {
      // Snow points lie on centre lines, so half a stroke lifts the cap to the letter's upper
      // edge: -200 becomes -223 at stroke 46.
      snowCap(p, top.x, top.y - st.stroke / 2, st.stroke * 1.55, st.stroke * 0.42);
    }
  }
}

}  // namespace

double bubbleWidth(const std::string& word, double scale, const LetterStyle& style) {
  double x = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Half a stroke sticks out at each end of a glyph. "Ho" at scale 1 with the default style
    // gives 146 + 16 + 158 = 320.
    x += (glyph(word[i]).width + style.stroke) * scale;
    if (i + 1 < word.size()) x += style.gap * scale;
  }
  return x;
}

double bubbleWord(kit::Pen& p, const std::string& word, double x, double y, double scale,
                  const LetterStyle& style) {
  const kit::Palette& pal = p.palette();
  double at = x;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const Glyph& g = glyph(word[i]);
    {
      auto s = p.scoped();
      // Set before the pen is scaled, so these offsets carry the scale themselves. The half stroke
      // puts the letter's left edge, not its centre line, at the current position.
      p.translate(at + style.stroke / 2 * scale, y + cycled(style.bounce, i, 0.0) * scale);
      p.scale(scale).rotateAbout(cycled(style.tilt, i, 0.0), g.width / 2, -100);
      letter(p, g, cycled(style.colors, i, pal.holly), scale, style);
    }
    at += (g.width + style.stroke) * scale;
    if (i + 1 < word.size()) at += style.gap * scale;
  }
  return at - x;
}

}  // namespace hh::content::screens
