// The app shell: starts the app, owns the display root and moves the child through the six
// screens (splash, home, song selection, song, help, parental gate), with the background
// music of the menu screens, the karaoke switch, the reaction to losing focus and the
// analytics events. Each screen is built when entered and taken down when left.
//
// Create it on the platform context with make_shared and call start(); it lives as long as
// the app.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/context.h"
#include "shell/background_music.h"
#include "playback/display_metrics.h"
#include "shell/screen.h"
#include "shell/screen_elements.h"
#include "shell/shell_settings.h"
#include "shell/song_host.h"
#include "shell/song_table.h"

namespace hh {

class HelpScreen;
class ParentalGate;

class DocumentClassAndroid : public std::enable_shared_from_this<DocumentClassAndroid> {
 public:
  DocumentClassAndroid(PlatformContext& ctx, ShellSettings settings, SongTable songs);
  ~DocumentClassAndroid();
  DocumentClassAndroid(const DocumentClassAndroid&) = delete;
  DocumentClassAndroid& operator=(const DocumentClassAndroid&) = delete;

  // Start-up, in order: display metrics, keep awake, ambient audio, the focus-loss handler
  // (ARM only), the analytics session and its start-up event, then the splash.
  void start();

  // Shell state; the shell alone changes it.
  DisplayMetrics metrics;  // _width and _height, computed once at start-up
  Screen screen = Screen::none;
  std::string curr_rhyme;       // song key of the chosen song (the tapped thumbnail's name)
  std::string karaoke = "off";  // "off" or "on"; reset on every entry to the selection screen
  bool chkBgmusic = false;      // a song was started: the selection screen starts one track
  std::string appVersion;

 private:
  // Screens.
  void setDisplayPage();
  void checkDisplayAnim();
  void setHomePage();
  void setSelectionPage();
  void enterGate();
  void enterHelp();
  // Transitions: each takes the current screen down, then builds the next.
  void gotoSelScreen();
  void backToHome();
  void gotoRhymes(const std::string& thumb);
  void gotoHelpView();
  void backToSelection();
  void leaveScreen();
  void entered(Screen s);

  void ftnKaraoke();
  void handleDeactivate();
  void startSession();
  void logEvent(const std::string& name);

  // A tap on the object runs the handler while the shell lives.
  void onTap(const DisplayPtr& obj, void (DocumentClassAndroid::*handler)());
  // Drops an object whose own code may be running (a screen calling back from its tap
  // handler) once the current event is over.
  void releaseLater(std::shared_ptr<void> obj);

  PlatformContext& ctx_;
  const ShellSettings settings_;
  BackgroundMusic music_;
  SongTable songs_;                 // handed to the host at start-up
  std::unique_ptr<SongHost> host_;  // made at start-up, with the metrics
  ScreenElements elements_;         // the splash, home or selection screen's objects
  std::shared_ptr<Clip> displayBg;  // the splash animation
  Handle splashWatcher_ = 0;
  std::shared_ptr<Clip> btnKaraoke;
  std::shared_ptr<HelpScreen> help_;
  std::shared_ptr<ParentalGate> gate_;
  Handle focusHandler_ = 0;
};

}  // namespace hh
