#include "playback/lyric_display.h"

#include <cmath>

#include "platform/trace/trace.h"
#include "playback/lyric_timing.h"

namespace hh {
namespace {

// Bold Font1 in `color`, with a contour in `contour` about a tenth of the letters' size wide,
// so that each colour of the line stands out from whatever scene lies behind it.
TextFormat lyricFormat(Rgba color, Rgba contour) {
  TextFormat f;
  f.font = "Font1";
  f.bold = true;
  f.color = color;
  f.outline = 0.1 * f.size;
  f.outlineColor = contour;
  return f;
}

void detach(DisplayObject& o) {
  if (Container* p = o.parent()) p->removeChild(&o);
}

// Takes `obj` out of its place among the root's children and puts it back `k` from the top.
void moveFromTop(Container& root, const DisplayPtr& obj, int k) {
  root.removeChild(obj.get());
  root.addChildAt(obj, root.numChildren() - (k - 1));
}

}  // namespace

LyricDisplay::LyricDisplay(PlatformContext& ctx, const DisplayMetrics& metrics, Placing placing)
    : lyricsStage(ctx.root), ctx_(ctx), metrics_(metrics), placing_(placing) {
  // The display root already draws unscaled from its top-left corner.
  _width = metrics._width;
  _height = metrics._height;
  format1 = lyricFormat(0x000000ff, 0xffffffff);
  format2 = lyricFormat(0xffffffff, 0x000000ff);
  textDefault = format1;
  highlightDefault = format2;

  lyrics_text = std::make_shared<TextField>();
  lyrics_text->name = "lyrics_text";
  lyrics_text->format = format1;
  lyrics_highlight = std::make_shared<TextField>();
  lyrics_highlight->name = "lyrics_highlight";
  lyrics_highlight->format = format2;

  lyrics_movie2 = std::make_shared<Clip>();
  lyrics_movie2->name = "lyrics_movie2";
  lyrics_movie2->addChild(lyrics_text);
  lyrics_movie = std::make_shared<Clip>();
  lyrics_movie->name = "lyrics_movie";
  lyrics_movie->addChild(lyrics_highlight);
  if (ctx.symbols) mc = ctx.symbols->create("mask_mc");
  if (placing_ == Placing::once) {
    lyricsStage->addChild(lyrics_movie2);
    lyricsStage->addChild(lyrics_movie);
    if (mc) {
      lyricsStage->addChild(mc);
      lyrics_movie->mask = mc;
    }
  }
}

void LyricDisplay::setDefaultFormats(const TextFormat& text, const TextFormat& highlight) {
  textDefault = text;
  highlightDefault = highlight;
}

void LyricDisplay::samplePosition(const Channel& recording) {
  lyrics_position_exact = recording.position() / 500;
  lyrics_position = std::floor(lyrics_position_exact);
}

void LyricDisplay::showCue(const LyricCue& cue) {
  display_lyrics = cue.text;
  starting = cue.start;
  ending = cue.end;
  addText();
}

void LyricDisplay::addText() {
  if (already_here) return;
  already_here = true;

  lyrics_text->format = textDefault;
  lyrics_highlight->format = highlightDefault;
  lyrics_text->setText(display_lyrics);
  lyrics_highlight->setText(display_lyrics);

  // removeLine takes the copies out of their clips; a replay puts them back.
  if (lyrics_text->parent() != lyrics_movie2.get()) lyrics_movie2->addChild(lyrics_text);
  if (lyrics_highlight->parent() != lyrics_movie.get()) lyrics_movie->addChild(lyrics_highlight);
  if (placing_ == Placing::eachLine) {
    lyricsStage->addChild(lyrics_movie2);
    lyricsStage->addChild(lyrics_movie);
    if (mc) lyricsStage->addChild(mc);
  }
  const double maskWidth = layOut();
  if (placing_ == Placing::once) bringForward();

  delay_time = wipeDelay(starting, lyrics_position_exact);
  const double length = ending - starting;
  traceLine(length);

  // Owned by the line rather than the mask, so the lock is released even without a mask.
  std::weak_ptr<DisplayObject> mask = mc;
  wipe = Tween::create(
      ctx_.loop, life_,
      [mask](double w) {
        if (auto m = mask.lock()) m->setWidth(w);
      },
      maskWidth, maskWidth + lyrics_movie->width(), length, delay_time);
  wipe->onComplete = [this] { already_here = false; };
  wipe->start();
}

double LyricDisplay::layOut() {
  for (Clip* line : {lyrics_movie2.get(), lyrics_movie.get()}) {
    line->setHeight(0.08 * _height);
    line->scaleX = line->scaleY;
    line->x = _width / 2 - line->width() / 2;
    line->y = _height - line->height();
  }
  if (!mc) return 0;
  metrics_.scalingheight(*mc, 0.08);
  mc->x = lyrics_movie->x - mc->width();
  mc->y = lyrics_movie->y;
  lyrics_movie->mask = mc;
  return mc->width();
}

void LyricDisplay::bringForward() {
  Container& root = *lyricsStage;
  moveFromTop(root, lyrics_movie2, 2);
  moveFromTop(root, lyrics_movie, 1);
  if (mc) moveFromTop(root, mc, 3);
}

void LyricDisplay::traceLine(double length) {
  if (shownBucket_ == lyrics_position) return;
  shownBucket_ = lyrics_position;
  WipeTimes at = wipeTimes(ctx_.loop.now(), delay_time, length);
  // A line shown by hand before the first tick has no bucket.
  trace::Json bucket = std::isfinite(lyrics_position)
                           ? trace::Json(static_cast<long long>(lyrics_position))
                           : trace::Json(nullptr);
  trace::emit("lyric",
              {{"text", display_lyrics}, {"bucket", bucket}, {"from", at.from}, {"to", at.to}});
}

void LyricDisplay::removeLine() {
  if (!lyricsStage->contains(lyrics_movie2.get())) return;
  lyrics_movie->removeChild(lyrics_highlight.get());
  detach(*lyrics_movie);
  lyrics_movie2->removeChild(lyrics_text.get());
  detach(*lyrics_movie2);
  if (mc) detach(*mc);
}

}  // namespace hh
