#include "playback/christmas_lyrics_class.h"

#include <algorithm>
#include <cmath>

#include "platform/trace/trace.h"
#include "playback/lyric_timing.h"

namespace hh {
namespace {

// Recording and tick by song key; no other key is valid here.
struct LyricSong {
  const char* key;
  const char* sung;
  const char* instrumental;
  void (ChristmasLyricsClass::*tick)();
};

const LyricSong kSongs[] = {
    {"thumb1", "merry_christmas", "merry_christmas_instrumental",
     &ChristmasLyricsClass::fn_check_merry},
    {"thumb3", "JingleBellRhyme", "JingleBellsInstrument", &ChristmasLyricsClass::fn_check_jingle},
};

const LyricSong* songOf(const std::string& key) {
  for (const LyricSong& s : kSongs) {
    if (key == s.key) return &s;
  }
  return nullptr;
}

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

}  // namespace

ChristmasLyricsClass::ChristmasLyricsClass(PlatformContext& ctx, const DisplayMetrics& metrics,
                                           CueTables tables)
    : cueTables(std::move(tables)), lyricsStage(ctx.root), ctx_(ctx), metrics_(metrics) {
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
}

ChristmasLyricsClass::~ChristmasLyricsClass() {
  if (tickTimer) ctx_.loop.removeTimer(tickTimer);
}

void ChristmasLyricsClass::add_lyrics(const std::string& key, const std::string& karaoke) {
  const LyricSong* song = songOf(key);
  if (!song) return;
  if (tickTimer) ctx_.loop.removeTimer(tickTimer);
  Kar = karaoke;
  const char* asset = karaoke == "on" ? song->instrumental : song->sung;
  rhyme_poem = ctx_.symbols ? ctx_.symbols->sound(asset) : nullptr;
  shownBucket_ = std::numeric_limits<double>::quiet_NaN();
  tickTimer = ctx_.loop.addTimer(life_, 0.1, [this, tick = song->tick] { (this->*tick)(); });
  sound_channel_rhyme = ctx_.mixer.play(rhyme_poem);
}

void ChristmasLyricsClass::fn_check_merry() {
  check("thumb1");
}

void ChristmasLyricsClass::fn_check_jingle() {
  check("thumb3");
}

void ChristmasLyricsClass::check(const std::string& key) {
  lyrics_position_exact = sound_channel_rhyme->position() / 500;
  lyrics_position = std::floor(lyrics_position_exact);
  auto table = cueTables.find(key);
  if (table == cueTables.end()) return;
  const auto& cues = table->second;
  auto cue = std::find_if(cues.begin(), cues.end(), [&](const LyricCue& c) {
    return static_cast<double>(c.bucket) == lyrics_position;
  });
  if (cue == cues.end()) return;
  display_lyrics = cue->text;
  starting = cue->start;
  ending = cue->end;
  addText();
}

void ChristmasLyricsClass::setDefaultFormats(const TextFormat& text, const TextFormat& highlight) {
  textDefault = text;
  highlightDefault = highlight;
}

void ChristmasLyricsClass::addText() {
  if (already_here) return;
  already_here = true;

  lyrics_text->format = textDefault;
  lyrics_highlight->format = highlightDefault;
  lyrics_text->setText(display_lyrics);
  lyrics_highlight->setText(display_lyrics);

  // removelyric takes the copies out of their clips; a replay puts them back.
  if (lyrics_text->parent() != lyrics_movie2.get()) lyrics_movie2->addChild(lyrics_text);
  if (lyrics_highlight->parent() != lyrics_movie.get()) lyrics_movie->addChild(lyrics_highlight);
  lyricsStage->addChild(lyrics_movie2);
  lyricsStage->addChild(lyrics_movie);
  for (Clip* line : {lyrics_movie2.get(), lyrics_movie.get()}) {
    line->setHeight(0.08 * _height);
    line->scaleX = line->scaleY;
    line->x = _width / 2 - line->width() / 2;
    line->y = _height - line->height();
  }

  double maskWidth = 0;
  if (mc) {
    lyricsStage->addChild(mc);
    metrics_.scalingheight(*mc, 0.08);
    mc->x = lyrics_movie->x - mc->width();
    mc->y = lyrics_movie->y;
    lyrics_movie->mask = mc;
    maskWidth = mc->width();
  }

  delay_time = wipeDelay(starting, lyrics_position_exact);
  double length = ending - starting;
  if (shownBucket_ != lyrics_position) {
    shownBucket_ = lyrics_position;
    WipeTimes at = wipeTimes(ctx_.loop.now(), delay_time, length);
    // A line shown by hand before the first tick has no bucket.
    trace::Json bucket = std::isfinite(lyrics_position)
                             ? trace::Json(static_cast<long long>(lyrics_position))
                             : trace::Json(nullptr);
    trace::emit("lyric",
                {{"text", display_lyrics}, {"bucket", bucket}, {"from", at.from}, {"to", at.to}});
  }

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

void ChristmasLyricsClass::removelyric() {
  if (lyricsStage->contains(lyrics_movie2.get())) {
    lyrics_movie->removeChild(lyrics_highlight.get());
    detach(*lyrics_movie);
    lyrics_movie2->removeChild(lyrics_text.get());
    detach(*lyrics_movie2);
    if (mc) detach(*mc);
  }
  if (tickTimer) ctx_.loop.removeTimer(tickTimer);
  tickTimer = 0;
}

}  // namespace hh
