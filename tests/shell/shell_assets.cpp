#include "tests/shell/shell_assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/assets/library.h"
#include "platform/assets/pack_io.h"
#include "tests/platform/audio/ogg_encode.h"
#include "tests/shell/help_gate_fixture.h"
#include "tests/support/pack_symbols.h"

namespace hh::test {
namespace {

// The symbol refers to its data by blob name, so the same string must be the key in p.blobs:
// song_sung is stored under song_sung.ogg. The tone is generated and encoded with the same rate
// and channel count, which keeps its length at the given seconds.
void addSound(PackData& p, const std::string& name, double seconds, double hz) {
  SymbolDef s;
  s.kind = SymbolDef::Kind::sound;
  s.name = name;
  s.blob = name + ".ogg";
  s.stream = true;  // recordings: kept encoded
  p.symbols.push_back(s);
  p.blobs[s.blob] = encodeOgg(sine(24000, 1, seconds, hz, 0.2f), 1, 24000);
}

void writePack(const std::filesystem::path& file, const PackData& pack) {
  std::vector<std::uint8_t> bytes = encodePack(pack);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // One check after the write also catches a failed open, because a stream that could not be
  // opened stays in its failed state.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The folder, and its removal at the end of the process.
struct AssetsFolder {
  AssetsFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "hh_shell_XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder for test assets");
    dir = tmpl;
    writePack(std::filesystem::path(dir) / libraryFileName, shellLibraryPack());
    for (const char* movie : {"MerryChristmas", "12DOCscenes", "jingleBells"}) {
      writePack(std::filesystem::path(dir) / (std::string(movie) + movieFileSuffix),
                testSongMoviePack(movie));
    }
    // The app checks at start that each song it plays has its song file beside the packs: a
    // stand-in for each song of the selection screen.
    std::filesystem::create_directories(std::filesystem::path(dir) / "songs");
    // For thumb1 this writes songs/stand_in_thumb1.json, whose single cue shows "la" from 1.0 to
    // 1.4. The keys match the thumb names placed in allMainThumbs.
    for (const char* key : {"thumb1", "thumb2", "thumb3"}) {
      std::ofstream(std::filesystem::path(dir) / "songs" /
                    (std::string("stand_in_") + key + ".json"))
          << R"({"key": ")" << key
          << R"(", "cues": [{"bucket": 2, "text": "la", "start": 1.0, "end": 1.4}]})";
    }
    // It reads the scenes and hotspots of each song it plays from the song's scene file.
    std::filesystem::copy(HH_SCENES_SOURCE_DIR, std::filesystem::path(dir) / "scenes");
  }
  ~AssetsFolder() {
    // With an error code, remove_all reports a failure without throwing it; an exception leaving a
    // destructor would end the process.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

}  // namespace

PackData shellLibraryPack() {
  PackData p;
  auto& s = p.symbols;
  s.push_back(rect("shellStandInSplashArt", 1600, 1000, 0x224488ff));
  s.push_back(clip("displayBg", 200, {{"splashArt", "shellStandInSplashArt", 0, 0, 1, 200}}));
  s.push_back(rect("homeBg", 1600, 1000, 0x99ccffff));
  s.push_back(rect("selScrBg", 1600, 1000, 0x88bbeeff));
  s.push_back(rect("homeLogo", 810, 300, 0xffcc00ff));
  s.push_back(rect("homeChar", 540, 600, 0xcc6633ff));
  s.push_back(rect("homePlayBtn", 300, 200, 0x33aa33ff));
  s.push_back(rect("homeTree", 600, 600, 0x116611ff));
  s.push_back(rect("btnHelp", 100, 100, 0x3366ccff));
  s.push_back(rect("btnBack", 120, 100, 0xcc3333ff));

  s.push_back(rect("shellStandInKaraokeOff", 200, 200, 0x884444ff));
  s.push_back(rect("shellStandInKaraokeOn", 200, 200, 0x44cc44ff));
  // Each look covers three frames and the clip rests on the first of them, 1 or 4, so a test can
  // tell the looks apart by frame number as well as by child name.
  s.push_back(clip("btnKaraoke", 6,
                   {{"offLook", "shellStandInKaraokeOff", 0, 0, 1, 3},
                    {"onLook", "shellStandInKaraokeOn", 0, 0, 4, 6}},
                   {1, 4}));

  s.push_back(rect("shellStandInThumb", 400, 500, 0xeeeeeeff));
  // The thumbs share one picture and differ only in name and x offset: 0, 400 and 800, each 400
  // wide, fill the 1200 pixels without a gap.
  s.push_back(clip("allMainThumbs", 1,
                   {{"thumb1", "shellStandInThumb", 0, 0},
                    {"thumb2", "shellStandInThumb", 400, 0},
                    {"thumb3", "shellStandInThumb", 800, 0}}));

  s.push_back(rect("shellStandInDialogCover", 1600, 1000, 0x00000080));
  s.push_back(rect("shellStandInDialogPanel", 800, 500, 0xffffffff));
  s.push_back(rect("shellStandInDialogButton", 200, 100, 0x3399ffff));
  // Offsets count from the dialog's centre, so the 1600×1000 cover starts at (-800, -500). The no
  // button spans x 100..300 and y 50..150, well inside the panel's -400..400 and -250..250; a tap
  // has to miss the panel to land on the cover.
  s.push_back(clip("dialogbox", 1,
                   {{"mc_cover", "shellStandInDialogCover", -800, -500},
                    {"panel", "shellStandInDialogPanel", -400, -250},
                    {"btndialogyes", "shellStandInDialogButton", -300, 50},
                    {"btndialogno", "shellStandInDialogButton", 100, 50}}));

  // The tracks get tones of 330, 440 and 550 Hz, and names and lengths are paired by index across
  // the two arrays.
  for (int i = 0; i < 3; ++i) addSound(p, kTrackNames[i], kTrackSeconds[i], 330 + 110 * i);

  s.push_back(rect("songHomeBtn", 100, 100, 0xff8800ff));
  s.push_back(rect("songMenuBtn", 200, 120, 0x0088ffff));
  s.push_back(rect("songReplayBtn", 200, 120, 0x00cc88ff));
  s.push_back(rect("shellStandInLyric", 1000, 100, 0x000000c0));
  s.push_back(clip("songLyricLine", 1, {{"line", "shellStandInLyric"}}));
  s.push_back(rect("shellStandInScene", 1280, 800, 0xddeeddff));
  // Both recordings have the same length, so a song lasts equally long with karaoke on or off.
  addSound(p, "song_sung", kRecordingSeconds, 262);
  addSound(p, "song_instrumental", kRecordingSeconds, 294);

  addHelpAndGateStandIns(p);
  return p;
}

PackData testSongMoviePack(const std::string& movie) {
  PackData p;
  p.movie = movie;
  p.rootSymbol = movie + "_root";
  p.symbols.push_back(clip(movie + "_scene", 12, {{"art", "shellStandInScene", 0, 0, 1, 12}}));
  // Each root frame shows exactly one child: scene1 on 1, scene2 on 2, endscreen on 3. Both scenes
  // reuse the same 12-frame clip, so they are told apart by the root's frame or the child's name,
  // not by their picture.
  p.symbols.push_back(clip(p.rootSymbol, 3,
                           {{"scene1", movie + "_scene", 0, 0, 1, 1},
                            {"scene2", movie + "_scene", 0, 0, 2, 2},
                            {"endscreen", "shellStandInScene", 0, 0, 3, 3}},
                           {1, 2, 3}));
  return p;
}

const std::string& shellAssetsDir() {
  // The folder is created on the first call and shared by later ones, so tests must not alter its
  // contents. The returned reference stays valid until static objects are destroyed at normal
  // process exit.
  static AssetsFolder folder;
  return folder.dir;
}

}  // namespace hh::test
