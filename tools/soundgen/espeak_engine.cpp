#include "tools/soundgen/espeak_engine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace hh {
namespace {

// Where the synchronous callback writes; set only for the length of one speak() call.
Speech* receiving = nullptr;

int receive(short* wav, int count, espeak_EVENT* events) {
  if (!receiving) return 0;
  for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
    if (e->type != espeakEVENT_PHONEME) continue;
    char name[sizeof(e->id.string) + 1] = {};
    std::memcpy(name, e->id.string, sizeof(e->id.string));
    receiving->phonemes.push_back({name, e->sample});
  }
  if (wav) {
    for (int i = 0; i < count; ++i) receiving->samples.push_back(wav[i] / 32768.0f);
  }
  return 0;
}

}  // namespace

std::string voicesDir() {
  if (const char* env = std::getenv("HH_SOUNDGEN_VOICES"); env && *env) return env;
  return HH_SOUNDGEN_VOICES_DIR;
}

Espeak* Espeak::shared(std::string& error) {
  static std::unique_ptr<Espeak> engine;
  static std::string initError;
  if (!engine && initError.empty()) {
    std::unique_ptr<Espeak> e(new Espeak());
    e->sampleRate_ =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr,
                          espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
    if (e->sampleRate_ <= 0) {
      initError = "espeak-ng does not start (is espeak-ng-data installed?)";
    } else {
      espeak_SetSynthCallback(receive);
      engine = std::move(e);
    }
  }
  if (!engine) error = initError;
  return engine.get();
}

Espeak::~Espeak() {
  espeak_Terminate();
}

namespace {

// espeak-ng copies a voice file's path into a 60-byte buffer, lower-cases it and splits it at a
// '+' before opening it, so the voices folder of a checkout (long, with capitals, spaces or an
// apostrophe) cannot be named as it stands. The folder is opened here and named through the
// process's descriptor table instead: /proc/self/fd/N/<voice> is short and lower-case wherever
// the checkout lives.
class VoiceFolder {
 public:
  explicit VoiceFolder(const std::string& dir)
      : fd_(::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)), errno_(errno) {}
  ~VoiceFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  VoiceFolder(const VoiceFolder&) = delete;
  VoiceFolder& operator=(const VoiceFolder&) = delete;

  // The short name of the voice file, or "" with `error` saying why there is none.
  std::string file(const std::string& voice, const std::string& dir, std::string& error) const {
    if (fd_ < 0) {
      error = "cannot open the voice folder " + dir + ": " + std::strerror(errno_);
      return "";
    }
    std::string path = "/proc/self/fd/" + std::to_string(fd_) + "/" + voice;
    if (!std::filesystem::is_regular_file(path)) {
      error = "cannot reach the voice folder " + dir + " through /proc/self/fd (is /proc mounted?)";
      return "";
    }
    return path;
  }

 private:
  int fd_;
  int errno_;
};

// What espeak-ng keeps of a voice file's name as it is: lower-case letters, digits, '_', '-'.
bool plainVoiceName(const std::string& voice) {
  if (voice.empty()) return false;
  for (char c : voice)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
  return true;
}

// Under espeak-ng's 60-byte buffer, with room for the descriptor's digits.
constexpr std::size_t kLongestVoiceName = 32;

}  // namespace

bool Espeak::selectVoice(const std::string& voice, std::string& error) {
  const std::string dir = voicesDir();
  const std::filesystem::path file = std::filesystem::path(dir) / voice;
  const bool ours = voice.find('/') == std::string::npos && std::filesystem::is_regular_file(file);
  const std::string key = ours ? file.string() : voice;
  if (key == voice_) return true;
  voice_.clear();
  espeak_ERROR status;
  if (ours) {
    if (!plainVoiceName(voice) || voice.size() > kLongestVoiceName) {
      error = "voice file " + file.string() + ": espeak-ng needs a name of at most " +
              std::to_string(kLongestVoiceName) + " lower-case letters, digits, '_' or '-'";
      return false;
    }
    VoiceFolder folder(dir);
    const std::string shortPath = folder.file(voice, dir, error);
    if (shortPath.empty()) return false;
    status = espeak_ng_SetVoiceByFile(shortPath.c_str()) == ENS_OK ? EE_OK : EE_INTERNAL_ERROR;
  } else {
    status = espeak_SetVoiceByName(voice.c_str());
  }
  if (status != EE_OK) {
    error = ours ? "espeak-ng cannot read the voice file " + file.string()
                 : "espeak-ng has no voice \"" + voice + "\"";
    return false;
  }
  voice_ = key;
  return true;
}

bool Espeak::speak(const std::string& text, const SpeechSettings& settings, Speech& out,
                   std::string& error) {
  if (!selectVoice(settings.voice, error)) return false;
  espeak_SetParameter(espeakRATE, settings.rate, 0);
  espeak_SetParameter(espeakVOLUME, settings.volume, 0);
  espeak_SetParameter(espeakPITCH, settings.pitch, 0);
  espeak_SetParameter(espeakRANGE, settings.range, 0);
  out = Speech{};
  out.sampleRate = sampleRate_;
  // espeak-ng draws its breath and fricative noise from rand(): the same seed for every
  // utterance makes each one depend on its text and settings alone.
  std::srand(1);
  receiving = &out;
  const espeak_ERROR status = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr);
  espeak_Synchronize();
  receiving = nullptr;
  if (status != EE_OK) {
    error = "espeak-ng cannot speak \"" + text + "\"";
    return false;
  }
  return true;
}

}  // namespace hh
