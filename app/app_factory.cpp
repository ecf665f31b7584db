#include "app/app_factory.h"

#include <memory>
#include <optional>
#include <vector>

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

// The song files, read once for the songs' lyric cues and for the check of them, and the scene
// files of the song table, with the faults of the scene files in the order they were met.
struct SongFiles {
  std::string assetsDir;
  CueTableSet cues;
  std::vector<std::string> cueErrors;
  SongTable songs;
  std::vector<std::string> sceneFaults;
};

SongFiles readSongFiles(const std::string& assetsDir) {
  SongFiles files;
  files.assetsDir = assetsDir;
  loadCueTables(assetsDir + "/songs", files.cues, files.cueErrors);
  files.songs = appSongs(assetsDir, files.cues, [&files](const std::string& message) {
    files.sceneFaults.push_back(message);
  });
  return files;
}

AppFactory factoryFrom(const Settings& settings, std::shared_ptr<std::optional<SongFiles>> read) {
  return [settings, read](PlatformContext& ctx) -> std::shared_ptr<void> {
    SongFiles files = read && *read && (*read)->assetsDir == ctx.assetsDir
                          ? std::move(**read)
                          : readSongFiles(ctx.assetsDir);
    if (read) read->reset();
    for (const std::string& message : files.sceneFaults)
      ctx.services.fault(FaultKind::asset, message);
    checkSongFiles(ctx, files.songs, files.cues, files.cueErrors);
    auto shell = std::make_shared<DocumentClassAndroid>(ctx, shellSettings(settings),
                                                        std::move(files.songs));
    shell->start();
    return shell;  // the backend keeps the shell alive for the whole run
  };
}

}  // namespace

AppFactory makeApp(const Settings& settings) {
  return factoryFrom(settings, nullptr);
}

PreloadedApp makePreloadedApp(const Settings& settings, const std::string& assetsDir) {
  auto read = std::make_shared<std::optional<SongFiles>>();
  return {factoryFrom(settings, read), [read, assetsDir] { *read = readSongFiles(assetsDir); }};
}

}  // namespace hh
