// The controller: construction, the start of play, the schedule's hand-overs, the end screen,
// replay and the two clean-ups.
#include "songs/twelve_days/twelve_days.h"

#include "playback/scene_binding.h"
#include "playback/stock_hooks.h"
#include "songs/twelve_days/twelve_days_hooks.h"

namespace hh {
namespace {

constexpr const char* kSung = "TDAYS_VOCAL_211014";
constexpr const char* kInstrumental = "_12DAYS_INSTR_211014";

// The end screen: a dimmer over the whole display at 0.7, the replay and the menu button
// side by side about the centre, each 15% of the display high.
EndScreenLayout endScreen() {
  EndScreenLayout l;
  l.cover = "BlackCover";
  l.coverAlpha = 0.7;
  l.replay = "ReplayBtn";
  l.menu = "HomeButton";
  l.place = EndScreenLayout::Place::besideCentre;
  l.buttonHeight = 0.15;
  return l;
}

const std::vector<LyricCue>& cuesOf(const SongData& data) {
  static const std::vector<LyricCue> none;
  auto it = data.cues.find(data.scenes.song);
  return it == data.cues.end() ? none : it->second;
}

// The tablet layout: a display as high as an iPad's (on iOS the height is its resolution's
// portrait width), never on Android.
bool tabletLayout(const Services& s, const DisplayMetrics& m) {
  return s.platform != PlatformKind::android && (m._height == 768 || m._height == 1536);
}

}  // namespace

TwelveDaysOfChristmas::TwelveDaysOfChristmas(PlatformContext& ctx, const SongData& data)
    : sounds(ctx.mixer, data.scenes.sharedSlot),
      runner(ctx, displaysettingX(ctx.services), sounds, [this] { return line.lyrics_position; }),
      line(ctx, runner.metrics, LyricDisplay::Placing::once),
      schedule(ctx.loop, CueSchedule::rows(data.scenes.cueSchedule, cuesOf(data)), line),
      home(ctx, runner.metrics),
      end(ctx, runner.metrics, endScreen(), [this] { replay12DaysRhyme(); }),
      ctx_(ctx) {
  runner.tablet = tabletLayout(ctx.services, runner.metrics);
  for (const auto& [name, value] : data.scenes.flags) runner.flag(name) = value;
  runner.scenes = bindScenes(data.scenes, hooks());
  // A day's set-up makes its own sounds and drops the day before's (the scene file says so).
  // The schedule stops scene 1's watcher in the row that hands over to day 2; the later ticks
  // of that bucket find day 2 on display, whose watcher runs on.
  schedule.stopWatcher = [this] {
    Scene* s = runner.current();
    if (s && s->number == 1 && !s->recap()) s->removeWatcher();
  };
  schedule.setUp = [this](int day) { runner.setUp(day); };
  schedule.recap = [this](int day) {
    ctx_.services.releaseMemory();
    runner.recap(day);
  };
}

TwelveDaysOfChristmas::~TwelveDaysOfChristmas() {
  dropRecording();
  runner.leave();
}

HookRegistry TwelveDaysOfChristmas::hooks() {
  HookRegistry h = stockHooks();
  addDayMovers(h);
  addOverlayCharacters(h);
  return h;
}

int TwelveDaysOfChristmas::scene() const {
  Scene* s = runner.current();
  return s ? s->number : 0;
}

const std::vector<DisplayPtr>& TwelveDaysOfChristmas::characterArray() const {
  static const std::vector<DisplayPtr> none;
  Scene* s = runner.current();
  return s ? s->actors().placed() : none;
}

void TwelveDaysOfChristmas::load12DOC(const ClipPtr& clip, const std::string& karaoke) {
  runner.movie = clip;
  Karo = karaoke;
  load12DOC_Scene1();
  home.show();
}

void TwelveDaysOfChristmas::load12DOC_Scene1() {
  schedule.handOver([this] {
    runner.setUp(1);
    home.setVisible(true);
    dropRecording();
    const char* recording = Karo == "off" ? kSung : kInstrumental;
    mainSoundChannel12DOC =
        ctx_.mixer.play(ctx_.symbols ? ctx_.symbols->sound(recording) : nullptr);
    if (!mainSoundChannel12DOC) mainSoundChannel12DOC = Channel::idle();
    std::weak_ptr<int> life = life_;
    mainSoundChannel12DOC->setOnComplete([this, life] {
      if (!life.expired()) soundPlaybackEnded();
    });
    schedule.start(mainSoundChannel12DOC);
  });
}

void TwelveDaysOfChristmas::soundPlaybackEnded() {
  mainSoundChannel12DOC->setOnComplete(nullptr);
  // The recap of scene 1 stays under the cover; scene 12's sounds go.
  runner.dropSceneSounds();
  home.setVisible(false);
  end.show();
}

void TwelveDaysOfChristmas::replay12DaysRhyme() {
  end.hide();
  ctx_.services.releaseMemory();
  load12DOC_Scene1();
}

void TwelveDaysOfChristmas::dropRecording() {
  mainSoundChannel12DOC->setOnComplete(nullptr);
  mainSoundChannel12DOC = Channel::idle();
}

void TwelveDaysOfChristmas::removeOnMenu() {
  end.hide();
  dropRecording();
  home.remove();
  line.removeLine();
  schedule.stop();
  runner.leave();
}

void TwelveDaysOfChristmas::removeBtn() {
  line.removeLine();
  schedule.stop();
  sounds.sharedSlot().stop();
  mainSoundChannel12DOC->stop();
  dropRecording();
  home.remove();
  end.hide();
  // The scene's watcher, movers, tweens and overlay characters end with its showing.
  runner.leave();
}

}  // namespace hh
