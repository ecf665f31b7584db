#include "app/song_rows.h"

#include "playback/cue_files.h"
#include "playback/scene_file/scene_file.h"
#include "songs/merry_christmas/merry_christmas.h"

namespace hh {
namespace {

// The lyric cues travel beside the packs; a song whose file is missing shows no lines (the
// check at start has told the grown-up).
ChristmasLyricsClass::CueTables cuesFrom(const PlatformContext& ctx) {
  CueTableSet cues;
  std::vector<std::string> errors;
  loadCueTables(ctx.assetsDir + "/songs", cues, errors);
  return cues;
}

SongPlayer merryPlayer(PlatformContext& ctx) {
  std::shared_ptr<Merry_Christmas> player;
  try {
    SceneFile scenes = readSceneFile(ctx.assetsDir + "/scenes/merry_christmas.json");
    player = std::make_shared<Merry_Christmas>(ctx, cuesFrom(ctx), scenes);
  } catch (const SceneFileError& e) {
    // The scene files ship with the app and the build checks them: this is a broken install.
    std::fprintf(stderr, "hollyhop: %s\n", e.what());
    return {};
  }
  Merry_Christmas* p = player.get();
  SongPlayer s;
  s.player = player;
  s.load = [p](const ClipPtr& clip, const std::string& key, const std::string& karaoke) {
    p->loadmerrych(clip, key, karaoke);
  };
  s.homeButton = [p] { return p->merrychhomebtn; };
  s.menuButton = [p] { return p->replaybt ? p->replaybt->find("btnhome") : nullptr; };
  s.removeOnMenu = [p] { p->removeOnMenu(); };
  s.cleanUpAfterYes = [p] { p->remove(); };
  s.lyricLineShown = [p] { return p->lyrics_ins_merrych->lineShown(); };
  s.songFinished = [p] { return p->endScreenShown(); };
  return s;
}

}  // namespace

SongTable appSongs() {
  SongTable songs;
  songs["thumb1"] = {"MerryChristmas", "Merry Christmas Started", merryPlayer};
  return songs;
}

}  // namespace hh
