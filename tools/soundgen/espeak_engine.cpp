#include "tools/soundgen/espeak_engine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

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

bool Espeak::selectVoice(const std::string& voice, std::string& error) {
  if (voice == voice_) return true;
  const std::filesystem::path file = std::filesystem::path(voicesDir()) / voice;
  espeak_ERROR status;
  if (voice.find('/') == std::string::npos && std::filesystem::is_regular_file(file)) {
    status = espeak_ng_SetVoiceByFile(file.c_str()) == ENS_OK ? EE_OK : EE_INTERNAL_ERROR;
  } else {
    status = espeak_SetVoiceByName(voice.c_str());
  }
  if (status != EE_OK) {
    voice_.clear();
    error = "espeak-ng has no voice \"" + voice + "\"";
    return false;
  }
  voice_ = voice;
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
