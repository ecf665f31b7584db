// Flite's clustergen voice (CMU's US English "slt") split into its two halves: speaking a text
// gives its phones with their times and the vocoder's frames (5 ms each), and the vocoder turns
// frames back into sound. In between the singer re-times the frames and sets their pitch, so
// a word keeps its spectrum, its formants, at any note and any length. The library keeps
// global state: one voice per process, used from one thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace hh {

struct FlitePhone {
  std::string name;  // Flite's phone set: "w", "iy", "pau" ...
  double start = 0, end = 0;
  bool vowel = false;
  int token = -1;     // which space-separated word of the text, -1 for a pause
  int syllable = -1;  // the syllable's index within its token, -1 for a pause
};

struct FliteSpeech {
  int sampleRate = 16000;
  double frameSeconds = 0.005;
  int channels = 0;   // per frame of `params`
  int strengths = 0;  // per frame of `excitation`
  // frames x channels: the vocoder's smoothed spectra, channel 0 the fundamental (0 unvoiced)
  std::vector<float> params;
  std::vector<float> excitation;   // frames x strengths: the mixed excitation's bands
  std::vector<FlitePhone> phones;  // in order, with the pauses at both ends

  std::size_t frames() const { return channels ? params.size() / channels : 0; }
};

class FliteVoice {
 public:
  // The process's voice, loaded on first use; null with `error` when Flite fails.
  static FliteVoice* shared(std::string& error);

  bool speak(const std::string& text, FliteSpeech& out, std::string& error);

  // Sound at `speech.sampleRate` from frames shaped like `speech`'s: `params` and `excitation`
  // hold frames x channels (strengths); `f0` one fundamental per frame, 0 for unvoiced.
  // frameSeconds * sampleRate samples per frame, sample 0 at frame 0, up to the last frame.
  std::vector<float> vocode(const FliteSpeech& shape, const std::vector<float>& params,
                            const std::vector<float>& excitation, const std::vector<float>& f0);

  ~FliteVoice();
  FliteVoice(const FliteVoice&) = delete;
  FliteVoice& operator=(const FliteVoice&) = delete;

 private:
  struct Impl;
  explicit FliteVoice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace hh
