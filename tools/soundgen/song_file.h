// A song source file as read from assets/songs/<song>.json: the arrangement's time grid
// (sections with chords and an optional instrumental tune) and the sung lyric cues.
#pragma once

#include <string>
#include <vector>

namespace hh {

struct SongSyllable {
  std::string text;  // a trailing '-' joins it to the next syllable of the same word
  int pitch = 0;     // MIDI key, before the song's transposition
  double beats = 0;
};

struct SongCue {
  int bucket = 0;
  std::string text;
  double start = 0, end = 0;        // seconds of the recording
  std::vector<SongSyllable> notes;  // empty: a blank line, nothing sung
};

struct SongChord {
  std::string symbol;
  double beats = 0;
};

struct SongTuneNote {
  int pitch = 0;  // 0 is a rest
  double beats = 0;
};

struct SongSection {
  double start = 0, end = 0;
  double beats = 0;
  std::vector<SongChord> chords;
  std::vector<SongTuneNote> tune;

  double beatSeconds() const { return (end - start) / beats; }
};

struct SongFile {
  std::string song, key, recording, instrumental;
  double length = 0;
  int meter = 4;
  int transpose = 0;
  std::vector<SongSection> sections;
  std::vector<SongCue> cues;
};

// Parses and validates the JSON text; on failure `error` says what and where.
bool parseSongFile(const std::string& text, SongFile& out, std::string& error);
bool loadSongFile(const std::string& path, SongFile& out, std::string& error);

}  // namespace hh
