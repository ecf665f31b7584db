/*
 * Matches stretches of audio against a grammar built from one song's lines. create() loads the
 * model, adds the missing pronunciations, checks that each word has one and installs one
 * alternative per distinct line; recognize() then pads the samples, adds faint noise, converts
 * them to 16 bits and runs them as one utterance through the same decoder. Grammar and result both
 * pass through recognizerWords(), so a result can be compared with a line as a plain string.
 */
#include "tools/soundgen/listen/line_recognizer.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>

#include "tools/soundgen/dsp.h"

namespace hh {
namespace {

// Words of the carols that the model's dictionary lacks, in its phone set.
struct Pronunciation {
  const char* word;
  const char* phones;
};
constexpr Pronunciation extraWords[] = {
    {"bobtail", "B AA B T EY L"},
    {"figgy", "F IH G IY"},
    {"o'er", "OW R"},
    {"sleighing", "S L EY IH NG"},
};

// A faint noise floor (-70 dBFS) under the sound, and a moment of it before and after: the
// recogniser's features take the logarithm of the energy, which digital silence would drive to
// minus infinity, and it wants a little quiet around an utterance.
constexpr double noiseFloor = 3e-4;
constexpr double padSeconds = 0.25;

std::string modelDir() {
  return HH_POCKETSPHINX_MODEL_DIR "/en-us";
}

}  // namespace

// Characters other than letters and apostrophes collapse into single spaces, and `space` starting
// true keeps leading ones out: "Jingle-bells, o'er!" becomes "jingle bells o'er". Text without
// letters comes out empty.
std::string recognizerWords(const std::string& text) {
  std::string out;
  bool space = true;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u) || c == '\'') {
      out += static_cast<char>(std::tolower(u));
      space = false;
    } else if (!space) {
      out += ' ';
      space = true;
    }
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == '\'')) out.pop_back();
  return out;
}

// Owns both pocketsphinx handles. Either may still be null when create() gives up early, so the
// destructor tests each one.
struct LineRecognizer::Decoder {
  cmd_ln_t* config = nullptr;
  ps_decoder_t* ps = nullptr;
  ~Decoder() {
    if (ps) ps_free(ps);
    if (config) cmd_ln_free_r(config);
  }
};

LineRecognizer::LineRecognizer(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}
LineRecognizer::~LineRecognizer() = default;

std::unique_ptr<LineRecognizer> LineRecognizer::create(const std::vector<std::string>& lines,
                                                       std::string& error) {
  auto d = std::make_unique<Decoder>();
  const std::string hmm = modelDir() + "/en-us", dict = modelDir() + "/cmudict-en-us.dict";
  // Each stretch is normalised on its own ("current"), so that what was heard before does not
  // colour what is heard next.
  d->config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict", dict.c_str(),
                          "-logfn", "/dev/null", "-cmn", "current", nullptr);
  // Without a config `ps` stays null, so the one test below covers both failures.
  if (d->config) d->ps = ps_init(d->config);
  if (!d->ps) {
    error = "pocketsphinx cannot load its model from " + modelDir() +
            " (is pocketsphinx-en-us installed?)";
    return nullptr;
  }
  for (const Pronunciation& p : extraWords) {
    // The lookup returns an allocated string that the caller must free, even where only its
    // presence matters.
    if (char* known = ps_lookup_word(d->ps, p.word)) {
      ckd_free(known);
    } else {
      // FALSE leaves the search alone, since the grammar that uses these words is only set further
      // down.
      ps_add_word(d->ps, p.word, p.phones, FALSE);
    }
  }
  // A set, so that a repeated chorus becomes one alternative.
  std::set<std::string> sentences;
  for (const std::string& line : lines) {
    const std::string words = recognizerWords(line);
    if (words.empty()) continue;
    std::istringstream in(words);
    for (std::string w; in >> w;) {
      char* phones = ps_lookup_word(d->ps, w.c_str());
      if (!phones) {
        error = "pocketsphinx has no pronunciation for \"" + w + "\"";
        return nullptr;
      }
      ckd_free(phones);
    }
    sentences.insert(words);
  }
  if (sentences.empty()) {
    error = "no line to listen for";
    return nullptr;
  }
  // The lines "a b" and "c" give "public <line> = a b | c;".
  std::string jsgf = "#JSGF V1.0;\ngrammar song;\npublic <line> = ";
  bool first = true;
  for (const std::string& s : sentences) {
    jsgf += (first ? "" : " | ") + s;
    first = false;
  }
  jsgf += ";\n";
  if (ps_set_jsgf_string(d->ps, "song", jsgf.c_str()) != 0 || ps_set_search(d->ps, "song") != 0) {
    error = "pocketsphinx refuses the song's grammar";
    return nullptr;
  }
  return std::unique_ptr<LineRecognizer>(new LineRecognizer(std::move(d)));
}

std::string LineRecognizer::recognize(const std::vector<float>& mono) {
  const auto pad = static_cast<std::size_t>(padSeconds * sampleRate);
  // The pad is 0.25 * 16000 = 4000 samples at each end, so one second of sound becomes 24000
  // samples.
  std::vector<int16> pcm(mono.size() + 2 * pad);
  NoiseSource noise(1);
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    const double v =
        (i >= pad && i - pad < mono.size() ? mono[i - pad] : 0.0) + noiseFloor * noise.white();
    // Clamping before scaling keeps the value within 16 bits when sound plus noise passes full
    // scale.
    pcm[i] = static_cast<int16>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
  }
  ps_decoder_t* ps = decoder_->ps;
  if (ps_start_utt(ps) < 0) return "";
  // TRUE says that this block is the whole utterance.
  ps_process_raw(ps, pcm.data(), pcm.size(), FALSE, TRUE);
  ps_end_utt(ps);
  int32 score = 0;
  const char* hyp = ps_get_hyp(ps, &score);
  return hyp ? recognizerWords(hyp) : "";
}

}  // namespace hh
