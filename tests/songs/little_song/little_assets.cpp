/*
 * Lays out a temporary folder with the pack, scene file and cue file of one small song, then reads
 * scenes and cues back through the loaders. The constructor writes what songs() reads, and app()
 * wraps that table in a shell. The folder goes with the object, while a table already read keeps
 * its parsed data.
 */
#include "tests/songs/little_song/little_assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/assets/library.h"
#include "playback/scene_file/scene_file.h"
#include "shell/document_class.h"
#include "tests/songs/little_song/little_movie.h"
#include "tests/songs/little_song/little_song.h"
#include "tests/support/song_rig.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

// With HH_SOURCE_DIR unset the current directory serves as the root. A file that cannot be opened
// comes back as empty text, not as an error.
std::string sourceFile(const std::string& name) {
  const char* dir = std::getenv("HH_SOURCE_DIR");
  std::ifstream in(std::string(dir ? dir : ".") + "/tests/songs/little_song/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

std::string littleSceneText() {
  return sourceFile("little_song.json");
}

LittleAssets::LittleAssets(const std::string& playerScenes, const std::string& movieScenes) {
  std::string tmpl = (fs::temp_directory_path() / "hh_little_song_XXXXXX").string();
  // mkdtemp overwrites the X's in tmpl itself, so the folder's real name is in tmpl only after
  // this call.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder for the song");
  dir = tmpl;
  fs::create_symlink(fs::path(packDir()) / libraryFileName, dir / libraryFileName);
  write(dir / "scenes" / "little_song.json", playerScenes);
  write(dir / "songs" / "little_song.json", sourceFile("little_cues.json"));
  const SceneFile drawn =
      parseSceneFile(movieScenes.empty() ? playerScenes : movieScenes, "little_song.json");
  const std::vector<std::uint8_t> pack = littleMoviePack(drawn);
  std::ofstream(dir / (drawn.movie + movieFileSuffix), std::ios::binary)
      .write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
}

LittleAssets::~LittleAssets() {
  std::error_code ec;
  // Takes away the library's link but not the file it points to; the error code keeps a failed
  // removal from throwing out of the destructor.
  fs::remove_all(dir, ec);
}

SongTable LittleAssets::songs() const {
  auto data = std::make_shared<SongData>();
  data->scenes = readSceneFile((dir / "scenes" / "little_song.json").string());
  std::string error;
  if (!loadCueTables((dir / "songs").string(), data->cues, error)) throw std::runtime_error(error);
  SongTable table;
  SongEntry& entry = table[data->scenes.song];
  entry.movie = data->scenes.movie;
  entry.analyticsName = "Little Song Started";
  // The closure shares ownership of data, so the parsed scenes and cues live as long as any copy
  // of the table.
  entry.create = [data](PlatformContext& ctx) { return littleSongPlayer(ctx, *data); };
  return table;
}

AppFactory LittleAssets::app() const {
  SongTable table = songs();
  return [table](PlatformContext& ctx) -> std::shared_ptr<void> {
    auto shell =
        std::make_shared<DocumentClassAndroid>(ctx, ShellSettings{"ABCDEFGHIJ0123456789"}, table);
    shell->start();
    return shell;
  };
}

}  // namespace hh::test
