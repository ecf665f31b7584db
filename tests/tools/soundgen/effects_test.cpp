#include "tools/soundgen/effect_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/tools/soundgen/test_files.h"
#include "tools/soundgen/effect_finish.h"
#include "tools/soundgen/text_file.h"

namespace hh {
namespace {

constexpr int rate = 48000;

using Effects = std::vector<std::pair<std::string, std::vector<float>>>;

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
  const std::size_t window = rate / 20 * 2;
  std::vector<double> e;
  for (std::size_t at = 0; at < x.size(); at += window) {
    double sum = 0;
    const std::size_t end = std::min(x.size(), at + window);
    for (std::size_t i = at; i < end; ++i) sum += double(x[i]) * x[i];
    e.push_back(sum / (end - at));
  }
  const double top = *std::max_element(e.begin(), e.end());
  double sum = 0;
  int n = 0;
  for (double v : e) {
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
  ASSERT_EQ(effects().size(), recipes.size());
  for (std::size_t k = 0; k < recipes.size(); ++k) {
    const auto& [name, x] = effects()[k];
    EXPECT_EQ(name, recipes[k].name);
    ASSERT_GE(x.size(), 2u * rate / 100) << name;
    EXPECT_LE(x.size(), static_cast<std::size_t>(recipes[k].maxSeconds * rate) * 2) << name;
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::abs(v));
    EXPECT_LT(peak, 1.0f) << name;
    // Heard at once (-40 dB under its peak within 5 ms) and not creeping in (-20 dB by 80 ms).
    auto firstFrameAbove = [&](float level) {
      std::size_t i = 0;
      while (i < x.size() && std::abs(x[i]) < level * peak) ++i;
      return i / 2;
    };
    EXPECT_LT(firstFrameAbove(0.01f), static_cast<std::size_t>(0.005 * rate))
        << name << " starts late";
    EXPECT_LT(firstFrameAbove(0.1f), static_cast<std::size_t>(0.08 * rate)) << name << " creeps in";
    float tail = 0;
    for (std::size_t i = x.size() - 2 * static_cast<std::size_t>(0.005 * rate); i < x.size(); ++i) {
      tail = std::max(tail, std::abs(x[i]));
    }
    EXPECT_LT(tail, 0.005f) << name << " ends with a click";
  }
}

TEST(Effects, AllSitAtOneLoudnessUnderTheSinging) {
  ASSERT_FALSE(effects().empty());
  double sum = 0;
  for (const auto& [name, x] : effects()) sum += loudnessDb(x);
  const double mean = sum / static_cast<double>(effects().size());
  for (const auto& [name, x] : effects()) EXPECT_NEAR(loudnessDb(x), mean, 2.0) << name;
  EXPECT_LT(mean, -18) << "the recordings sing at about -17 dBFS";
}

TEST(Effects, TheExamplesCoverEveryKindAndShape) {
  std::vector<EffectRecipe> recipes;
  std::string text, error;
  ASSERT_TRUE(readTextFile(test::effectsPath(), text, error));
  ASSERT_TRUE(parseEffectRecipes(text, recipes, error)) << error;
  std::set<std::string> kinds, shapes;
  for (const EffectRecipe& r : recipes) {
    if (r.kind == EffectKind::notes) kinds.insert(r.notes.drums ? "drums" : "notes");
    if (r.kind == EffectKind::voice) kinds.insert("voice");
    if (r.kind == EffectKind::noise) shapes.insert(r.noise.shape);
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"drums", "notes", "voice"}));
  EXPECT_EQ(shapes, std::set<std::string>(noiseShapes().begin(), noiseShapes().end()));
}

TEST(Effects, FinishingTrimsLeadingSilenceAndLevels) {
  for (double silence : {0.0, 0.2, 0.7}) {
    for (float level : {0.01f, 0.3f}) {
      std::vector<float> x(static_cast<std::size_t>((silence + 0.5) * rate) * 2, 0.0f);
      for (std::size_t i = static_cast<std::size_t>(silence * rate); i < x.size() / 2; ++i) {
        x[2 * i] = x[2 * i + 1] = level * static_cast<float>(std::sin(i * 0.05));
      }
      finishEffect(x, 2.0);
      EXPECT_NEAR(x.size() / 2.0 / rate, 0.5, 0.002) << silence;
      EXPECT_NEAR(loudnessDb(x), effectRmsDb, 0.5) << silence << " " << level;
    }
  }
}

TEST(Effects, FailsNamingTheRecipe) {
  Effects out;
  std::string error;
  EXPECT_FALSE(renderEffects("/nonexistent/effects.json", out, error));
  EXPECT_NE(error.find("/nonexistent/effects.json"), std::string::npos);
  EffectRecipe r;
  r.name = "mute";
  r.kind = EffectKind::voice;
  r.voice.text = "hi";
  r.voice.speech.voice = "no-such-voice";
  std::vector<float> x;
  EXPECT_FALSE(renderEffect(r, x, error));
  EXPECT_NE(error.find("mute"), std::string::npos) << error;
}

}  // namespace
}  // namespace hh
