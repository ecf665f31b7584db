// The controller: construction, the start of the song, the end screen, replay and clean-up.
#include "songs/merry_christmas/merry_christmas.h"

#include "songs/merry_christmas/merry_lyric_colours.h"
#include "songs/merry_christmas/merry_scenes.h"
#include "songs/merry_christmas/merry_schedule.h"

namespace hh {

Merry_Christmas::Merry_Christmas(PlatformContext& ctx, ChristmasLyricsClass::CueTables cues)
    : sounds(ctx.mixer),
      runner(ctx, displaysettingX(ctx.services), sounds,
             [this] { return lyrics_ins_merrych->lyrics_position; }),
      ctx_(ctx),
      metrics_(runner.metrics) {
  mch_stg = ctx.root;
  _wid = metrics_._width;
  _high = metrics_._height;
  ctx.services.keepAwake(true);
  lyrics_ins_merrych = std::make_unique<ChristmasLyricsClass>(ctx, metrics_, std::move(cues));

  runner.scenes = merryScenes();
  hookScenes();
  // Each hand-over runs the next scene's own set-up.
  runner.setUpScene = [this](int n) {
    switch (n) {
      case 1:
        scene1();
        break;
      case 2:
        scene2();
        break;
      case 3:
        scene3();
        break;
      case 4:
        scene4();
        break;
      case 5:
        scene5();
        break;
      case 6:
        scene6();
        break;
      case 7:
        scene7();
        break;
      case 8:
        scene8();
        break;
      default:
        break;
    }
  };
  runner.addSounds();  // every pair once, for the player's whole life
  runner.songEnd = [this] { songEnd(); };

  if (ctx.symbols) {
    merrychhomebtn = ctx.symbols->create("HomeBtn");
    replaybt = ctx.symbols->createClip("replay");
    bgcover = ctx.symbols->create("merryChristmasCover");
  }
}

Merry_Christmas::~Merry_Christmas() {
  // Whatever of the scene still moves stops with the player.
  if (Scene* scene = runner.current()) {
    if (scene->def.stopMovers) scene->def.stopMovers(*scene);
  }
  if (sleighMover_) ctx_.loop.removeFrameListener(sleighMover_);
  runner.leave();
}

void Merry_Christmas::loadmerrych(const ClipPtr& clip, const std::string& key,
                                  const std::string& karaoke) {
  mch_clip = clip;
  mchckbtn = key;
  Karaoke_merrych = karaoke;
  runner.movie = clip;
  scene1();
}

void Merry_Christmas::scene1() {
  // The movie to frame 1 and the clip fitted come first; the start of the song runs in the
  // scene's set-up before its hotspots are set (startSceneOne).
  runner.setUp(1);
}

// Scenes 2 to 8 are set up from their tables and hooks (merry_scenes_*.cpp, hookScenes).
void Merry_Christmas::scene2() {
  runner.setUp(2);
}
void Merry_Christmas::scene3() {
  runner.setUp(3);
}
void Merry_Christmas::scene4() {
  runner.setUp(4);
}
void Merry_Christmas::scene5() {
  runner.setUp(5);
}
void Merry_Christmas::scene6() {
  runner.setUp(6);
}
void Merry_Christmas::scene7() {
  runner.setUp(7);
}
void Merry_Christmas::scene8() {
  runner.setUp(8);
}

void Merry_Christmas::startSceneOne(Scene&) {
  if (merrychhomebtn) {
    merrychhomebtn->visible = true;
    mch_stg->addChild(merrychhomebtn);  // on top of everything
    merrychhomebtn->x = 10;
    merrychhomebtn->y = 10;
    metrics_.scalingheight(*merrychhomebtn, 0.1);
  }
  resetLyricColours(*lyrics_ins_merrych);
  lyrics_ins_merrych->add_lyrics(mchckbtn, Karaoke_merrych);
}

void Merry_Christmas::songEnd() {
  // The last watcher has removed itself.
  if (mch_clip) {
    mch_clip->gotoAndStop(kMerryEndFrame);
    if (ClipPtr end = mch_clip->findAs<Clip>(kMerryEndClip)) {
      metrics_.scalingwidth(*end, 1);
      end->x = _wid / 2;
      end->y = _high / 2;
    }
  }
  if (merrychhomebtn)
    merrychhomebtn->visible = false;  // on the display, but neither seen nor tapped
  if (bgcover) {
    mch_stg->addChild(bgcover);
    bgcover->setWidth(_wid);
    bgcover->setHeight(_high);
  }
  if (replaybt) {
    mch_stg->addChild(replaybt);
    metrics_.scalingheight(*replaybt, 0.15);
    replaybt->x = _wid / 2;
    replaybt->y = _high / 2;
  }
  lyrics_ins_merrych->removelyric();
  if (DisplayPtr btn = replaybt ? replaybt->find("btnreplay") : nullptr; btn && !replayTap_) {
    replayTap_ = btn->addTapListener(life_, [this](TapEvent&) { button_click(); });
  }
  stopEverySound();
}

void Merry_Christmas::button_click() {
  if (replaybt) take(*replaybt);
  if (bgcover) take(*bgcover);
  stopEverySound();
  scene1();
}

bool Merry_Christmas::endScreenShown() const {
  return mch_clip && mch_clip->currentFrame() == mch_clip->totalFrames();
}

void Merry_Christmas::removeOnMenu() {
  if (merrychhomebtn) take(*merrychhomebtn);
  if (replaybt) take(*replaybt);
  if (bgcover) take(*bgcover);
}

void Merry_Christmas::remove() {
  if (bgcover) take(*bgcover);
  if (replaybt) take(*replaybt);
  if (merrychhomebtn) take(*merrychhomebtn);
  stopEverySound();
  lyrics_ins_merrych->removelyric();
  // The scene's movers and tweens stop with it, so nothing of the song moves on unseen.
  if (Scene* scene = runner.current()) {
    if (scene->def.stopMovers) scene->def.stopMovers(*scene);
  }
  runner.leave();
}

void Merry_Christmas::stopEverySound() {
  // The recording, every slot, and the playbacks no slot holds any more.
  ctx_.mixer.stopAll();
}

void Merry_Christmas::take(DisplayObject& obj) {
  if (Container* parent = obj.parent()) parent->removeChild(&obj);
}

}  // namespace hh
