/*
 * Builds the packs, the asset folder and the platform context that the playback tests run on. The
 * constructor of PlaybackRig adds the library pack to the symbol space and points the global trace
 * at the rig; the destructor undoes the trace and deletes the folder. MovieRig then loads the
 * scene movie from that folder, which works because its base has already added the library symbols
 * the scenes are made of. Tests drive time through the loop and read the results back from the
 * recorded trace.
 */
#include "tests/playback/playback_rig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/assets/library.h"
#include "platform/assets/pack_io.h"
#include "platform/display/hit_test.h"
#include "tests/platform/audio/ogg_encode.h"
#include "tests/support/pack_symbols.h"

namespace hh::test {
namespace {

// The blob is only a name here: the bytes must be put in the same pack's blobs under that name,
// and several sounds may share them.
SymbolDef sound(std::string name, std::string blob, bool stream) {
  SymbolDef s;
  s.kind = SymbolDef::Kind::sound;
  s.name = std::move(name);
  s.blob = std::move(blob);
  s.stream = stream;
  return s;
}

// Encoding is the slow part: once per process.
const std::vector<std::uint8_t>& oggOf(double seconds) {
  // Entries are never erased and a std::map does not move its nodes, so the returned reference
  // stays valid while later lengths are added.
  static std::map<double, std::vector<std::uint8_t>> made;
  auto it = made.find(seconds);
  if (it == made.end()) {
    it = made.emplace(seconds, encodeOgg(sine(24000, 1, seconds, 440, 0.05f), 1, 24000)).first;
  }
  return it->second;
}

PackData libraryPack() {
  PackData p;
  auto& s = p.symbols;
  s.push_back(rect("mask_mc", 10, 50, 0xff0000ff));
  // One encoded blob serves all four recordings; tests tell them apart by symbol name.
  p.blobs["recording.ogg"] = oggOf(kRecordingSeconds);
  for (const char* name : {"merry_christmas", "merry_christmas_instrumental", "JingleBellRhyme",
                           "JingleBellsInstrument"}) {
    s.push_back(sound(name, "recording.ogg", true));
  }
  p.blobs["pop.ogg"] = oggOf(0.1);
  p.blobs["chime.ogg"] = oggOf(2.0);
  s.push_back(sound("pop", "pop.ogg", false));
  s.push_back(sound("chime", "chime.ogg", false));

  s.push_back(rect("body", 40, 40, 0x3366ccff));
  s.push_back(clip("hotspot6", kHotspotFrames, {{"art", "body", 0, 0, 1, kHotspotFrames}}));
  s.push_back(clip("arrow4", kArrowFrames, {{"art", "body", 0, 0, 1, kArrowFrames}}));
  // Gives the tests a hotspot one level down, reached by the path group.inner.
  s.push_back(clip("group", 1, {{"inner", "hotspot6"}}));
  s.push_back(rect("picture", 640, 400, 0xddeeddff));
  s.push_back(rect("marker", 4, 4, 0x000000ff));
  return p;
}

// The scenes place picture, hotspot6, arrow4, body, marker and group, which only libraryPack
// defines, so the two packs must keep the same symbol names.
PackData moviePack() {
  PackData p;
  p.movie = "tinyScenes";
  p.rootSymbol = "tinyScenes_root";
  auto& s = p.symbols;
  s.push_back(clip("sceneA_art", 1,
                   {{"picture", "picture"},
                    {"bell", "hotspot6", 50, 50},
                    {"drum", "hotspot6", 150, 50},
                    {"group", "group", 250, 50},
                    {"arrowA", "arrow4", 400, 300},
                    {"dot", "marker", 500, 50}}));
  s.push_back(clip("sceneB_art", 1,
                   {{"picture", "picture"},
                    {"santa", "hotspot6", 50, 50},
                    {"santaCover", "body", 50, 150},
                    {"dog", "hotspot6", 150, 50},
                    {"arrowB", "arrow4", 400, 300}}));
  s.push_back(
      clip("sceneC_art", 1,
           {{"picture", "picture"}, {"bird", "hotspot6", 50, 50}, {"bird2", "hotspot6", 150, 50}}));
  // One layer with three spans of one frame each, so the root shows a single scene at a time and
  // its frame number selects it.
  SymbolDef root = clip("tinyScenes_root", 3, {});
  root.clip.layers.push_back(LayerDef{{SpanDef{1, 1, "sceneA", "sceneA_art", {Keyframe{1}}},
                                       SpanDef{2, 2, "sceneB", "sceneB_art", {Keyframe{2}}},
                                       SpanDef{3, 3, "sceneC", "sceneC_art", {Keyframe{3}}}}});
  s.push_back(root);
  return p;
}

std::string makeAssetsDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "hh_playback_XXXXXX").string();
  // mkdtemp overwrites the X's in the string itself, so tmpl holds the real folder name afterwards
  // and each rig gets a folder of its own.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder for test assets");
  std::vector<std::uint8_t> bytes = encodePack(moviePack());
  // The file name must match the movie name that MovieRig passes to the loader.
  std::ofstream out(std::filesystem::path(tmpl) / (std::string("tinyScenes") + movieFileSuffix),
                    std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return tmpl;
}

}  // namespace

PlaybackRig::PlaybackRig()
    : assetsDir(makeAssetsDir()), ctx{loop,   mixer,  services, input,    analytics,
                                      opener, random, root,     &symbols, assetsDir} {
  loop.setRoot(root);
  // Window and resolution are both 1280 x 800, the same size as the rig's metrics member.
  services.windowWidth = services.resolutionX = 1280;
  services.windowHeight = services.resolutionY = 800;
  std::string error;
  if (!symbols.addPack(libraryPack(), "", error)) ADD_FAILURE() << error;
  // Clock and sink are global and capture this rig, so a second rig alive at the same time would
  // take over the trace.
  trace::setClock([this] { return loop.now(); });
  trace::setSink([this](const trace::Json& e) { trace.push_back(e); });
}

PlaybackRig::~PlaybackRig() {
  // Both must be cleared before the members go, since the lambdas point into this object.
  trace::setSink({});
  trace::setClock({});
  std::error_code ec;
  // The overload with an error code keeps a failed clean-up from throwing out of the destructor.
  std::filesystem::remove_all(assetsDir, ec);
}

void PlaybackRig::tap(const std::string& name) {
  DisplayPtr obj = findVisibleByName(*root, name);
  if (!obj) {
    ADD_FAILURE() << "nothing visible named " << name;
    // ADD_FAILURE does not end the test, so the return is what keeps the null pointer from being
    // used below.
    return;
  }
  input.tap(visibleCentre(*obj, Rect::of(0, 0, metrics._width, metrics._height)), loop.now());
}

std::vector<trace::Json> PlaybackRig::events(const std::string& ev) const {
  std::vector<trace::Json> out;
  for (const auto& e : trace) {
    if (e["ev"] == ev) out.push_back(e);
  }
  return out;
}

MovieRig::MovieRig() {
  bool done = false;
  loader.load("tinyScenes", [&](bool ok, const std::string& error) {
    EXPECT_TRUE(ok) << error;
    done = true;
  });
  // The file is read on the loader's thread; its completion comes on the loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The deadline is in real time because the read happens on another thread. The loop is stepped
  // at its own current time, so waiting does not move the virtual clock on.
  while (!done && std::chrono::steady_clock::now() < deadline) {
    if (!loop.step(loop.now())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  movie = loader.root();
  if (!movie) {
    ADD_FAILURE() << "tinyScenes did not load";
    // An empty clip stands in after a failed load, so the test reports the failure instead of
    // crashing on a null movie.
    movie = std::make_shared<Clip>();
  }
  root->addChild(movie);
}

}  // namespace hh::test
