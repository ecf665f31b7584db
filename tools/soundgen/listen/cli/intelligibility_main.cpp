// intelligibility [--lines] [--stems DIR] SONG.json...
// Renders each song as the build does and counts the sung lines a recogniser that knows only
// the song's lines makes out: on the sung recording, on the voice alone and on the sung
// recording minus the instrumental one. --lines prints what it heard in each line; --stems
// writes each song's voice alone to DIR/<song>_voice.wav to listen to.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/soundgen/listen/intelligibility.h"
#include "tools/soundgen/text_file.h"
#include "tools/soundgen/wav_file.h"

namespace {

const char* mark(bool ok) {
  return ok ? "ok" : "--";
}

}  // namespace

int main(int argc, char** argv) {
  bool lines = false;
  std::string stems;
  std::vector<std::string> songs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--lines") {
      lines = true;
    } else if (a == "--stems" && i + 1 < argc) {
      stems = argv[++i];
    } else if (!a.empty() && a[0] != '-') {
      songs.push_back(a);
    } else {
      songs.clear();
      break;
    }
  }
  if (songs.empty()) {
    std::fprintf(stderr, "usage: intelligibility [--lines] [--stems DIR] SONG.json...\n");
    return 2;
  }
  int total = 0, sung = 0, voice = 0, difference = 0;
  for (const std::string& path : songs) {
    hh::SongFile file;
    hh::RenderedSong rendered;
    hh::SongRenderOptions options;
    options.keepStems = true;
    std::string error;
    if (!hh::loadSongFile(path, file, error) || !hh::renderSong(file, options, rendered, error)) {
      std::fprintf(stderr, "intelligibility: %s\n", error.c_str());
      return 1;
    }
    if (!stems.empty() && !hh::writeBinaryFile(stems + "/" + file.song + "_voice.wav",
                                               hh::encodeWav(rendered.stems.voice), error)) {
      std::fprintf(stderr, "intelligibility: %s\n", error.c_str());
      return 1;
    }
    hh::SongHearing heard;
    if (!hh::listenToSong(file, rendered, heard, error)) {
      std::fprintf(stderr, "intelligibility: %s\n", error.c_str());
      return 1;
    }
    if (lines) {
      for (const hh::HeardLine& l : heard.lines) {
        std::printf("%s %4d sung %s voice %s minus %s  \"%s\"  heard \"%s\" / \"%s\" / \"%s\"\n",
                    heard.song.c_str(), l.bucket, mark(l.sungOk()), mark(l.voiceOk()),
                    mark(l.differenceOk()), l.words.c_str(), l.sung.c_str(), l.voice.c_str(),
                    l.difference.c_str());
      }
    }
    const auto n = static_cast<int>(heard.lines.size());
    std::printf(
        "%s: of %d sung lines, %d identified on the sung recording, %d on the voice "
        "alone, %d on the sung minus the instrumental recording\n",
        heard.song.c_str(), n, heard.sungCount(), heard.voiceCount(), heard.differenceCount());
    total += n;
    sung += heard.sungCount();
    voice += heard.voiceCount();
    difference += heard.differenceCount();
  }
  std::printf(
      "all: of %d sung lines, %d identified on the sung recordings, %d on the voice "
      "alone, %d on the sung minus the instrumental recordings\n",
      total, sung, voice, difference);
  return 0;
}
