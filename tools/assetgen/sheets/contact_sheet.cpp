/*
 * Draws symbols onto tall pages and saves them as PNG files. The two public functions sort out
 * which symbols to show and which scene movies hold them, then hand the work to one `Sheets`
 * object, which loads the packs and fonts once and keeps the list of files written. Its layouts
 * share a pattern: measure a symbol's bounds, derive a scale, place it on a card with a cross at
 * its origin and label it; the line-up does without cards and crosses. Failures to load or write
 * are thrown as kit::Error.
 */
#include "tools/assetgen/sheets/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "platform/assets/symbol_space.h"
#include "platform/display/clip.h"
#include "platform/display/container.h"
#include "platform/render/fonts.h"
#include "platform/render/png.h"
#include "tools/assetgen/kit/error.h"

namespace hh {
namespace {

constexpr int kWidth = 1600;
constexpr int kMaxHeight = 1500;
constexpr Rgba kPage = 0xf3ede2ff, kCard = 0xffffffff, kInk = 0x3b2621ff, kMark = 0xd6333cff;
constexpr double kLabel = 26;  // label strip under each card

// A page under construction. `height` grows as rows are added and becomes the picture's height, so
// a last page with few rows comes out short.
struct Page {
  std::shared_ptr<Container> root = std::make_shared<Container>();
  double height = 0;
};

void label(Container& into, const std::string& text, double x, double y, double size) {
  auto t = std::make_shared<TextField>();
  t->format.font = "Font1";
  t->format.bold = true;
  t->format.size = size;
  t->format.color = kInk;
  t->setText(text);
  t->x = x;
  t->y = y;
  into.addChild(t);
}

std::shared_ptr<Shape> originMark(double x, double y) {
  auto data = std::make_shared<ShapeData>();
  // The first stroke is horizontal and the second vertical, each 12 long and crossing at (x, y).
  for (int i = 0; i < 2; ++i) {
    Path p;
    p.stroke = kMark;
    p.strokeWidth = 1.5;
    p.ops = {PathOp{PathOp::move, x - (i ? 0 : 6), y - (i ? 6 : 0)},
             PathOp{PathOp::line, x + (i ? 0 : 6), y + (i ? 6 : 0)}};
    data->paths.push_back(p);
  }
  // The bounds come from the paths, so they are computed once both strokes are in.
  data->computeBounds();
  return std::make_shared<Shape>(data);
}

// Places `o` (with content bounds `b`) scaled to fit the box, centred, and marks its origin.
void fitInto(Container& into, const DisplayPtr& o, const Rect& b, double s, double bx, double by,
             double bw, double bh) {
  // The origin is put where the scaled content's centre meets the box's centre. With content from
  // x = -20 to 80 at scale 2, the centre 30 lies 60 right of the origin, so in a box centred on
  // 160 the origin goes to 100.
  o->scaleX = o->scaleY = s;
  o->x = bx + bw / 2 - (b.x + b.w / 2) * s;
  o->y = by + bh / 2 - (b.y + b.h / 2) * s;
  into.addChild(o);
  into.addChild(originMark(o->x, o->y));
}

// The tighter of the two ratios wins, and small art is enlarged at most twofold: 50 x 100 in a 284
// x 258 box gives 5.68 and 2.58, so 2. Bounds with no area get scale 1, which avoids dividing by
// zero.
double fitScale(const Rect& b, double w, double h) {
  if (b.empty || b.w <= 0 || b.h <= 0) return 1;
  return std::min({w / b.w, h / b.h, 2.0});
}

void card(Container& into, double x, double y, double w, double h) {
  auto r = std::make_shared<FilledRect>(w, h, kCard);
  r->x = x, r->y = y;
  into.addChild(r);
}

class Sheets {
 public:
  // The library and the scene movies named: each movie is a symbol space of its own beside
  // the library, so that the movies' own names may repeat from one movie to the next.
  Sheets(const kit::PackBuilder& pb, std::string dir, const std::set<std::string>& movies)
      : dir_(std::move(dir)) {
    std::string error;
    // The library goes in under the empty owner name, before the movies.
    if (!space_.addPack(pb.pack(), "", error)) throw kit::Error("sheets: " + error);
    for (const auto& [name, movie] : pb.movies()) {
      if (!movies.contains(name)) continue;
      if (!space_.addPack(movie->pack(), name, error)) throw kit::Error("sheets: " + error);
    }
    // Labels are drawn in a font that comes from the packs, so the fonts are registered here,
    // before a page can be written.
    for (const FontBlob& f : space_.fonts()) {
      if (!registerFont(f.name, f.bold, f.bytes, &error)) throw kit::Error("sheets: " + error);
    }
  }

  // Lays square cells out row by row. With a cell of 320 there are 5 columns and 4 rows to a page,
  // as a fifth row would reach 1600 and pass kMaxHeight; with 200 there are 8 columns and 7 rows.
  void grid(const std::string& stem, const std::vector<std::string>& names, int cell) {
    int cols = kWidth / cell;
    double pad = (kWidth - cols * cell) / 2.0;
    Page page;
    int n = 0, pageNo = 1;
    double y = 0;
    for (const std::string& name : names) {
      int col = n % cols;
      if (col == 0) {
        // A page is closed only at the start of a row, so a row is never split. The test on `n`
        // keeps the first row from writing an empty page.
        if (n > 0 && page.height + cell > kMaxHeight) {
          flush(page, stem, pageNo++);
          page = Page{};
        }
        y = page.height;
        page.height += cell;
      }
      double x = pad + col * cell;
      card(*page.root, x + 6, y + 6, cell - 12, cell - 12);
      DisplayPtr o = space_.create(name);
      Rect b = o->localBounds();
      double bw = cell - 36, bh = cell - 36 - kLabel;
      fitInto(*page.root, o, b, fitScale(b, bw, bh), x + 18, y + 14, bw, bh);
      label(*page.root, name, x + 14, y + cell - 12 - kLabel, 16);
      ++n;
    }
    // Writes the page still open; with no names there is nothing to write.
    if (n > 0) flush(page, stem, pageNo);
  }

  // One row a clip: its name and note, then the clip at each of its frames, at one scale.
  void rows(const std::string& stem, const std::vector<SheetRow>& rows) {
    // The heading column and five cells take 240 + 5 * 270 = 1590 of the 1600 wide page, so a row
    // has room for five frames and a sixth would run off the edge.
    constexpr int kCell = 270, kHead = 240;
    Page page;
    int pageNo = 1;
    for (const SheetRow& row : rows) {
      if (page.height + kCell > kMaxHeight) {
        flush(page, stem, pageNo++);
        page = Page{};
      }
      double y = page.height;
      page.height += kCell;
      auto clip = space_.createClip(row.clip);
      std::vector<int> frames;
      // A frame beyond the clip's end is shown as its last frame, and the label then gives the
      // number really drawn.
      for (int f : row.frames) frames.push_back(std::clamp(f, 1, clip->totalFrames()));
      // One scale for the whole row, so the motion shows.
      Rect all;
      // Joins the bounds of the chosen frames; the cells then share this box as well as the scale,
      // so a figure that jumps is seen higher in its card and is not centred anew.
      for (int f : frames) {
        clip->gotoAndStop(f);
        all = all.united(clip->localBounds());
      }
      double bw = kCell - 36, bh = kCell - 36 - kLabel, s = fitScale(all, bw, bh);
      label(*page.root, row.clip, 16, y + 20, 20);
      label(*page.root, row.note, 16, y + 48, 15);
      for (std::size_t i = 0; i < frames.size(); ++i) {
        double x = kHead + i * kCell;
        card(*page.root, x + 6, y + 6, kCell - 12, kCell - 12);
        // A new instance for each cell, since one clip can stand on only one frame and the page is
        // not drawn until it is flushed.
        auto c = space_.createClip(row.clip);
        c->gotoAndStop(frames[i]);
        fitInto(*page.root, c, all, s, x + 18, y + 14, bw, bh);
        label(*page.root, "frame " + std::to_string(frames[i]), x + 14, y + kCell - 12 - kLabel,
              15);
      }
    }
    if (!rows.empty()) flush(page, stem, pageNo);
  }

  // Every clip: five frames from its first to its last.
  void clips(const std::vector<std::string>& names) {
    constexpr int kFrames = 5;
    std::vector<SheetRow> all;
    for (const std::string& name : names) {
      int total = space_.createClip(name)->totalFrames();
      SheetRow row{name, std::to_string(total) + " frames", {}};
      for (int i = 0; i < kFrames; ++i) {
        // Spreads five samples evenly with both ends included. Ten frames give 1, 3, 6, 8 and 10.
        int f = 1 + int(std::lround(double(total - 1) * i / (kFrames - 1)));
        // In a short clip neighbouring samples round to the same frame and are dropped: two frames
        // give just 1 and 2.
        if (row.frames.empty() || f != row.frames.back()) row.frames.push_back(f);
      }
      all.push_back(row);
    }
    rows("clips", all);
  }

  // Every standing clip side by side at two heights, on a night scene with snow.
  // The standing figures side by side at 160 px and at 80 px (a tenth of an 800 px display),
  // as many pages as it takes to keep each row on one line.
  void lineup(const std::vector<std::string>& names) {
    std::vector<std::vector<std::string>> pages(1);
    double x = 20;
    for (const std::string& name : names) {
      Rect b = space_.create(name)->localBounds();
      // The width the figure will have at 160 px. The 80 px row needs less room, so a page that
      // holds the tall row holds both.
      double w = b.w * 160.0 / b.h;
      // A figure wider than the page still gets placed, because a page that is empty is not left
      // for another.
      if (x + w > kWidth - 10 && !pages.back().empty()) {
        pages.emplace_back();
        x = 20;
      }
      pages.back().push_back(name);
      x += w + 14;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) lineupPage(pages[i], int(i) + 1);
  }

  // The taller row stands at y = 470 against the sky, the smaller at 720 on the snow, which starts
  // at 500.
  void lineupPage(const std::vector<std::string>& names, int n) {
    Page page;
    page.height = 800;
    auto sky = std::make_shared<FilledRect>(kWidth, 800, 0x1f2a55ff);
    page.root->addChild(sky);
    auto snow = std::make_shared<FilledRect>(kWidth, 300, 0xeef4faff);
    snow->y = 500;
    page.root->addChild(snow);
    for (double height : {160.0, 80.0}) {
      double ground = height > 100 ? 470 : 720;
      double x = 20;
      for (const std::string& name : names) {
        DisplayPtr c = space_.create(name);
        Rect b = c->localBounds();
        double s = height / b.h;
        c->scaleX = c->scaleY = s;
        // Puts the left edge of the scaled content, not its origin, at `x`. The origin goes on the
        // ground line, which suits the feet-origin symbols that `writeSheets` passes in.
        c->x = x - b.x * s;
        c->y = ground;
        page.root->addChild(c);
        x += b.w * s + 14;
      }
    }
    label(*page.root, "160 px", 12, 12, 18);
    // Relies on `label` adding its text field as the last child, which is the one turned white
    // here for the dark sky.
    static_cast<TextField&>(*page.root->children().back()).format.color = 0xffffffff;
    label(*page.root, "80 px (a tenth of an 800 px display)", 12, 520, 18);
    write(page, "lineup-" + std::to_string(n) + ".png");
  }

  // One symbol large: three frames across the page (one for a picture), or the frames asked.
  void closeup(const std::string& name, std::vector<int> frames) {
    Page page;
    page.height = 620;
    auto c = space_.create(name);
    auto* clip = dynamic_cast<Clip*>(c.get());
    int total = clip ? clip->totalFrames() : 1;
    // The default frames come from the first half of the clip: with 9 frames they are 1, 3 and 5.
    if (frames.empty()) {
      frames = {1};
      if (total > 2) frames.push_back(1 + (total - 1) / 4);
      if (total > 1) frames.push_back(1 + (total - 1) / 2);
    }
    Rect all;
    for (int f : frames) {
      if (clip) clip->gotoAndStop(f);
      all = all.united(c->localBounds());
    }
    double cw = double(kWidth) / frames.size();
    // Not capped as in `fitScale`, so a small symbol fills its card.
    double s = std::min((cw - 60) / all.w, 560 / all.h);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      auto o = space_.create(name);
      if (auto* k = dynamic_cast<Clip*>(o.get())) k->gotoAndStop(frames[i]);
      card(*page.root, i * cw + 6, 6, cw - 12, 608);
      fitInto(*page.root, o, all, s, i * cw + 30, 30, cw - 60, 560);
      label(*page.root, name + " " + std::to_string(frames[i]), i * cw + 14, 584, 16);
    }
    write(page, "closeup-" + name + ".png");
  }

  std::vector<std::string> written;

 private:
  void flush(Page& page, const std::string& stem, int n) {
    write(page, stem + "-" + std::to_string(n) + ".png");
  }

  void write(Page& page, const std::string& file) {
    std::string path = dir_ + "/" + file, error;
    // The height is rounded up to whole pixels, and the path is recorded only after the file was
    // written.
    if (!writePng(*page.root, kWidth, int(std::ceil(page.height)), path, &error, kPage)) {
      throw kit::Error("sheets: " + error);
    }
    written.push_back(path);
  }

  std::string dir_;
  SymbolSpace space_;
};

}  // namespace

std::vector<std::string> writeCloseup(const kit::PackBuilder& pb, const std::string& dir,
                                      const std::string& name, const std::vector<int>& frames) {
  // The library comes first, then the first movie that has the name. At most one movie is loaded,
  // so the same name in a later movie cannot get in the way.
  bool known = pb.has(name);
  std::set<std::string> holder;
  for (const auto& [movie, builder] : pb.movies()) {
    if (!known && builder->has(name)) holder.insert(movie);
    known = known || builder->has(name);
  }
  if (!known) throw kit::Error("sheets: no symbol " + name);
  Sheets sheets(pb, dir, holder);
  sheets.closeup(name, frames);
  return sheets.written;
}

std::vector<std::string> writeSheets(const kit::PackBuilder& pb, const std::string& dir,
                                     const std::vector<SheetRow>& verbs) {
  std::vector<std::string> pictures, parts, clips, standing;
  // Sorts the library's symbols by kind and origin. Names with an underscore are kept out of the
  // line-up, so a motion such as "x_walk" does not stand beside its base "x".
  for (const SymbolDef& s : pb.pack().symbols) {
    kit::Origin o = pb.origin(s.name);
    if (s.kind == SymbolDef::Kind::shape) {
      (o == kit::Origin::joint ? parts : pictures).push_back(s.name);
      if (o == kit::Origin::feet && s.name.find('_') == std::string::npos) {
        standing.push_back(s.name);
      }
    }
    if (s.kind == SymbolDef::Kind::rect || s.kind == SymbolDef::Kind::text)
      pictures.push_back(s.name);
    if (s.kind == SymbolDef::Kind::clip) {
      clips.push_back(s.name);
      // The base clip of each character or object (no motion suffix) stands in the line-up.
      if (o == kit::Origin::feet && s.name.find('_') == std::string::npos) {
        standing.push_back(s.name);
      }
    }
  }
  // The verb rows' clips come from the movies that hold them.
  std::set<std::string> holders;
  for (const SheetRow& row : verbs) {
    for (const auto& [movie, builder] : pb.movies()) {
      // A movie is loaded only for a clip that the library lacks.
      if (!pb.has(row.clip) && builder->has(row.clip)) holders.insert(movie);
    }
  }
  // One object writes all the sheets, so the returned paths follow the order of the calls below.
  Sheets sheets(pb, dir, holders);
  sheets.grid("pictures", pictures, 320);
  sheets.grid("parts", parts, 200);
  sheets.clips(clips);
  sheets.lineup(standing);
  sheets.rows("verbs", verbs);
  return sheets.written;
}

}  // namespace hh
