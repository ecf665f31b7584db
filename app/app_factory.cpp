#include "app/app_factory.h"

#include "app/song_files_check.h"
#include "app/song_rows.h"
#include "shell/document_class.h"
#include "shell/song_table.h"

namespace hh {
namespace {

ShellSettings shellSettings(const Settings& settings) {
  ShellSettings s;
  s.analyticsKey = settings.analytics_key;
  s.socialPage = settings.social_page;
  s.supportEmail = settings.support_email;
  return s;
}

}  // namespace

AppFactory makeApp(const Settings& settings) {
  return [settings](PlatformContext& ctx) -> std::shared_ptr<void> {
    // The song files, read once for the songs' lyric cues and for the check of them.
    CueTableSet cues;
    std::vector<std::string> cueErrors;
    loadCueTables(ctx.assetsDir + "/songs", cues, cueErrors);
    SongTable songs = appSongs(ctx.assetsDir, cues, [&ctx](const std::string& message) {
      ctx.services.fault(FaultKind::asset, message);
    });
    checkSongFiles(ctx, songs, cues, cueErrors);
    auto shell =
        std::make_shared<DocumentClassAndroid>(ctx, shellSettings(settings), std::move(songs));
    shell->start();
    return shell;  // the backend keeps the shell alive for the whole run
  };
}

}  // namespace hh
