// The Jingle Bells player ("thumb3"): eight night scenes on the frames of the scene movie
// `jingleBells`, each torn down at its hand-over position of the lyric line (every effect sound
// stopped, the scene clip taken out of the movie and released, the movie one frame on), then
// the end picture under an end screen with a replay and a menu button.
//
// The shell makes a new player at every start of the song, loads the scene movie, puts it on
// the display and hands it over with loadJingle; from then on the player owns the movie, the
// in-song home button, the lyric line, the effect sounds and the end screen until the shell
// calls removeAllButton (exit confirmed mid-song) or removeOnMenu (menu button on the end
// screen).
//
// The scenes and hotspots are the song's scene file (assets/scenes/jingle_bells.json), run by
// the common scene machinery. The code here is only what the file names by name: the sleigh
// ride of scene 1 (jingle_hill.cpp), the two sleighs of scene 3 (jingle_road.cpp), the skater,
// the sleigh and the teddies of scene 4 (jingle_pond.cpp) and the fox's ladder of scene 8
// (jingle_fox.cpp); the toggles, the swaps of the tap areas, the held clips and the lyric
// colours are rows of the file.
#pragma once

#include <memory>
#include <optional>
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

class JingleBellsClass {
 public:
  // Takes the display metrics, creates the lyric line on the display root, every effect sound
  // pair, the home button and the end screen. Shows nothing yet. Throws SceneFileError when
  // the scene file names a behaviour the player lacks.
  JingleBellsClass(PlatformContext& ctx, ChristmasLyricsClass::CueTables cues,
                   const SceneFile& scenes);
  ~JingleBellsClass();
  JingleBellsClass(const JingleBellsClass&) = delete;
  JingleBellsClass& operator=(const JingleBellsClass&) = delete;

  // Starts the song on the scene movie already on the display: the recording and the lyric
  // line, scene 1, the home button.
  void loadJingle(const ClipPtr& clip, const std::string& key, const std::string& karaoke);
  // The replay button: the end screen leaves, the song starts again from its first note on
  // fresh scene clips.
  void replayPoem();
  // From the end screen, after the shell stopped every sound: the end screen and the home
  // button leave the display.
  void removeOnMenu();
  // Mid-song, after the exit dialog's yes and the shell's stop of every sound: the scene's
  // tweens, movers, watcher and taps end, the lyric line and its tick go, the home button too.
  void removeAllButton();

  bool endScreenShown() const;  // the scene movie stands on its last frame

  SoundBank sounds;
  SceneRunner runner;
  HomeButton home;
  EndScreen end;

  std::unique_ptr<ChristmasLyricsClass> jingleLyricsAS;
  ClipPtr jingleClip;
  std::string RN, Karaoke;

  // Public for the shell: it opens its exit dialog on `homeBtn` and goes back to the
  // selection screen on `jingleHomeBtn`.
  DisplayPtr homeBtn, jingleCover, jingleHomeBtn, jingleReplay;

  // The tweens of scenes 3 and 4, owned by the showing of their scene.
  TweenPtr jingleSc3Tween1, jingleSc3Tween2;      // the falling and the running sleigh
  TweenPtr myTween1, myTween2;                    // the skater, the sleigh on the bank
  TweenPtr jingleSc4beziers1, jingleSc4beziers2;  // the teddies' loops

  // The scenes' flags as the scene file names them (each set-up resets its own).
  bool& chkHorse;
  bool &jinglehouse1Chk, &jinglehouse2Chk;
  bool &jingleSc3House1Chk, &jingleSc3House2Chk;
  bool &jingleSc4ChkHome1, &jingleSc4ChkHome2, &jingleSc4ChkHome3;
  bool &jingleSc6Home1Chk, &jingleSc6Home2Chk;
  bool &jingleSc7Home1Chk, &jingleSc7Home2Chk, &jingleSc7Home3Chk;
  bool &jingleSc8HomeChk, &jingleSc8FoxChk;

 private:
  HookRegistry hooks();
  void addHillHooks(HookRegistry& h);
  void addRoadHooks(HookRegistry& h);
  void addPondHooks(HookRegistry& h);
  void addFoxHooks(HookRegistry& h);
  void startSleighs(Scene& scene, double seconds, const std::string& group);
  void startToAndFro(Scene& scene, double seconds, const std::string& group);
  void startTeddyLoop(Scene& scene, TweenPtr& field, const std::string& teddy,
                      const std::string& path, double seconds);
  void climbLadder(Scene& scene, Hotspot& fox, const std::string& flag);
  void jingleEndPoem();
  void startRun();

  PlatformContext& ctx_;
  DisplayMetrics metrics_;
  std::optional<EndPicture> endPicture_;
  // The fox's reverse runner (`jingleSc8_foxReverse`) of the showing that attached it.
  std::weak_ptr<Scene> foxScene_;
  Handle foxReverse_ = 0;
};

}  // namespace hh
