/*
 * Builds a Jingle Bells player and wraps it in the calls through which the shell drives it.
 */
#include "songs/jingle_bells/jingle_bells_row.h"

#include "songs/jingle_bells/jingle_bells.h"

namespace hh {

SongPlayer jingleBellsPlayer(PlatformContext& ctx, const SongData& data) {
  auto player = std::make_shared<JingleBellsClass>(ctx, data.cues, data.scenes);
  // The calls below capture this bare pointer, so they are valid only while s.player keeps the
  // player alive.
  JingleBellsClass* p = player.get();
  SongPlayer s;
  s.player = player;
  s.load = [p](const ClipPtr& clip, const std::string& key, const std::string& karaoke) {
    p->loadJingle(clip, key, karaoke);
  };
  s.homeButton = [p] { return p->homeBtn; };
  s.menuButton = [p] { return p->jingleHomeBtn; };
  s.removeOnMenu = [p] { p->removeOnMenu(); };
  s.cleanUpAfterYes = [p] { p->removeAllButton(); };
  s.lyricLineShown = [p] { return p->jingleLyricsAS->lineShown(); };
  // False until load has run, as there is no clip before it.
  s.songFinished = [p] { return p->endScreenShown(); };
  return s;
}

}  // namespace hh
