// The Twelve Days of Christmas player ("thumb2"): twelve day scenes on the frames of the scene
// movie `12DOCscenes`, each from day 2 on followed by recaps of the earlier days counting down
// to the first, all driven by one 100 ms cue schedule that also carries the song's own lyric
// line; an end screen with a replay and a menu button when the recording completes.
//
// The shell makes a new player at every start of the song, loads the scene movie, puts it on
// the display and hands it over with load12DOC; from then on the player owns the movie, the
// home button, the lyric line, the recording, the effect sounds and the end screen until the
// shell calls removeBtn (exit confirmed mid-song) or removeOnMenu (menu button on the end
// screen).
//
// The scenes, hotspots, recap looks and the cue schedule are the song's scene file
// (assets/scenes/twelve_days.json), run by the common scene machinery. The code here is only
// the controller and what the file names by name: the movers of days 3, 5 and 7
// (twelve_days_movers.cpp) and the overlay characters of days 9 to 11
// (twelve_days_overlays.cpp).
#pragma once

#include <string>

#include "platform/audio/channel.h"
#include "platform/backend/context.h"
#include "platform/display/clip.h"
#include "playback/cue_schedule.h"
#include "playback/end_screen.h"
#include "playback/home_button.h"
#include "playback/hook_registry.h"
#include "playback/lyric_display.h"
#include "playback/scene_runner.h"
#include "playback/song_entry.h"
#include "playback/sound_bank.h"

namespace hh {

class TwelveDaysOfChristmas {
 public:
  // Takes the display metrics, puts the (empty) lyric line on the display root and makes the
  // home button and the end screen. Shows nothing else yet. Throws SceneFileError when the
  // scene file names a behaviour the player lacks.
  TwelveDaysOfChristmas(PlatformContext& ctx, const SongData& data);
  ~TwelveDaysOfChristmas();
  TwelveDaysOfChristmas(const TwelveDaysOfChristmas&) = delete;
  TwelveDaysOfChristmas& operator=(const TwelveDaysOfChristmas&) = delete;

  // Starts the song on the scene movie already on the display: scene 1, the recording ("off":
  // the sung one, anything else the instrumental) and the schedule's tick; the home button on
  // top.
  void load12DOC(const ClipPtr& clip, const std::string& karaoke);
  // From the end screen, after the shell stopped every sound: the buttons, the cover, the home
  // button and the lyric line leave the display; the tick stops.
  void removeOnMenu();
  // Mid-song, after the exit dialog's yes: the lyric line and its tick, the recording, the home
  // button and everything the scene on display runs or placed (its watcher, movers, tweens and
  // overlay characters) end.
  void removeBtn();

  // The number of the scene on display, first showing or recap (0 before the first).
  int scene() const;
  // The overlay characters on the display root, in the order their scene stands them.
  const std::vector<DisplayPtr>& characterArray() const;

  SoundBank sounds;
  SceneRunner runner;
  LyricDisplay line;
  CueSchedule schedule;
  HomeButton home;
  EndScreen end;

  std::string Karo = "off";                            // the karaoke flag as handed over
  ChannelPtr mainSoundChannel12DOC = Channel::idle();  // the playing recording

 private:
  HookRegistry hooks();
  // The start of play and every replay: through the hand-over guard, scene 1 with the
  // recording and the tick.
  void load12DOC_Scene1();
  void soundPlaybackEnded();
  void replay12DaysRhyme();
  void dropRecording();

  PlatformContext& ctx_;
  // Owner of the recording's completion: it runs only while the player lives.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace hh
