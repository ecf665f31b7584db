// The We Wish You a Merry Christmas player ("thumb1"): eight scenes on the frames of the scene
// movie `MerryChristmas`, driven by the lyric position of its karaoke line, then an end screen
// with a replay and a menu button on frame 9.
//
// The shell makes a new player at every start of the song, loads the scene movie, puts it on
// the display and hands it over with loadmerrych; from then on the player owns the movie, the
// in-song home button, the lyric line, the effect sounds and the end screen until the shell
// calls remove (exit confirmed mid-song) or removeOnMenu (menu button on the end screen).
//
// The scenes are the tables of merry_scenes_*.cpp run by the common scene machinery; what needs
// the player's own flags and tweens is hung on their hooks here: the parade (scene 2), the
// singing birds (4 and 8), the fire and the lamp (5), the sleigh (6) and the train (7).
#pragma once

#include <memory>
#include <string>

#include "platform/backend/context.h"
#include "platform/display/clip.h"
#include "platform/time/tween.h"
#include "playback/christmas_lyrics_class.h"
#include "playback/display_metrics.h"
#include "playback/scene_runner.h"
#include "playback/sound_bank.h"

namespace hh {

class Merry_Christmas {
 public:
  // Takes the display metrics, keeps the screen awake, creates the lyric line on the display
  // root, every effect sound pair, the home button and the end screen. Shows nothing yet.
  Merry_Christmas(PlatformContext& ctx, ChristmasLyricsClass::CueTables cues);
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

  // Public for the shell: it opens its exit dialog on the home button and returns to the
  // selection screen on the end screen's `btnhome`.
  DisplayPtr merrychhomebtn;
  ClipPtr replaybt;
  DisplayPtr bgcover;

  std::shared_ptr<Container> mch_stg;
  double _wid = 0, _high = 0;
  std::unique_ptr<ChristmasLyricsClass> lyrics_ins_merrych;
  ClipPtr mch_clip;
  std::string mchckbtn, Karaoke_merrych;

  // Scene flags, tweens and the sleigh's turning point.
  bool yellowboy = false, reindeer = false;  // scene 2: the next parade tween has started
  TweenPtr yellowboytween, reindeertween, blueboytween, pinkgirltween, greenboytween;
  bool checkbird2 = false;               // scene 4: the bird's song plays (only its end clears it)
  bool chkfire = true, chklamp = false;  // scene 5
  double merrych_sleigh_sc6X = 0;        // scene 6: x of the end marker
  TweenPtr traintween, traintween1;      // scene 7: arrival, departure
  int chcktrain = 1;                     // 1 arriving, 2 standing, 3 leaving
  bool checktrainsound = false;          // a guarded train playback sounds (only its end clears it)
  bool chckbird1 = false, chckbird2 = false;  // scene 8

  SoundBank sounds;
  SceneRunner runner;

 private:
  // The scenes' set-ups, by the schedule's hand-overs.
  void scene1();
  void scene2();
  void scene3();
  void scene4();
  void scene5();
  void scene6();
  void scene7();
  void scene8();
  void songEnd();
  void button_click();
  void startSceneOne(Scene& scene);

  void hookScenes();
  void startParade(Scene& scene);
  void stopParade(Scene& scene);
  void startSleigh(Scene& scene);
  void move_sleigh_sc6(Scene& scene);
  void stopSleigh(Scene& scene);
  void startArrival(Scene& scene);
  void sc7trainstop(Scene& scene);
  void stopTrain(Scene& scene);
  void setWheels(Scene& scene, bool turning);
  // A song started only while `flag` is clear; the flag is set until that playback ends.
  void singGuarded(const std::string& pair, bool& flag);
  void stopEverySound();
  static void take(DisplayObject& obj);

  PlatformContext& ctx_;
  DisplayMetrics metrics_;
  Handle sleighMover_ = 0;
  ListenerId replayTap_ = 0;
  // Owner of the player's own callbacks (tween ends, sound ends, taps): none outlives it.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace hh
