// Our voice files are read from the checkout, wherever it is: a long path with capitals,
// spaces, an apostrophe and non-ASCII letters must give each voice exactly as a short one does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/soundgen/espeak_engine.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

// Points HH_SOUNDGEN_VOICES at a folder for the life of the object.
class VoicesAt {
 public:
  explicit VoicesAt(const fs::path& dir) { setenv("HH_SOUNDGEN_VOICES", dir.c_str(), 1); }
  ~VoicesAt() { unsetenv("HH_SOUNDGEN_VOICES"); }
};

Speech speak(const std::string& voice) {
  std::string error;
  Espeak* espeak = Espeak::shared(error);
  Speech speech;
  SpeechSettings s;
  s.voice = voice;
  if (!espeak) {
    ADD_FAILURE() << error;
  } else if (!espeak->speak("[[a:::]]", s, speech, error)) {
    ADD_FAILURE() << voice << ": " << error;
  }
  return speech;
}

TEST(VoiceFolder, EveryVoiceLoadsFromADeepFolderWithSpacesAndNonAsciiLetters) {
  const fs::path source = voicesDir();
  // A folder of this process's own, so that nothing else in the temporary folder is touched.
  const fs::path root = fs::path(::testing::TempDir()) / ("hh_voices_" + std::to_string(getpid()));
  const fs::path deep = root / "My Projects" / "children's apps" / "a checkout with a long name" /
                        "Hollyhop – Übung" / "tools" / "soundgen" / "voices";
  fs::remove_all(root);
  fs::create_directories(deep);
  ASSERT_GT(deep.string().size(), 100u);

  std::vector<std::string> voices;
  for (const auto& entry : fs::directory_iterator(source)) {
    voices.push_back(entry.path().filename().string());
    fs::copy_file(entry.path(), deep / entry.path().filename());
  }
  ASSERT_FALSE(voices.empty());
  const Speech plain = speak("en");

  for (const std::string& voice : voices) {
    const Speech fromSource = speak(voice);
    Speech fromDeep;
    {
      VoicesAt at(deep);
      fromDeep = speak(voice);
    }
    ASSERT_FALSE(fromDeep.samples.empty()) << voice;
    EXPECT_EQ(fromDeep.samples, fromSource.samples) << voice;
    EXPECT_NE(fromDeep.samples, plain.samples) << voice << " sounds like espeak-ng's own voice";
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace hh
