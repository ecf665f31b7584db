/*
 * Wraps a new player in the set of callbacks the shell drives a song through. The callbacks hold a
 * raw pointer and add no owner, so they must not run once the player is destroyed.
 */
#include "songs/merry_christmas/merry_christmas_row.h"

#include "songs/merry_christmas/merry_christmas.h"

namespace hh {

SongPlayer merryChristmasPlayer(PlatformContext& ctx, const SongData& data) {
  auto player = std::make_shared<Merry_Christmas>(ctx, data.cues, data.scenes);
  Merry_Christmas* p = player.get();
  SongPlayer s;
  s.player = player;
  s.load = [p](const ClipPtr& clip, const std::string& key, const std::string& karaoke) {
    p->loadmerrych(clip, key, karaoke);
  };
  s.homeButton = [p] { return p->merrychhomebtn; };
  // Looked up by name at each call; null when there is no button clip.
  s.menuButton = [p] { return p->replaybt ? p->replaybt->find("btnhome") : nullptr; };
  s.removeOnMenu = [p] { p->removeOnMenu(); };
  s.cleanUpAfterYes = [p] { p->remove(); };
  s.lyricLineShown = [p] { return p->lyrics_ins_merrych->lineShown(); };
  s.songFinished = [p] { return p->endScreenShown(); };
  return s;
}

}  // namespace hh
