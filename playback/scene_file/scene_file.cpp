/*
 * Turns a scene file's JSON into a SceneFile, checking each value as it is read and stopping at
 * the first fault with a SceneFileError. readSceneFiles lists a folder and hands each path to
 * readSceneFile, which loads the text for parseSceneFile. That reads the song's own keys, merges
 * the shared defaults into each scene and passes the result to readScene, which calls the smaller
 * readers for placement, hooks, sounds and hotspots. Each JSON object is wrapped in a Fields that
 * carries the place named in messages, and done() comes after the last key of that object has been
 * read.
 */
#include "playback/scene_file/scene_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "playback/scene_file/action_parse.h"
#include "playback/scene_file/json_fields.h"

namespace hh {
namespace {

using scene_json::Fields;
using scene_json::Json;

// A missing key gives an empty map. Only real booleans pass, so 1 or "true" is refused with the
// flag's name in the message.
std::map<std::string, bool> readFlags(Fields& f, const std::string& key) {
  std::map<std::string, bool> flags;
  if (!f.has(key)) return flags;
  const Json& v = f.raw(key);
  // The loop below takes an object for granted, so this relies on fail() not returning.
  if (!v.is_object()) f.fail(key, "must map flag names to true or false");
  for (const auto& [name, value] : v.items()) {
    if (!value.is_boolean()) f.fail(key + "." + name, "must be true or false");
    flags[name] = value.get<bool>();
  }
  return flags;
}

// Sound pairs a scene's hooks play: pair name to library sound.
std::map<std::string, std::string> readSounds(Fields& f) {
  std::map<std::string, std::string> sounds;
  if (!f.has("sounds")) return sounds;
  const Json& v = f.raw("sounds");
  if (!v.is_object()) f.fail("sounds", "must map sound pairs to library sounds");
  for (const auto& [pair, asset] : v.items()) {
    // Skipped before the value is checked, so an entry such as "_note" may hold a value of any
    // type.
    if (pair.starts_with("_")) continue;
    // The type test comes first: get<std::string>() on another type would throw the JSON library's
    // own error instead of a SceneFileError.
    if (!asset.is_string() || asset.get<std::string>().empty())
      f.fail("sounds." + pair, "must name a library sound");
    sounds[pair] = asset.get<std::string>();
  }
  return sounds;
}

// The last branch stands for "width", which is also what a missing key gives.
Fit readFit(Fields& f) {
  std::string fit = f.choice("fit", {"width", "cover", "none"}, "width");
  return fit == "cover" ? Fit::cover : fit == "none" ? Fit::none : Fit::width;
}

// Zero is allowed and negative numbers are not. placeSceneClip treats 0 as y = 0 and does not
// divide by it.
double divisor(const Json& v, const std::string& where) {
  if (!v.is_number() || v.get<double>() < 0)
    throw SceneFileError(where + ": must be a divisor (0: the top)");
  return v.get<double>();
}

// Accepts either a word or an object with a rootY divisor. A missing key gives the default
// ScenePlace, which leaves the clip as placed.
ScenePlace readPlace(Fields& f, const std::string& key) {
  ScenePlace p;
  if (!f.has(key)) return p;
  const Json& v = f.raw(key);
  if (v.is_object()) {
    Fields r(v, f.where() + ": " + key);
    p.anchor = Anchor::rootY;
    p.divisor = divisor(r.raw("rootY"), r.where() + ": rootY");
    // Without a tablet key both layouts share one divisor: {"rootY": 2} gives 2 and 2, {"rootY":
    // 2, "tablet": 3} gives 2 and 3.
    p.tabletDivisor =
        r.has("tablet") ? divisor(r.raw("tablet"), r.where() + ": tablet") : p.divisor;
    r.done();
    return p;
  }
  // These words set the anchor alone. The divisors stay 0, which does no harm since placeSceneClip
  // reads them for rootY only.
  const std::pair<const char*, Anchor> names[] = {
      {"asPlaced", Anchor::asPlaced}, {"centre", Anchor::centre}, {"bottom", Anchor::bottom}};
  for (const auto& [name, anchor] : names) {
    if (v.is_string() && v.get<std::string>() == name) {
      p.anchor = anchor;
      return p;
    }
  }
  f.fail(key, "must be \"asPlaced\", \"centre\", \"bottom\" or {\"rootY\": divisor}");
}

// The fallback covers a missing key. sceneDefault is not among the words, so a hotspot gets it by
// leaving the key out.
AtSetUp readAtSetUp(Fields& f, const std::string& key, AtSetUp fallback) {
  if (!f.has(key)) return fallback;
  std::string s = f.choice(key, {"rest", "hold", "play", "leave"}, "");
  return s == "rest"   ? AtSetUp::rest
         : s == "hold" ? AtSetUp::hold
         : s == "play" ? AtSetUp::play
                       : AtSetUp::leave;
}

// Reads one row of a scene's hotspot list. `where` arrives ending in the row's index and gains the
// path in brackets, so two rows with one path can still be told apart in messages.
HotspotData readHotspot(const Json& v, const std::string& where) {
  HotspotData h;
  // The path is read first so that every later message names the hotspot.
  if (!v.is_object() || !v.contains("path") || !v["path"].is_string())
    throw SceneFileError(where + ": path: missing");
  Fields f(v, where + " (" + v["path"].get<std::string>() + ")");
  h.where = f.where();
  h.path = f.text("path");
  h.tapTarget = f.text("tapTarget", "");
  h.pair = f.text("pair", "");
  h.sound = f.text("sound", "");
  if (f.has("triggers")) {
    h.triggers = f.frames("triggers");
    // The set only finds repeats: [5, 9, 5] fails with "frame 5 twice". h.triggers itself keeps
    // the order the file gives.
    std::set<int> seen;
    for (int t : h.triggers)
      if (!seen.insert(t).second) f.fail("triggers", "frame " + std::to_string(t) + " twice");
    // hasSound() asks the row as read so far, so the sound keys have to be read before the
    // triggers.
    if (!h.hasSound()) f.fail("triggers", "trigger frames need a sound");
  }
  if (f.has("tap")) {
    const Json& tap = f.raw("tap");
    // An object with a toggle key fills h.toggle and leaves h.tap unset; every other form is read
    // as a plain action. A row therefore never holds both.
    if (tap.is_object() && tap.contains("toggle")) {
      Fields t(tap, f.where() + ": tap");
      h.toggle = scene_json::readToggle(t);
    } else {
      h.tap = scene_json::readAction(tap, f.where() + ": tap");
    }
  }
  if (f.has("end")) h.end = scene_json::readAction(f.raw("end"), f.where() + ": end");
  if (f.has("atFrames"))
    h.atFrames = scene_json::readRules(f.raw("atFrames"), f.where() + ": atFrames");
  if (f.has("setUp")) h.setUp = scene_json::readAction(f.raw("setUp"), f.where() + ": setUp");
  // A row without the key is marked sceneDefault here, and Scene::setUpHotspots swaps in the
  // scene's hotspotsAtSetUp when it runs.
  h.atSetUp = readAtSetUp(f, "atSetUp", AtSetUp::sceneDefault);
  h.show = f.flag("show", false);
  h.attach = f.flag("attach", true);
  h.stopInWindow = f.flag("stopInWindow", true);
  h.detachInWindow = f.flag("detachInWindow", true);
  f.done();
  return h;
}

// Each list is optional and stays as it was when its key is missing. The file's names differ from
// the members they fill: "leave" goes to onLeave, "setUp" to onSetUp.
void readHooks(Fields& f, SceneData& s) {
  if (!f.has("hooks")) return;
  Fields h(f.raw("hooks"), f.where() + ": hooks");
  auto one = [&](const char* key, std::vector<HookRef>& out) {
    if (h.has(key)) out = scene_json::readHooks(h.raw(key), h.where() + "." + key);
  };
  one("setUp", s.onSetUp);
  one("start", s.onStart);
  one("eachFrame", s.eachFrame);
  one("inWindow", s.inWindow);
  one("leave", s.onLeave);
  one("recap", s.onRecap);
  h.done();
}

// `number` counts from 1. A movieFrames of 0 turns the upper check on the frame off;
// parseSceneFile passes the file's own frame count.
SceneData readScene(const Json& v, int number, int movieFrames, const std::string& file) {
  std::string where = file + ": scene " + std::to_string(number);
  // Looks at the clip name before it has been checked, so that messages about any other key can
  // already show it. Without a usable name the scene number has to do.
  if (v.is_object() && v.contains("clip") && v["clip"].is_string())
    where += " (" + v["clip"].get<std::string>() + ")";
  Fields f(v, where);
  SceneData s;
  s.number = number;
  s.where = where;
  s.clip = f.text("clip");
  s.frame = f.whole("frame", 1);
  // Frames count from 1, so in a movie of 40 frames scene frame 40 passes and 41 fails.
  if (movieFrames && s.frame > movieFrames)
    f.fail("frame", "the movie has " + std::to_string(movieFrames) + " frames");
  s.fit = readFit(f);
  s.place = readPlace(f, "anchor");
  // Left unset when the key is missing, which makes Scene::setUpRecap use the ordinary place.
  if (f.has("recapAnchor")) s.recapPlace = readPlace(f, "recapAnchor");
  // A missing key gives 0, which Scene::fitClip takes to mean that the clip is not sent to a frame
  // of its own.
  s.ownFrame = f.whole("ownFrame", 1, 0);
  s.arrow = f.text("arrow", "");
  s.arrowAtEnd = f.choice("arrowAtEnd", {"hide", "hold"}, "hide") == "hold" ? ArrowAtEnd::hold
                                                                            : ArrowAtEnd::hide;
  s.arrowFirst = f.flag("arrowFirst", false);
  if (f.has("markers")) s.markers = f.paths("markers");
  if (f.has("children")) {
    Fields c(f.raw("children"), where + ": children");
    // Roles are names the file chooses, so the object's own keys decide what is read. Those
    // starting with an underscore are passed over.
    for (const auto& [role, paths] : f.raw("children").items()) {
      if (!role.starts_with("_")) s.children[role] = c.paths(role);
    }
    c.done();
  }
  if (f.has("window")) {
    const Json& w = f.raw("window");
    // The shape is tested before the numbers are compared, so w[0] and w[1] are touched only in a
    // list of two. Equal ends pass: [12, 12] is accepted, [12, 11] is not.
    if (!w.is_array() || w.size() != 2 || !w[0].is_number() || !w[1].is_number() ||
        w[0].get<double>() > w[1].get<double>())
      f.fail("window", "must be [first, last] lyric positions, first <= last");
    s.window = std::make_pair(w[0].get<double>(), w[1].get<double>());
  }
  if (f.has("handOver")) s.handOver = f.number("handOver");
  // Tested only when both are given. With a window of [30, 34] a hand-over at 34 fails and one at
  // 34.5 passes.
  if (s.window && s.handOver && s.window->second >= *s.handOver)
    f.fail("handOver", "must come after the end window");
  // The "end" key lands in s.leave, while the "leave" hooks land in s.onLeave; the two are easily
  // mixed up.
  s.leave = f.choice("end", {"handOver", "tearDown"}, "handOver") == "tearDown"
                ? SceneEnd::tearDown
                : SceneEnd::handOver;
  // The fallback is rest, so a scene read here never carries sceneDefault itself.
  s.hotspotsAtSetUp = readAtSetUp(f, "hotspotsAtSetUp", AtSetUp::rest);
  s.soundsAtSetUp = f.flag("soundsAtSetUp", false);
  s.sounds = readSounds(f);
  std::string owner = f.choice("watcher", {"sceneClip", "movie", "player"}, "sceneClip");
  s.watcher = owner == "movie"    ? WatcherOwner::movie
              : owner == "player" ? WatcherOwner::player
                                  : WatcherOwner::sceneClip;
  s.flags = readFlags(f, "flags");
  if (f.has("prepare")) s.prepare = scene_json::readAction(f.raw("prepare"), where + ": prepare");
  if (f.has("recap")) s.recap = scene_json::readAction(f.raw("recap"), where + ": recap");
  readHooks(f, s);
  // Read without a has() test, unlike the optional keys above: the list must be there, though it
  // may be empty.
  const Json& rows = f.raw("hotspots");
  if (!rows.is_array()) f.fail("hotspots", "must be a list");
  for (std::size_t i = 0; i < rows.size(); ++i)
    s.hotspots.push_back(readHotspot(rows[i], where + ": hotspots[" + std::to_string(i) + "]"));
  f.done();
  return s;
}

// The defaults' keys go into every scene that does not set them itself.
Json withDefaults(const Json& scene, const Json* defaults) {
  // Works on a copy, so one scene's keys cannot leak into the next. The merge goes one level deep:
  // a scene that sets "flags" replaces the defaults' whole "flags" object, and none of its entries
  // are added.
  Json s = scene;
  if (!defaults || !s.is_object()) return s;
  for (const auto& [key, value] : defaults->items())
    if (!s.contains(key)) s[key] = value;
  return s;
}

// `scenes` is the number of scenes already read, the upper limit for the scene numbers in the
// rows.
std::vector<ScheduleRow> readSchedule(Fields& f, int scenes) {
  std::vector<ScheduleRow> out;
  const Json& rows = f.raw("cueSchedule");
  if (!rows.is_array()) f.fail("cueSchedule", "must be a list of rows");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Fields r(rows[i], f.where() + ": cueSchedule[" + std::to_string(i) + "]");
    ScheduleRow row;
    row.bucket = r.whole("bucket", 0);
    // Buckets 10, 20, 20 fail at the third row, since an equal bucket is refused as well as a
    // smaller one.
    if (!out.empty() && row.bucket <= out.back().bucket)
      r.fail("bucket", "buckets must strictly increase");
    row.stopWatcher = r.flag("stopWatcher", false);
    row.setUp = r.whole("setUp", 1, 0);
    row.recap = r.whole("recap", 1, 0);
    if (row.setUp > scenes) r.fail("setUp", "no scene " + std::to_string(row.setUp));
    if (row.recap > scenes) r.fail("recap", "no scene " + std::to_string(row.recap));
    // A 0 means the row names no scene, so this fails only when both keys name one.
    if (row.setUp && row.recap) r.fail("recap", "a row hands over once");
    row.arm = r.flag("arm", false);
    row.stop = r.flag("stop", false);
    r.done();
    out.push_back(row);
  }
  return out;
}

}  // namespace

SceneFile parseSceneFile(const std::string& jsonText, const std::string& fileName) {
  // With exceptions turned off, bad text yields a discarded value, which the next line turns into
  // a SceneFileError that names the file.
  Json j = Json::parse(jsonText, nullptr, false);
  if (j.is_discarded()) throw SceneFileError(fileName + ": not JSON");
  Fields f(j, fileName);
  SceneFile out;
  out.file = fileName;
  out.song = f.text("song");
  out.movie = f.text("movie");
  out.frames = f.whole("frames", 1);
  out.sharedSlot = f.flag("sharedSlot", false);
  out.flags = readFlags(f, "flags");
  const Json* defaults = nullptr;
  if (f.has("defaults")) {
    defaults = &f.raw("defaults");
    if (!defaults->is_object()) f.fail("defaults", "must be an object of scene keys");
    // A clip or frame given here would be copied into every scene that forgot its own, and the
    // omission would go unnoticed.
    if (defaults->contains("hotspots") || defaults->contains("clip") || defaults->contains("frame"))
      f.fail("defaults", "holds keys every scene shares, not a scene's own");
  }
  const Json& scenes = f.raw("scenes");
  if (!scenes.is_array() || scenes.empty()) f.fail("scenes", "must be a list of scenes");
  // The merged copy lives only until this statement ends, so the SceneData returned must not refer
  // into it. A scene's number is its place in the list plus one.
  for (std::size_t i = 0; i < scenes.size(); ++i)
    out.scenes.push_back(readScene(withDefaults(scenes[i], defaults), static_cast<int>(i) + 1,
                                   out.frames, fileName));
  if (f.has("endPicture")) {
    Fields e(f.raw("endPicture"), fileName + ": endPicture");
    EndPicture end;
    end.frame = e.whole("frame", 1);
    if (end.frame > out.frames)
      e.fail("frame", "the movie has " + std::to_string(out.frames) + " frames");
    end.clip = e.text("clip");
    end.fit = readFit(e);
    end.place = readPlace(e, "anchor");
    e.done();
    out.endPicture = end;
  }
  // Comes after the scenes because the rows are checked against their count.
  if (f.has("cueSchedule")) out.cueSchedule = readSchedule(f, static_cast<int>(out.scenes.size()));
  f.done();
  return out;
}

// Messages carry the bare file name; the full path appears only when the file cannot be opened.
// Binary mode hands the parser the bytes unchanged.
SceneFile readSceneFile(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneFileError(name + ": cannot be read (" + path + ")");
  std::ostringstream text;
  text << in.rdbuf();
  return parseSceneFile(text.str(), name);
}

// Looks at the folder itself, not at folders inside it, and takes only names ending in exactly
// ".json".
std::map<std::string, SceneFile> readSceneFiles(const std::string& dir) {
  namespace fs = std::filesystem;
  std::map<std::string, SceneFile> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw SceneFileError(dir + ": no folder of scene files");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // The order in which a folder is listed is unspecified. Sorting makes the reading order fixed,
  // so when two files describe one movie the later name is the one reported.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    SceneFile s = readSceneFile(file.string());
    // Copied first because s is moved from in the next statement, and the name is still needed for
    // the message.
    std::string movie = s.movie;
    if (!out.emplace(movie, std::move(s)).second)
      throw SceneFileError(file.filename().string() + ": movie: " + movie +
                           " has another scene file");
  }
  return out;
}

}  // namespace hh
