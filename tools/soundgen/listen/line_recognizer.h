// A speech recogniser that knows only the lines of one song: pocketsphinx with its US English
// model and a grammar whose sentences are those lines. Given a stretch of a recording, it says
// which line it heard (or nothing), the way a listener who knows the song would pick one.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace hh {

// A line as the recogniser spells it: lower case words, hyphens and punctuation gone.
std::string recognizerWords(const std::string& text);

class LineRecognizer {
 public:
  // Null with `error` when pocketsphinx or its model cannot be loaded, or a word of `lines`
  // has no pronunciation.
  static std::unique_ptr<LineRecognizer> create(const std::vector<std::string>& lines,
                                                std::string& error);
  ~LineRecognizer();
  LineRecognizer(const LineRecognizer&) = delete;
  LineRecognizer& operator=(const LineRecognizer&) = delete;

  // The words of the line heard in `mono` (16 kHz), in recognizerWords' spelling; empty when
  // none was.
  std::string recognize(const std::vector<float>& mono);

  static constexpr int sampleRate = 16000;

 private:
  struct Decoder;
  explicit LineRecognizer(std::unique_ptr<Decoder> decoder);
  std::unique_ptr<Decoder> decoder_;
};

}  // namespace hh
