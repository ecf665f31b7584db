// The controller: construction, the start of the song, the end sequence, replay and clean-up.
#include "songs/jingle_bells/jingle_bells.h"

#include "playback/lyric_formats.h"
#include "playback/scene_binding.h"
#include "playback/scene_placement.h"
#include "playback/stock_hooks.h"

namespace hh {
namespace {

// The end screen: the cover fitted to the display width and centred, the menu button and then
// the replay button on top, each 0.15 of the display height, apart from the centre by the
// 2048-px rule.
EndScreenLayout endScreen() {
  EndScreenLayout l;
  l.cover = "jingleBellCover";
  l.coverFit = EndScreenLayout::CoverFit::width;
  l.replay = "replayBtn";
  l.menu = "btn_Home";
  l.place = EndScreenLayout::Place::apart2048;
  l.menuBelowReplay = true;
  l.buttonHeight = 0.15;
  return l;
}

}  // namespace

JingleBellsClass::JingleBellsClass(PlatformContext& ctx, ChristmasLyricsClass::CueTables cues,
                                   const SceneFile& scenes)
    : sounds(ctx.mixer),
      runner(ctx, displaysettingX(ctx.services), sounds,
             [this] { return jingleLyricsAS->lyrics_position; }),
      home(ctx, runner.metrics),
      end(ctx, runner.metrics, endScreen(), [this] { replayPoem(); }),
      homeBtn(home.button),
      jingleCover(end.cover),
      jingleHomeBtn(end.menuButton()),
      jingleReplay(end.replayButton()),
      chkHorse(runner.flag("chkHorse")),
      jinglehouse1Chk(runner.flag("jinglehouse1Chk")),
      jinglehouse2Chk(runner.flag("jinglehouse2Chk")),
      jingleSc3House1Chk(runner.flag("jingleSc3House1Chk")),
      jingleSc3House2Chk(runner.flag("jingleSc3House2Chk")),
      jingleSc4ChkHome1(runner.flag("jingleSc4ChkHome1")),
      jingleSc4ChkHome2(runner.flag("jingleSc4ChkHome2")),
      jingleSc4ChkHome3(runner.flag("jingleSc4ChkHome3")),
      jingleSc6Home1Chk(runner.flag("jingleSc6Home1Chk")),
      jingleSc6Home2Chk(runner.flag("jingleSc6Home2Chk")),
      jingleSc7Home1Chk(runner.flag("jingleSc7Home1Chk")),
      jingleSc7Home2Chk(runner.flag("jingleSc7Home2Chk")),
      jingleSc7Home3Chk(runner.flag("jingleSc7Home3Chk")),
      jingleSc8HomeChk(runner.flag("jingleSc8HomeChk")),
      jingleSc8FoxChk(runner.flag("jingleSc8FoxChk")),
      ctx_(ctx),
      metrics_(runner.metrics),
      endPicture_(scenes.endPicture) {
  jingleLyricsAS = std::make_unique<ChristmasLyricsClass>(ctx, metrics_, std::move(cues));

  for (const auto& [name, value] : scenes.flags) runner.flag(name) = value;
  runner.scenes = bindScenes(scenes, hooks());
  runner.addSounds();  // every pair once, for the player's whole life
  runner.songEnd = [this] { jingleEndPoem(); };
}

JingleBellsClass::~JingleBellsClass() {
  // Whatever of the scene still moves stops with it.
  runner.leave();
}

HookRegistry JingleBellsClass::hooks() {
  HookRegistry h = stockHooks();
  addLyricFormats(h, *jingleLyricsAS);
  addHillHooks(h);
  addRoadHooks(h);
  addPondHooks(h);
  addFoxHooks(h);
  return h;
}

void JingleBellsClass::loadJingle(const ClipPtr& clip, const std::string& key,
                                  const std::string& karaoke) {
  jingleClip = clip;
  RN = key;
  Karaoke = karaoke;
  runner.movie = clip;
  startRun();
  home.show();
}

void JingleBellsClass::startRun() {
  jingleLyricsAS->add_lyrics(RN, Karaoke);
  runner.setUp(1);  // jingleFrame1
}

// After the tear-down of scene 8: the end picture, the end screen over it.
void JingleBellsClass::jingleEndPoem() {
  if (jingleClip && endPicture_) showEndPicture(*jingleClip, *endPicture_, metrics_);
  home.setVisible(false);  // on the display, but neither seen nor tapped
  // The recording plays out its last notes under the end screen.
  jingleLyricsAS->removelyric();
  end.show();
  // The movie now stands on its last frame, which the shell takes for the song's end.
  if (jingleClip) jingleClip->nextFrame();
}

void JingleBellsClass::replayPoem() {
  end.hide();
  // A recording still playing out from the first run would sing over the new one.
  jingleLyricsAS->sound_channel_rhyme->stop();
  sounds.stopAll();  // every pair's slot; the recording is the lyric line's
  home.setVisible(true);
  startRun();
}

bool JingleBellsClass::endScreenShown() const {
  return jingleClip && jingleClip->currentFrame() == jingleClip->totalFrames();
}

void JingleBellsClass::removeOnMenu() {
  end.hide();
  home.remove();
}

void JingleBellsClass::removeAllButton() {
  // The scene's tweens (the sleighs, the skater, the teddies), movers and runners end with it.
  runner.leave();
  jingleLyricsAS->removelyric();
  home.remove();
}

}  // namespace hh
