/*
 * Hands the song host a set of callbacks that all act on one newly made player, so the host needs
 * no knowledge of its class.
 */
#include "songs/twelve_days/twelve_days_row.h"

#include "songs/twelve_days/twelve_days.h"

namespace hh {

SongPlayer twelveDaysPlayer(PlatformContext& ctx, const SongData& data) {
  auto player = std::make_shared<TwelveDaysOfChristmas>(ctx, data);
  // The callbacks hold this raw pointer, so they may be called only while s.player or another
  // owner keeps the player alive.
  TwelveDaysOfChristmas* p = player.get();
  SongPlayer s;
  s.player = player;
  s.load = [p](const ClipPtr& clip, const std::string&, const std::string& karaoke) {
    p->load12DOC(clip, karaoke);
  };
  s.homeButton = [p] { return p->home.button; };
  s.menuButton = [p] { return p->end.menuButton(); };
  s.removeOnMenu = [p] { p->removeOnMenu(); };
  s.cleanUpAfterYes = [p] { p->removeBtn(); };
  s.lyricLineShown = [p] { return p->line.lineShown(); };
  s.songFinished = [p] { return p->end.shown(); };
  return s;
}

}  // namespace hh
