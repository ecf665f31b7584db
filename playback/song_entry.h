// What the song host uses of a song and of its player, and nothing more: a contract as a
// struct of functions, which each song's player row fills (songs/<song>/*_row.cpp) and the
// shell's song host calls. A song registers its row once, in its folder's CMakeLists.txt
// (hh_song); the app builds its song table from those registrations.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/context.h"
#include "platform/display/clip.h"
#include "playback/cue_files.h"
#include "playback/scene_file/scene_data.h"

namespace hh {

// The player behind it lives as long as `player` is held (one song start to the return to the
// menu).
struct SongPlayer {
  std::shared_ptr<void> player;
  // Starts the song at once on the scene movie's root clip, with the song key and the
  // karaoke flag ("off"/"on"), and puts the home button on the display above the movie.
  std::function<void(const ClipPtr& clip, const std::string& key, const std::string& karaoke)> load;
  // The same two objects for the whole song, replays included; they exist once load returns.
  std::function<DisplayPtr()> homeButton;  // opens the exit dialog; hidden on the end screen
  std::function<DisplayPtr()> menuButton;  // on the end screen: back to the selection screen
  // After the menu button, with all sounds stopped: the overlay away, the rest of the song ended.
  std::function<void()> removeOnMenu;
  // After the dialog's yes button, mid-song, with all sounds stopped: the lyric line, the
  // home button and every other overlay away, the player's own timers and watchers stopped.
  std::function<void()> cleanUpAfterYes;
  // Is the lyric line's base copy on the display? (It puts itself on top with each new line.)
  std::function<bool()> lyricLineShown;
  // True exactly while the end screen shows.
  std::function<bool()> songFinished;
};

struct SongEntry {
  std::string movie;          // the scene movie loaded at each start
  std::string analyticsName;  // logged (with the analytics prefix) once the movie has loaded
  // A new player for every song start; it takes its display metrics when created. An empty
  // SongPlayer: the player could not be made (create has reported why), and the host goes back
  // to the selection screen.
  std::function<SongPlayer(PlatformContext& ctx)> create;
};

// What a song's player is made from: its scene file and the lyric cues of every song file.
struct SongData {
  SceneFile scenes;
  CueTableSet cues;
};

}  // namespace hh
