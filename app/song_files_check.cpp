#include "app/song_files_check.h"

#include "playback/cue_files.h"

namespace hh {

void checkSongFiles(PlatformContext& ctx, const SongTable& songs) {
  if (ctx.assetsDir.empty()) return;  // a run without packs
  const std::string dir = ctx.assetsDir + "/songs";
  CueTableSet cues;
  std::vector<std::string> errors;
  loadCueTables(dir, cues, errors);
  for (const std::string& e : errors) ctx.services.fault(FaultKind::asset, e);
  if (!errors.empty()) return;  // a file that could not be read may be the missing song's
  for (const auto& [key, entry] : songs)
    if (!cues.contains(key))
      ctx.services.fault(FaultKind::asset, dir + ": no song file with the key " + key);
}

}  // namespace hh
