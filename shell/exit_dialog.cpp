// The exit dialog of a running song. The song is not paused: it goes on under the dialog,
// whose cover catches the taps meant for the scene.
#include "shell/screen_elements.h"
#include "shell/song_host.h"

namespace hh {

void SongHost::dialogBox() {
  if (dialogPopup) return;  // one dialog at a time
  dialogPopup = createClipAsset(ctx_.symbols, "dialogbox");
  ctx_.root->addChild(dialogPopup);
  // Its origin is its centre.
  metrics_.coverFit(*dialogPopup);
  dialogPopup->x = metrics_._width / 2;
  dialogPopup->y = metrics_._height / 2;
  onTap(dialogPopup->find("btndialogyes"), &SongHost::ExitToHome);
  onTap(dialogPopup->find("btndialogno"), &SongHost::cancelled);
  onTap(dialogPopup->find("mc_cover"), &SongHost::cancelled);
  dialogWatcher_ = ctx_.loop.addFrameListener(song_, [this] { frontdialogbox(); });
}

void SongHost::frontdialogbox() {
  if (!dialogPopup) return;
  // The song reached its end screen: the dialog has nothing left to guard.
  if (player.songFinished && player.songFinished()) {
    unshowDialog();
    return;
  }
  // The lyric line puts itself on top whenever it shows a new line; keep the dialog above it.
  // (For Twelve Days the finished test is its replay button being shown, so a finished song
  // never gets here.)
  if (player.lyricLineShown && player.lyricLineShown()) {
    ctx_.root->setChildIndex(dialogPopup.get(), ctx_.root->numChildren() - 1);
  }
}

void SongHost::unshowDialog() {
  if (dialogWatcher_) ctx_.loop.removeFrameListener(dialogWatcher_);
  dialogWatcher_ = 0;
  if (dialogPopup) {
    if (Container* parent = dialogPopup->parent()) parent->removeChild(dialogPopup.get());
  }
  dialogPopup.reset();
}

void SongHost::cancelled() {
  unshowDialog();
}

void SongHost::ExitToHome() {
  ctx_.mixer.stopAll();
  unshowDialog();
  if (player.cleanUpAfterYes) player.cleanUpAfterYes();
  endSong();
  ctx_.services.releaseMemory();  // the movie's memory goes at once
  leave_();
}

}  // namespace hh
