/*
 * Checks a speech recognizer that is built for a fixed list of lines. Synthesized speech of each
 * line is resampled to the recognizer's rate and has to come back as that same line, in the
 * spelling recognizerWords gives. Silence has to give an empty answer, and a word the recognizer
 * does not know has to stop it from being created.
 */
#include "tools/soundgen/listen/line_recognizer.h"

#include <gtest/gtest.h>

#include "tools/soundgen/espeak_engine.h"
#include "tools/soundgen/resample.h"

namespace hh {
namespace {

TEST(LineRecognizer, SpellsLinesAsItsDictionaryDoes) {
  // Case and punctuation go, a hyphen splits a word in two, and an apostrophe inside a word stays.
  // Text with no words gives an empty string.
  const std::pair<const char*, const char*> cases[] = {
      {"Oh, bring us some figgy pudding!", "oh bring us some figgy pudding"},
      {"Six geese a-laying, five gold rings", "six geese a laying five gold rings"},
      {"O'er the fields we go", "o'er the fields we go"},
      {"  ", ""},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(recognizerWords(text), words) << text;
}

TEST(LineRecognizer, PicksTheLineItHearsAndRefusesUnknownWords) {
  std::string error;
  const std::vector<std::string> lines = {"Dashing through the snow", "Laughing all the way",
                                          "The bells on bobtail ring"};
  auto recognizer = LineRecognizer::create(lines, error);
  ASSERT_TRUE(recognizer) << error;
  Espeak* espeak = Espeak::shared(error);
  ASSERT_TRUE(espeak) << error;
  for (const std::string& line : lines) {
    Speech speech;
    ASSERT_TRUE(espeak->speak(line, SpeechSettings{}, speech, error)) << error;
    // The speech engine reports its own sample rate, so the samples have to be converted before
    // the recognizer can hear them at the right speed.
    const std::vector<float> heard =
        resample(speech.samples, speech.sampleRate, LineRecognizer::sampleRate);
    EXPECT_EQ(recognizer->recognize(heard), recognizerWords(line));
  }
  // As many zero samples as the rate has per second make one second of silence.
  EXPECT_EQ(recognizer->recognize(std::vector<float>(LineRecognizer::sampleRate, 0.0f)), "");

  EXPECT_FALSE(LineRecognizer::create({"Jingle zzyzxqv"}, error));
  // The message has to name the unknown word, so that whoever wrote the line can find it.
  EXPECT_NE(error.find("zzyzxqv"), std::string::npos) << error;
}

}  // namespace
}  // namespace hh
