/*
 * Renders the recipes at test::effectsPath() and measures the sound: its length, onset, ending and
 * loudness. Other tests read the same recipes unrendered, to see which kinds and shapes they use
 * and where voices appear. The rest build small recipes by hand to check trimming, mixing, band
 * limits and errors. Sound is interleaved stereo, so a time becomes a frame number through the
 * rate and then a sample index by doubling.
 */
#include "tools/soundgen/effect_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "tests/tools/soundgen/test_files.h"
#include "tools/soundgen/dsp.h"
#include "tools/soundgen/effect_finish.h"
#include "tools/soundgen/levels.h"
#include "tools/soundgen/text_file.h"

namespace hh {
namespace {

constexpr int rate = 48000;

using Effects = std::vector<std::pair<std::string, std::vector<float>>>;

// Rendered on first use and kept for the run, since several tests read the same sounds. If
// rendering fails, the failure is reported once, in the test that asked first, and later callers
// get the list as the failed call left it. Check its size before indexing.
const Effects& effects() {
  static const Effects all = [] {
    Effects e;
    std::string error;
    if (!renderEffects(test::effectsPath(), e, error)) ADD_FAILURE() << error;
    return e;
  }();
  return all;
}

// Loudness as a listener would judge it: RMS over the 50 ms windows within 30 dB of the
// loudest one.
double loudnessDb(const std::vector<float>& x) {
  // 48000 / 20 is 2400 frames, or 4800 samples over both channels.
  const std::size_t window = rate / 20 * 2;
  std::vector<double> e;
  for (std::size_t at = 0; at < x.size(); at += window) {
    double sum = 0;
    const std::size_t end = std::min(x.size(), at + window);
    for (std::size_t i = at; i < end; ++i) sum += double(x[i]) * x[i];
    // The last window may be short, so each sum is divided by its own length.
    e.push_back(sum / (end - at));
  }
  // Needs at least one window, so x must not be empty.
  const double top = *std::max_element(e.begin(), e.end());
  double sum = 0;
  int n = 0;
  for (double v : e) {
    // 30 dB is a factor of 1000 in energy. Windows with energies 1, 0.5 and 0.0001 keep the first
    // two, giving a mean of 0.75 or about -1.2 dB, so a long fade does not make an effect count as
    // quieter.
    if (v >= top / 1000) {
      sum += v;
      ++n;
    }
  }
  return 10 * std::log10(sum / n);
}

TEST(Effects, StartAtOnceEndQuietlyAndStayShort) {
  std::vector<EffectRecipe> recipes;
  std::string text, error;
  ASSERT_TRUE(readTextFile(test::effectsPath(), text, error));
  ASSERT_TRUE(parseEffectRecipes(text, recipes, error)) << error;
  // Both lists must be the same length and in the same order, because k picks the sound and its
  // recipe together.
  ASSERT_EQ(effects().size(), recipes.size());
  for (std::size_t k = 0; k < recipes.size(); ++k) {
    const auto& [name, x] = effects()[k];
    EXPECT_EQ(name, recipes[k].name);
    // At least 10 ms, 960 samples. This also keeps the start of the tail loop below, 480 samples
    // before the end, from wrapping under zero.
    ASSERT_GE(x.size(), 2u * rate / 100) << name;
    EXPECT_LE(x.size(), static_cast<std::size_t>(recipes[k].maxSeconds * rate) * 2) << name;
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::abs(v));
    EXPECT_LT(peak, 1.0f) << name;
    // Heard at once (-40 dB under its peak within 5 ms) and not creeping in (-20 dB by 80 ms).
    auto firstFrameAbove = [&](float level) {
      std::size_t i = 0;
      while (i < x.size() && std::abs(x[i]) < level * peak) ++i;
      // Either channel may be the first to reach the level; halving the sample index gives its
      // frame.
      return i / 2;
    };
    EXPECT_LT(firstFrameAbove(0.01f), static_cast<std::size_t>(0.005 * rate))
        << name << " starts late";
    EXPECT_LT(firstFrameAbove(0.1f), static_cast<std::size_t>(0.08 * rate)) << name << " creeps in";
    float tail = 0;
    for (std::size_t i = x.size() - 2 * static_cast<std::size_t>(0.005 * rate); i < x.size(); ++i) {
      tail = std::max(tail, std::abs(x[i]));
    }
    // Measured against full scale, not the effect's own peak: 0.005 is about -46 dBFS.
    EXPECT_LT(tail, 0.005f) << name << " ends with a click";
  }
}

TEST(Effects, AllSitAtOneLoudnessUnderTheSinging) {
  // With no effects the mean would be 0 / 0.
  ASSERT_FALSE(effects().empty());
  double sum = 0;
  for (const auto& [name, x] : effects()) sum += loudnessDb(x);
  const double mean = sum / static_cast<double>(effects().size());
  // Each effect is held to the mean of all of them, so a change to the common level passes here
  // but one effect drifting by more than 2 dB fails.
  for (const auto& [name, x] : effects()) EXPECT_NEAR(loudnessDb(x), mean, 2.0) << name;
  EXPECT_LT(mean, -18) << "the recordings sing at about -17 dBFS";
}

TEST(Effects, TheExamplesCoverEveryKindAndShape) {
  std::vector<EffectRecipe> recipes;
  std::string text, error;
  ASSERT_TRUE(readTextFile(test::effectsPath(), text, error));
  ASSERT_TRUE(parseEffectRecipes(text, recipes, error)) << error;
  std::set<std::string> kinds, shapes;
  // Noise is recorded by its shape instead of its kind, which is why "noise" is absent from the
  // kinds expected below.
  auto note = [&](const EffectRecipe& r) {
    if (r.kind == EffectKind::notes) kinds.insert(r.notes.drums ? "drums" : "notes");
    if (r.kind == EffectKind::voice) kinds.insert("voice");
    if (r.kind == EffectKind::noise) shapes.insert(r.noise.shape);
    if (r.kind == EffectKind::mix) kinds.insert("mix");
  };
  for (const EffectRecipe& r : recipes) {
    note(r);
    // One level is enough, since the parser refuses a mix inside a mix.
    for (const EffectRecipe& part : r.parts) note(part);
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"drums", "mix", "notes", "voice"}));
  // Equality works both ways: a shape added to noiseShapes() needs an example in the effects file
  // before this passes.
  EXPECT_EQ(shapes, std::set<std::string>(noiseShapes().begin(), noiseShapes().end()));
}

// Animals make their own sounds: no voice says an animal's word for them.
TEST(Effects, NoVoiceSpeaksAnAnimalsSound) {
  std::vector<EffectRecipe> recipes;
  std::string text, error;
  ASSERT_TRUE(readTextFile(test::effectsPath(), text, error));
  ASSERT_TRUE(parseEffectRecipes(text, recipes, error)) << error;
  const std::set<std::string> animalWords = {
      "woof", "arf",   "ruff", "bow",    "yip", "meow",  "mew",  "moo",   "m'u", "neigh", "doodle",
      "honk", "quack", "oink", "squeak", "eek", "tweet", "chee", "cluck", "bvk", "gawk",  "nom"};
  auto check = [&](const std::string& name, const EffectRecipe& r) {
    if (r.kind != EffectKind::voice) return;
    std::string word;
    // The added space ends the last word. Without it a text of just "woof" would never reach the
    // comparison.
    for (char c : r.voice.text + " ") {
      // The apostrophe counts as a letter so that "m'u" stays one word. The casts are needed
      // because these functions are undefined for negative char values.
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      } else if (!word.empty()) {
        EXPECT_FALSE(animalWords.count(word)) << name << " says \"" << r.voice.text << "\"";
        word.clear();
      }
    }
  };
  for (const EffectRecipe& r : recipes) {
    check(r.name, r);
    for (const EffectRecipe& part : r.parts) check(r.name, part);
  }
}

// An effect named after an animal is that animal's own sound, with no voice in it at all.
TEST(Effects, AnAnimalsEffectHasNoVoice) {
  std::vector<EffectRecipe> recipes;
  std::string text, error;
  ASSERT_TRUE(readTextFile(test::effectsPath(), text, error));
  ASSERT_TRUE(parseEffectRecipes(text, recipes, error)) << error;
  const char* animals[] = {"dog",  "cat",   "cow",      "horse",   "rat",   "squirrel",
                           "fox",  "hippo", "elephant", "chicken", "geese", "partridge",
                           "bird", "swan",  "deer",     "rabbit",  "tiger", "monkey"};
  int named = 0;
  for (const EffectRecipe& r : recipes) {
    std::string name = r.name;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Matches anywhere in the lowered name, so "rat" also catches a name such as "rattle", which
    // then may not use a voice either.
    const bool animal = std::any_of(std::begin(animals), std::end(animals), [&](const char* a) {
      return name.find(a) != std::string::npos;
    });
    if (!animal) continue;
    ++named;
    EXPECT_NE(r.kind, EffectKind::voice) << r.name;
    for (const EffectRecipe& part : r.parts) EXPECT_NE(part.kind, EffectKind::voice) << r.name;
  }
  // Guards against a pass with nothing checked, should the names stop matching the list.
  EXPECT_GT(named, 30) << "the effects of the three songs name many animals";
}

TEST(Effects, FinishingTrimsLeadingSilenceAndLevels) {
  // Each buffer is silence and then half a second of tone. The two levels lie about 30 dB apart,
  // yet both must come out at effectRmsDb.
  for (double silence : {0.0, 0.2, 0.7}) {
    for (float level : {0.01f, 0.3f}) {
      std::vector<float> x(static_cast<std::size_t>((silence + 0.5) * rate) * 2, 0.0f);
      for (std::size_t i = static_cast<std::size_t>(silence * rate); i < x.size() / 2; ++i) {
        // i counts frames and both channels get the same value; 0.05 radians a frame is about 382
        // Hz.
        x[2 * i] = x[2 * i + 1] = level * static_cast<float>(std::sin(i * 0.05));
      }
      finishEffect(x, 2.0);
      // Half a second must remain however long the silence was, within 2 ms.
      EXPECT_NEAR(x.size() / 2.0 / rate, 0.5, 0.002) << silence;
      EXPECT_NEAR(loudnessDb(x), effectRmsDb, 0.5) << silence << " " << level;
    }
  }
}

// A part as the parser would give it, with the noise settings other than the shape left at their
// defaults.
EffectRecipe noisePart(const std::string& shape, double at, double gainDb) {
  EffectRecipe r;
  r.kind = EffectKind::noise;
  r.noise.shape = shape;
  r.at = at;
  r.gainDb = gainDb;
  return r;
}

// The highest absolute sample from `from` up to but not including `to`, in seconds. A range past
// the end is cut short, and an empty one gives 0.
float peakBetween(const std::vector<float>& x, double from, double to) {
  float peak = 0;
  const auto end = std::min(x.size(), static_cast<std::size_t>(to * rate) * 2);
  for (std::size_t i = static_cast<std::size_t>(from * rate) * 2; i < end; ++i) {
    peak = std::max(peak, std::abs(x[i]));
  }
  return peak;
}

TEST(Effects, AMixPlacesEachPartAtItsStartAndGain) {
  EffectRecipe mix;
  mix.kind = EffectKind::mix;
  mix.parts = {noisePart("pop", 0, 0), noisePart("pop", 0.5, -6)};
  std::vector<float> alone, x;
  std::string error;
  ASSERT_TRUE(renderEffectRaw(mix.parts[0], alone, error)) << error;
  ASSERT_TRUE(renderEffectRaw(mix, x, error)) << error;
  // The second part starts at 24000 frames, or 48000 samples, and the mix ends when that part
  // does.
  EXPECT_EQ(x.size(), static_cast<std::size_t>(0.5 * rate) * 2 + alone.size());
  const float first = peakBetween(x, 0, 0.4), second = peakBetween(x, 0.5, 0.9);
  // Both parts are the same pop, so their peaks differ by the gain alone: -6 dB is a factor of
  // about 0.501.
  EXPECT_NEAR(second / first, 0.5, 0.01);
  EXPECT_EQ(peakBetween(x, 0.3, 0.5), 0.0f) << "silence between the parts";
}

TEST(Effects, AMixEvensOutItsPartsBeforeTheirGains) {
  // A rustle and a pop differ in their raw level; in a mix each part sounds as loud as asked.
  for (double gainDb : {0.0, -10.0}) {
    EffectRecipe mix;
    mix.kind = EffectKind::mix;
    mix.parts = {noisePart("rustle", 0, 0), noisePart("pop", 1.0, gainDb)};
    std::vector<float> x;
    std::string error;
    ASSERT_TRUE(renderEffectRaw(mix, x, error)) << error;
    // Cutting at the second part's start separates the two only while the rustle is over within a
    // second.
    const std::size_t split = static_cast<std::size_t>(1.0 * rate) * 2;
    const std::vector<float> a(x.begin(), x.begin() + split), b(x.begin() + split, x.end());
    EXPECT_NEAR(gainToDb(activeRms(b, 2, rate) / activeRms(a, 2, rate)), gainDb, 0.5);
  }
}

// The share of a sound's energy above `hz`.
double shareAbove(const std::vector<float>& x, double hz) {
  // Two second-order filters in a row fall by 24 dB an octave, so little from below `hz` is
  // counted. They carry state from sample to sample, so each call starts with new ones.
  Biquad hp[2];
  for (Biquad& b : hp) b.highpass(hz, 0.7071, rate);
  double all = 0, high = 0;
  // Steps by whole frames and reads the left channel only.
  for (std::size_t i = 0; i < x.size(); i += 2) {
    const double h = hp[1].process(hp[0].process(x[i]));
    all += double(x[i]) * x[i];
    high += h * h;
  }
  return high / all;
}

TEST(Effects, ABandKeepsTheSoundWithinIt) {
  EffectRecipe open = noisePart("rustle", 0, 0);
  EffectRecipe narrow = open;
  narrow.bandLow = 0;
  // The cut lies more than an octave under the 4000 Hz measured below, which leaves the filter's
  // slope room to fall.
  narrow.bandHigh = 1500;
  std::vector<float> a, b;
  std::string error;
  ASSERT_TRUE(renderEffectRaw(open, a, error)) << error;
  ASSERT_TRUE(renderEffectRaw(narrow, b, error)) << error;
  ASSERT_EQ(a.size(), b.size());
  EXPECT_GT(shareAbove(a, 4000), 0.5);
  EXPECT_LT(shareAbove(b, 4000), 0.05);
}

TEST(Effects, FailsNamingTheRecipe) {
  Effects out;
  std::string error;
  EXPECT_FALSE(renderEffects("/nonexistent/effects.json", out, error));
  EXPECT_NE(error.find("/nonexistent/effects.json"), std::string::npos);
  EffectRecipe r;
  r.name = "mute";
  r.kind = EffectKind::voice;
  // Built by hand, so the parser has no chance to refuse the voice and the failure comes from
  // rendering.
  r.voice.text = "hi";
  r.voice.speech.voice = "no-such-voice";
  std::vector<float> x;
  EXPECT_FALSE(renderEffect(r, x, error));
  EXPECT_NE(error.find("mute"), std::string::npos) << error;
}

}  // namespace
}  // namespace hh
