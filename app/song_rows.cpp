#include "app/song_rows.h"

#include <cstdio>
#include <memory>

#include "app/song_registry.h"
#include "playback/cue_files.h"
#include "playback/scene_file/scene_file.h"

namespace hh {

void complainOnStderr(const std::string& what) {
  std::fprintf(stderr, "hollyhop: %s\n", what.c_str());
}

SongTable appSongs(const std::string& assetsDir, const SongFault& complain) {
  // The lyric cues travel beside the packs; a song whose file is missing shows no lines (the
  // check at start, app/song_files_check.h, tells the grown-up).
  CueTableSet cues;
  std::vector<std::string> cueErrors;
  loadCueTables(assetsDir + "/songs", cues, cueErrors);
  return appSongs(assetsDir, cues, complain);
}

SongTable appSongs(const std::string& assetsDir, const CueTableSet& cues,
                   const SongFault& complain) {
  SongTable songs;
  for (const SongRegistration& song : registeredSongs()) {
    auto data = std::make_shared<SongData>();
    try {
      data->scenes = readSceneFile(assetsDir + "/scenes/" + song.scenes);
    } catch (const SceneFileError& e) {
      complain(e.what());  // the scene files ship with the app: a broken install
      continue;
    }
    data->cues = cues;
    SongEntry entry;
    entry.movie = data->scenes.movie;
    entry.analyticsName = song.analyticsName;
    entry.create = [make = song.player, data](PlatformContext& ctx) -> SongPlayer {
      try {
        return make(ctx, *data);
      } catch (const SceneFileError& e) {
        ctx.services.fault(FaultKind::asset, e.what());
        return {};
      }
    };
    songs[data->scenes.song] = std::move(entry);
  }
  return songs;
}

}  // namespace hh
