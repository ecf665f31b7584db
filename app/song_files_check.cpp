#include "app/song_files_check.h"

namespace hh {

void checkSongFiles(PlatformContext& ctx, const SongTable& songs, const CueTableSet& cues,
                    const std::vector<std::string>& errors) {
  if (ctx.assetsDir.empty()) return;  // a run without packs
  const std::string dir = ctx.assetsDir + "/songs";
  for (const std::string& e : errors) ctx.services.fault(FaultKind::asset, e);
  if (!errors.empty()) return;  // a file that could not be read may be the missing song's
  for (const auto& [key, entry] : songs)
    if (!cues.contains(key))
      ctx.services.fault(FaultKind::asset, dir + ": no song file with the key " + key);
}

}  // namespace hh
