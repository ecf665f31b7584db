// The controller: construction, the start of the song, the end screen, replay and clean-up.
#include "songs/merry_christmas/merry_christmas.h"

#include "playback/lyric_formats.h"
#include "playback/scene_binding.h"
#include "playback/scene_placement.h"
#include "playback/stock_hooks.h"

namespace hh {
namespace {

// The end screen: the cover stretched over the display, the replay and menu buttons in one
// symbol drawn around its origin, at the display's centre.
EndScreenLayout endScreen() {
  EndScreenLayout l;
  l.cover = "merryChristmasCover";
  l.buttons = "replay";
  l.replayChild = "btnreplay";
  l.menuChild = "btnhome";
  return l;
}

}  // namespace

Merry_Christmas::Merry_Christmas(PlatformContext& ctx, ChristmasLyricsClass::CueTables cues,
                                 const SceneFile& scenes)
    : sounds(ctx.mixer),
      runner(ctx, displaysettingX(ctx.services), sounds,
             [this] { return lyrics_ins_merrych->lyrics_position; }),
      home(ctx, runner.metrics),
      end(ctx, runner.metrics, endScreen(), [this] { button_click(); }),
      merrychhomebtn(home.button),
      replaybt(end.buttons),
      bgcover(end.cover),
      checkbird2(runner.flag("checkbird2")),
      checktrainsound(runner.flag("checktrainsound")),
      ctx_(ctx),
      metrics_(runner.metrics),
      endPicture_(scenes.endPicture) {
  ctx.services.keepAwake(true);
  lyrics_ins_merrych = std::make_unique<ChristmasLyricsClass>(ctx, metrics_, std::move(cues));

  for (const auto& [name, value] : scenes.flags) runner.flag(name) = value;
  runner.scenes = bindScenes(scenes, hooks());
  runner.addSounds();  // every pair once, for the player's whole life
  runner.songEnd = [this] { songEnd(); };
}

Merry_Christmas::~Merry_Christmas() {
  // Whatever of the scene still moves stops with it.
  runner.leave();
}

HookRegistry Merry_Christmas::hooks() {
  HookRegistry h = stockHooks();
  addLyricFormats(h, *lyrics_ins_merrych);
  h.scene("startSong", [this](Scene& s) { startSong(s); });
  h.sceneMaker("parade", [this](const HookRef& ref, const SceneData& scene) -> SceneHook {
    std::vector<double> seconds = ref.numbers("seconds");
    if (seconds.size() != scene.childrenOf("walkers").size())
      ref.fail("seconds", "one crossing time per walker");
    const double followAt = ref.number("followAt");
    scene.childOf("start");
    scene.childOf("end");
    return [this, seconds, followAt](Scene& s) { startParade(s, seconds, followAt); };
  });
  h.sceneMaker("trainArrives", [this](const HookRef& ref, const SceneData& scene) -> SceneHook {
    const double seconds = ref.number("seconds");
    for (const char* role : {"train", "start", "line", "end", "engine"}) scene.childOf(role);
    scene.childrenOf("wheels");
    return [this, seconds](Scene& s) {
      chcktrain = 1;
      trainSeconds_ = seconds;
      startArrival(s, seconds);
    };
  });
  h.hotspot("trainDeparts", [this](Scene& s, Hotspot&) { sc7trainstop(s); });
  return h;
}

void Merry_Christmas::loadmerrych(const ClipPtr& clip, const std::string& key,
                                  const std::string& karaoke) {
  mch_clip = clip;
  mchckbtn = key;
  Karaoke_merrych = karaoke;
  runner.movie = clip;
  runner.setUp(1);
}

// Scene 1's set-up starts the song, between fitting its clip and setting its hotspots (its
// lyric colours are the set-up's lyricFormats entry, before this one).
void Merry_Christmas::startSong(Scene&) {
  home.show();
  lyrics_ins_merrych->add_lyrics(mchckbtn, Karaoke_merrych);
}

void Merry_Christmas::songEnd() {
  // The last watcher has removed itself.
  if (mch_clip && endPicture_) showEndPicture(*mch_clip, *endPicture_, metrics_);
  home.setVisible(false);  // on the display, but neither seen nor tapped
  end.show();
  lyrics_ins_merrych->removelyric();
  stopEverySound();
}

void Merry_Christmas::button_click() {
  end.hide();
  stopEverySound();
  runner.setUp(1);
}

bool Merry_Christmas::endScreenShown() const {
  return mch_clip && mch_clip->currentFrame() == mch_clip->totalFrames();
}

void Merry_Christmas::removeOnMenu() {
  home.remove();
  end.hide();
}

void Merry_Christmas::remove() {
  end.hide();
  home.remove();
  stopEverySound();
  lyrics_ins_merrych->removelyric();
  // The scene's movers and tweens end with it, so nothing of the song moves on unseen.
  runner.leave();
}

void Merry_Christmas::stopEverySound() {
  // The recording, every slot, and the playbacks no slot holds any more.
  ctx_.mixer.stopAll();
}

}  // namespace hh
