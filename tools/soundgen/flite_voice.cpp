/*
 * Speaks text with Flite and copies what the synthesis leaves behind into plain vectors, then runs
 * such vectors through Flite's vocoder. speak must succeed once before vocode gives any sound,
 * because it is speak that finds the voice's model database and keeps it in Impl. Between the two
 * calls the caller may change the number of frames, but not the channels or strengths per frame.
 * Flite's tracks, waves and utterances are freed before each call returns, so callers hold no
 * Flite memory.
 */
#include "tools/soundgen/flite_voice.h"

#include <flite/flite.h>
extern "C" {
#include <flite/cst_cg.h>
// Declared by hand inside extern "C", so that the name links to the C symbol in the voice library.
cst_voice* register_cmu_us_slt(const char* voxdir);
}

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

namespace hh {

struct FliteVoice::Impl {
  cst_voice* voice = nullptr;
  cst_cg_db* db = nullptr;  // the voice's models, known once it has spoken
};

FliteVoice::FliteVoice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, since unique_ptr needs the full type to delete it.
FliteVoice::~FliteVoice() = default;

// A failed load is remembered in initError, so later calls report the same message without trying
// again.
FliteVoice* FliteVoice::shared(std::string& error) {
  static std::unique_ptr<FliteVoice> engine;
  static std::string initError;
  if (!engine && initError.empty()) {
    flite_init();
    cst_voice* v = register_cmu_us_slt(nullptr);
    if (!v) {
      initError = "Flite has no voice cmu_us_slt (is flite1-dev installed?)";
    } else {
      engine.reset(new FliteVoice(std::make_unique<Impl>(Impl{v, nullptr})));
    }
  }
  if (!engine) error = initError;
  return engine.get();
}

// `out` is cleared first, so a failed call leaves it empty and not with the previous text's
// frames.
bool FliteVoice::speak(const std::string& text, FliteSpeech& out, std::string& error) {
  out = FliteSpeech{};
  cst_utterance* u = flite_synth_text(text.c_str(), impl_->voice);
  const cst_val* params = u ? utt_feat_val(u, "param_track") : nullptr;
  if (!params) {
    if (u) delete_utterance(u);
    error = "Flite cannot speak \"" + text + "\"";
    return false;
  }
  impl_->db = val_cg_db(utt_feat_val(u, "cg_db"));
  // The parameter generation smooths the frames as spoken; the singer then only re-times them.
  const cst_track* raw = val_track(params);
  // mlpg returns a new track that is ours to delete, while `raw` belongs to the utterance. That is
  // why only `p` is freed below.
  cst_track* p = impl_->db->do_mlpg ? mlpg(raw, impl_->db) : nullptr;
  const cst_track* smooth = p ? p : raw;
  // The float 0.005 times 16000 is only nearly 80; rounding gives 80 samples, and 80 / 16000 as a
  // double keeps long lines from drifting.
  out.sampleRate = impl_->db->sample_rate;
  // A whole number of samples per frame (the voice keeps 5 ms as a float).
  out.frameSeconds =
      std::round(impl_->db->frame_advance * out.sampleRate) / static_cast<double>(out.sampleRate);
  out.channels = smooth->num_channels;
  for (int f = 0; f < smooth->num_frames; ++f) {
    out.params.insert(out.params.end(), smooth->frames[f],
                      smooth->frames[f] + smooth->num_channels);
  }
  if (p) delete_track(p);
  // A voice without this track leaves `strengths` at 0, which tells vocode to pass no excitation.
  if (const cst_val* s = utt_feat_val(u, "str_track")) {
    const cst_track* e = val_track(s);
    out.strengths = e->num_channels;
    // Counts by the spectral frames, not the track's own, so both vectors have the same number of
    // rows. Missing rows become zeros and surplus ones are dropped.
    for (std::size_t f = 0; f < out.frames(); ++f) {
      if (static_cast<int>(f) < e->num_frames) {
        out.excitation.insert(out.excitation.end(), e->frames[f], e->frames[f] + e->num_channels);
      } else {
        out.excitation.insert(out.excitation.end(), static_cast<std::size_t>(e->num_channels), 0);
      }
    }
  }
  // Tokens are the text's space-separated words; a token may give several words (a hyphen,
  // a number), whose syllables are counted together.
  std::map<const cst_item*, int> tokenIndex;
  int tokens = 0;
  for (const cst_item* t = relation_head(utt_relation(u, "Token")); t; t = item_next(t)) {
    tokenIndex[t] = tokens++;
  }
  std::map<const cst_item*, int> syllableIndex;
  // The next free syllable number in each token. A token read as two words of two and one
  // syllables numbers them 0, 1, 2.
  std::map<int, int> syllablesInToken;
  // Segments carry only their end time, so each phone starts where the one before it ended.
  double start = 0;
  for (cst_item* s = relation_head(utt_relation(u, "Segment")); s; s = item_next(s)) {
    FlitePhone ph;
    ph.name = item_feat_string(s, "name");
    ph.start = start;
    ph.end = item_feat_float(s, "end");
    start = ph.end;
    ph.vowel = std::string(ffeature_string(s, "ph_vc")) == "+";
    // Climbs from phone to syllable to word, then crosses to the Token relation to find the
    // written word. A pause has no syllable, so the chain gives null and the phone keeps its -1
    // indices.
    const cst_item* syl = item_parent(item_as(s, "SylStructure"));
    const cst_item* word = syl ? item_parent(syl) : nullptr;
    const cst_item* token = word ? item_parent(item_as(word, "Token")) : nullptr;
    if (token && tokenIndex.count(token)) {
      ph.token = tokenIndex[token];
      auto it = syllableIndex.find(syl);
      if (it == syllableIndex.end()) {
        it = syllableIndex.emplace(syl, syllablesInToken[ph.token]++).first;
      }
      ph.syllable = it->second;
    }
    out.phones.push_back(std::move(ph));
  }
  // The maps' keys point into the utterance, so it is freed only after the last phone is built.
  delete_utterance(u);
  return true;
}

// The length of `f0` sets the number of frames. `params` and `excitation` must hold at least that
// many rows, as they are indexed without a check.
std::vector<float> FliteVoice::vocode(const FliteSpeech& shape, const std::vector<float>& params,
                                      const std::vector<float>& excitation,
                                      const std::vector<float>& f0) {
  const int frames = static_cast<int>(f0.size());
  if (frames == 0 || !impl_->db) return {};
  cst_track* p = new_track();
  cst_track_resize(p, frames, shape.channels);
  cst_track* e = nullptr;
  if (shape.strengths > 0) {
    e = new_track();
    cst_track_resize(e, frames, shape.strengths);
  }
  for (int f = 0; f < frames; ++f) {
    p->times[f] = static_cast<float>(f * shape.frameSeconds);
    for (int c = 0; c < shape.channels; ++c) {
      p->frames[f][c] = params[static_cast<std::size_t>(f) * shape.channels + c];
    }
    if (e) {
      e->times[f] = p->times[f];
      for (int c = 0; c < shape.strengths; ++c) {
        e->frames[f][c] = excitation[static_cast<std::size_t>(f) * shape.strengths + c];
      }
    }
  }
  // Channel 0 is overwritten with the caller's pitch, so whatever `params` held there has no
  // effect.
  for (int f = 0; f < frames; ++f) p->frames[f][0] = f0[static_cast<std::size_t>(f)];
  // The vocoder draws its unvoiced excitation from rand(): the same seed for every line makes
  // each one depend on its frames alone.
  std::srand(1);
  cst_wave* w = mlsa_resynthesis(p, e, impl_->db, nullptr, 0);
  std::vector<float> out;
  if (w) {
    // The 16-bit samples are scaled by 1/32768, so -32768 becomes exactly -1 and the largest value
    // stays just under 1.
    out.resize(static_cast<std::size_t>(w->num_samples));
    for (int i = 0; i < w->num_samples; ++i)
      out[static_cast<std::size_t>(i)] = w->samples[i] / 32768.0f;
    delete_wave(w);
  }
  delete_track(p);
  if (e) delete_track(e);
  return out;
}

}  // namespace hh
