// soundgen --song FILE --out DIR [--wav]     the song's sung and instrumental recordings
// soundgen --effects FILE --out DIR [--wav]  every effect sound of a recipe file
// Writes <asset>.ogg files (and .wav files to listen to with --wav); exits non-zero, naming
// the song, the cue's bucket and the times, when a lyric line misses its cue.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/soundgen/soundgen.h"
#include "tools/soundgen/text_file.h"
#include "tools/soundgen/wav_file.h"

namespace {

struct Options {
  std::vector<std::string> songs, effects;
  std::string out;
  bool wav = false;
};

// Returns 2 for a wrong command line, apart from the 1 that a failed rendering or write gives.
int usage() {
  std::fprintf(stderr, "usage: soundgen (--song FILE | --effects FILE)... --out DIR [--wav]\n");
  return 2;
}

// Writes one sound under the output folder with its asset name as the file name. The WAV goes
// first, so it is already there to listen to if the Vorbis encoding then fails.
bool write(const Options& o, const std::string& name, const std::vector<float>& stereo,
           float quality, std::string& error) {
  const std::filesystem::path base = std::filesystem::path(o.out) / name;
  if (o.wav && !hh::writeBinaryFile(base.string() + ".wav", hh::encodeWav(stereo), error)) {
    return false;
  }
  const std::vector<std::uint8_t> ogg = hh::encodeOggVorbis(stereo, quality);
  // An empty result is how a failed encoding shows here; without this test an empty .ogg would be
  // written.
  if (ogg.empty()) {
    error = name + ": the Vorbis encoder refused the sound";
    return false;
  }
  return hh::writeBinaryFile(base.string() + ".ogg", ogg, error);
}

// The steady clock keeps the measured time right even if the system clock is set during a long
// render.
double since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // A value flag that comes last has nothing after it, fails this test and ends in the usage
    // message.
    if ((a == "--song" || a == "--effects" || a == "--out") && i + 1 < argc) {
      const std::string v = argv[++i];
      // Songs and effects files add up over repeated flags and run in the order given, while a
      // later --out replaces an earlier one.
      if (a == "--song") o.songs.push_back(v);
      if (a == "--effects") o.effects.push_back(v);
      if (a == "--out") o.out = v;
    } else if (a == "--wav") {
      o.wav = true;
    } else {
      return usage();
    }
  }
  if (o.out.empty() || (o.songs.empty() && o.effects.empty())) return usage();
  // With an error_code the call reports failure without throwing, and a folder that already exists
  // is no error.
  std::error_code ec;
  std::filesystem::create_directories(o.out, ec);

  std::string error;
  // The first failure ends the whole run; recordings written for earlier songs stay on disk.
  for (const std::string& path : o.songs) {
    const auto t0 = std::chrono::steady_clock::now();
    hh::RenderedSong song;
    if (!hh::renderSongFile(path, song, error)) {
      std::fprintf(stderr, "soundgen: %s\n", error.c_str());
      return 1;
    }
    if (!write(o, song.recordingAsset, song.sung, hh::recordingQuality, error) ||
        !write(o, song.instrumentalAsset, song.instrumental, hh::recordingQuality, error)) {
      std::fprintf(stderr, "soundgen: %s\n", error.c_str());
      return 1;
    }
    const auto sung = std::count_if(song.checks.begin(), song.checks.end(),
                                    [](const hh::LineCheck& c) { return !c.blank; });
    // The sample count covers both channels, so it is halved before dividing by the rate:
    // 5,760,000 samples are 2,880,000 frames, or 60.0 s.
    std::printf("soundgen: %s: %ld sung lines on cue, %.1f s of music, rendered in %.1f s\n",
                song.song.c_str(), static_cast<long>(sung), song.sung.size() / 2 / 48000.0,
                since(t0));
  }
  for (const std::string& path : o.effects) {
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<std::pair<std::string, std::vector<float>>> sounds;
    if (!hh::renderEffects(path, sounds, error)) {
      std::fprintf(stderr, "soundgen: %s\n", error.c_str());
      return 1;
    }
    // The whole effects file has been rendered by now, so a recipe that fails leaves none of that
    // file's sounds written.
    for (const auto& [name, stereo] : sounds) {
      if (!write(o, name, stereo, hh::effectQuality, error)) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return 1;
      }
    }
    std::printf("soundgen: %zu effects from %s in %.1f s\n", sounds.size(), path.c_str(),
                since(t0));
  }
  return 0;
}
