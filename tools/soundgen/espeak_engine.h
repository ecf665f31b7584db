// espeak-ng in synchronous mode, speaking into a buffer. The library keeps global state, so
// there is one engine per process, used from one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hh {

struct SpeechSettings {
  // A voice file of ours in tools/soundgen/voices ("singer"), else an espeak-ng voice name
  // ("en", "en+m3").
  std::string voice = "en";
  int pitch = 50;  // 0..99
  int range = 50;  // 0..99; 0 speaks on one flat pitch
  int rate = 175;  // words per minute, 80..450
  int volume = 100;
};

struct Phoneme {
  std::string name;         // espeak's mnemonic: "m", "E", "aI", "_:" ...
  std::int64_t sample = 0;  // where it starts in the samples
};

struct Speech {
  int sampleRate = 22050;
  std::vector<float> samples;  // mono, -1..1
  std::vector<Phoneme> phonemes;
};

class Espeak {
 public:
  // The process's engine, initialized on first use; null with `error` when espeak-ng fails.
  static Espeak* shared(std::string& error);

  ~Espeak();
  Espeak(const Espeak&) = delete;
  Espeak& operator=(const Espeak&) = delete;

  // Text may hold phoneme input in [[ ]].
  bool speak(const std::string& text, const SpeechSettings& settings, Speech& out,
             std::string& error);

  int sampleRate() const { return sampleRate_; }

 private:
  Espeak() = default;
  bool selectVoice(const std::string& voice, std::string& error);

  int sampleRate_ = 0;
  std::string voice_;  // the voice selected: our voice file's path, else espeak-ng's name
};

// The folder of our own espeak-ng voice files: $HH_SOUNDGEN_VOICES when set, else
// tools/soundgen/voices in the source tree. Any path will do: long, with spaces or non-ASCII.
std::string voicesDir();

}  // namespace hh
