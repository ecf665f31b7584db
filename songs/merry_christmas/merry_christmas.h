// The We Wish You a Merry Christmas player ("thumb1"): eight scenes on the frames of the scene
// movie `MerryChristmas`, driven by the lyric position of its karaoke line, then an end screen
// with a replay and a menu button over the end picture.
//
// The shell makes a new player at every start of the song, loads the scene movie, puts it on
// the display and hands it over with loadmerrych; from then on the player owns the movie, the
// in-song home button, the lyric line, the effect sounds and the end screen until the shell
// calls remove (exit confirmed mid-song) or removeOnMenu (menu button on the end screen).
//
// The scenes and hotspots are the song's scene file (assets/scenes/merry_christmas.json), run
// by the common scene machinery. The code here is only what the file names by name: scene 1's
// `startSong`, the parade of scene 2 (merry_parade.cpp) and the train of scene 7
// (merry_train.cpp); the toggles, guarded sounds, the sleigh's glide and the lyric colours are
// stock hooks.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/context.h"
#include "platform/display/clip.h"
#include "platform/time/tween.h"
#include "playback/christmas_lyrics_class.h"
#include "playback/display_metrics.h"
#include "playback/end_screen.h"
#include "playback/home_button.h"
#include "playback/hook_registry.h"
#include "playback/scene_file/scene_data.h"
#include "playback/scene_runner.h"
#include "playback/sound_bank.h"

namespace hh {

class Merry_Christmas {
 public:
  // Takes the display metrics, keeps the screen awake, creates the lyric line on the display
  // root, every effect sound pair, the home button and the end screen. Shows nothing yet.
  // Throws SceneFileError when the scene file names a behaviour the player lacks.
  Merry_Christmas(PlatformContext& ctx, ChristmasLyricsClass::CueTables cues,
                  const SceneFile& scenes);
  ~Merry_Christmas();
  Merry_Christmas(const Merry_Christmas&) = delete;
  Merry_Christmas& operator=(const Merry_Christmas&) = delete;

  // Starts the song on the scene movie already on the display: scene 1, the recording and the
  // lyric line.
  void loadmerrych(const ClipPtr& clip, const std::string& key, const std::string& karaoke);
  // From the end screen, after the shell stopped every sound: the home button and the end
  // screen leave the display.
  void removeOnMenu();
  // Mid-song, after the exit dialog's yes: everything of the song leaves the display and
  // stops (the lyric line and its timer, the scene's watcher, movers and taps, every sound).
  void remove();

  bool endScreenShown() const;  // the scene movie stands on its last frame

  SoundBank sounds;
  SceneRunner runner;
  HomeButton home;
  EndScreen end;

  // Public for the shell: it opens its exit dialog on the home button and returns to the
  // selection screen on the end screen's `btnhome` (in `replaybt`, with `btnreplay`).
  DisplayPtr merrychhomebtn;
  ClipPtr replaybt;
  DisplayPtr bgcover;

  std::unique_ptr<ChristmasLyricsClass> lyrics_ins_merrych;
  ClipPtr mch_clip;
  std::string mchckbtn, Karaoke_merrych;

  // The parade's and the train's tweens, owned by the scene that runs them.
  TweenPtr yellowboytween, reindeertween, blueboytween, pinkgirltween, greenboytween;
  TweenPtr traintween, traintween1;  // scene 7: arrival, departure
  int chcktrain = 1;                 // 1 arriving, 2 standing, 3 leaving
  // Guards no set-up resets (the scene file's song flags): only the end of the guarded
  // playback clears them.
  bool& checkbird2;       // scene 4: the bird's song plays
  bool& checktrainsound;  // scene 7: a guarded train playback sounds

 private:
  HookRegistry hooks();
  void startSong(Scene& scene);
  void startParade(Scene& scene, const std::vector<double>& seconds, double followAt);
  void startArrival(Scene& scene, double seconds);
  void sc7trainstop(Scene& scene);
  void setWheels(Scene& scene, bool turning);
  void songEnd();
  void button_click();
  void stopEverySound();

  PlatformContext& ctx_;
  DisplayMetrics metrics_;
  std::optional<EndPicture> endPicture_;
  double trainSeconds_ = 0;
};

}  // namespace hh
