#include "shell/song_host.h"

namespace hh {

SongHost::SongHost(PlatformContext& ctx, const DisplayMetrics& m, SongTable songs,
                   std::function<void()> leave, std::function<void(const std::string&)> logEvent)
    : ctx_(ctx),
      metrics_(m),
      songs_(std::move(songs)),
      leave_(std::move(leave)),
      logEvent_(std::move(logEvent)) {}

SongHost::~SongHost() {
  if (dialogWatcher_) ctx_.loop.removeFrameListener(dialogWatcher_);
  // The loader unloads the movie as it goes; the player goes after it.
  myloader.reset();
}

void SongHost::start(const std::string& key, const std::string& karaokeFlag) {
  auto row = songs_.find(key);
  if (row == songs_.end() || !ctx_.symbols) return;
  curr_rhyme = key;
  karaoke = karaokeFlag;
  ctx_.mixer.stopAll();  // the background music ends here
  song_ = std::make_shared<char>();
  myloader = std::make_unique<MovieLoader>(ctx_.loop, *ctx_.symbols, ctx_.assetsDir);
  player = row->second.create ? row->second.create(ctx_) : SongPlayer{};
  // Nothing is shown while the movie loads. The completion of an abandoned song is dropped.
  std::weak_ptr<char> song = song_;
  myloader->load(row->second.movie, [this, song](bool ok, const std::string& error) {
    if (!song.lock()) return;
    if (ok) {
      myloadercompleteHandler();
    } else {
      loadFailed(error);
    }
  });
}

void SongHost::myloadercompleteHandler() {
  // A player that could not be made (its data is broken, and its row has reported the fault)
  // goes back to the selection as a movie that failed does.
  if (!player.load) {
    endSong();
    leave_();
    return;
  }
  // On top of everything, unscaled, at the display's top-left corner.
  movieRoot = myloader->root();
  movieRoot->x = movieRoot->y = 0;
  movieRoot->scaleX = movieRoot->scaleY = 1;
  ctx_.root->addChild(movieRoot);
  logEvent_(songs_.at(curr_rhyme).analyticsName);
  player.load(movieRoot, curr_rhyme, karaoke);
  // Once per song start: the player keeps the same two buttons across replays.
  if (player.homeButton) onTap(player.homeButton(), &SongHost::dialogBox);
  if (player.menuButton) onTap(player.menuButton(), &SongHost::gotoHome);
}

void SongHost::loadFailed(const std::string& error) {
  // The movies ship with the app, so this is an asset fault: the grown-up hears of it, and
  // rather than leave the child on an empty song screen, the app goes back to the selection.
  ctx_.services.fault(FaultKind::asset, error);
  endSong();
  leave_();
}

void SongHost::gotoHome() {
  ctx_.mixer.stopAll();
  // The dialog cannot be open on the end screen (finishing closes it); should one be, it goes.
  unshowDialog();
  if (player.removeOnMenu) player.removeOnMenu();
  endSong();
  leave_();
}

void SongHost::endSong() {
  if (myloader) myloader->unload();  // stops everything in the movie and takes it away
  myloader.reset();
  movieRoot.reset();
  player = SongPlayer{};
  song_.reset();
}

void SongHost::onTap(const DisplayPtr& obj, void (SongHost::*handler)()) {
  if (!obj) return;
  obj->addTapListener(song_, [this, handler](TapEvent&) { (this->*handler)(); });
}

}  // namespace hh
