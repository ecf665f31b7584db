// The shell's side of a running song: loads the scene movie, creates the player and hands the
// movie over, offers the exit dialog while the song plays, and takes control back through the
// dialog's yes button or the end screen's menu button. A new loader and a new player serve
// each song start; nothing of a song is left once it has handed control back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/movie_loader.h"
#include "platform/backend/context.h"
#include "playback/display_metrics.h"
#include "shell/song_table.h"

namespace hh {

class SongHost {
 public:
  // `leave` enters the selection screen; `logEvent` logs an analytics event by its name.
  SongHost(PlatformContext& ctx, const DisplayMetrics& m, SongTable songs,
           std::function<void()> leave, std::function<void(const std::string&)> logEvent);
  ~SongHost();
  SongHost(const SongHost&) = delete;
  SongHost& operator=(const SongHost&) = delete;

  bool hosts(const std::string& key) const { return songs_.contains(key); }
  // Song start: stops all sounds, creates the loader and the player, starts loading. A key
  // without a row does nothing.
  void start(const std::string& key, const std::string& karaoke);

  bool running() const { return myloader != nullptr; }
  bool dialogShown() const { return dialogPopup != nullptr; }

 private:
  void myloadercompleteHandler();
  void loadFailed(const std::string& error);
  void dialogBox();
  void frontdialogbox();
  void unshowDialog();
  void cancelled();
  void ExitToHome();
  void gotoHome();
  // Forgets the loader, the movie and the player; the handlers of this song stop running.
  void endSong();
  void onTap(const DisplayPtr& obj, void (SongHost::*handler)());

  PlatformContext& ctx_;
  const DisplayMetrics metrics_;
  const SongTable songs_;
  std::function<void()> leave_;
  std::function<void(const std::string&)> logEvent_;

  std::string curr_rhyme, karaoke;
  std::unique_ptr<MovieLoader> myloader;
  ClipPtr movieRoot;
  SongPlayer player;
  std::shared_ptr<Clip> dialogPopup;
  Handle dialogWatcher_ = 0;
  // Owner of this song's tap handlers and watcher: replaced at every start, dropped at the end.
  std::shared_ptr<char> song_;
};

}  // namespace hh
