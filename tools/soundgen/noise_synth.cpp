/*
 * Looks up a recipe's shape in a table, fills in what the recipe leaves at zero and hands a silent
 * stereo buffer to that shape's generator, which adds its sound to it. The generators here take
 * their length from the buffer and their randomness from sources seeded by the recipe, so the
 * order of random draws is part of how a seed sounds. Tones add up a running phase instead of
 * computing it from time, which lets the pitch move without jumps.
 */
#include "tools/soundgen/noise_synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "tools/soundgen/animal_calls.h"
#include "tools/soundgen/dsp.h"
#include "tools/soundgen/score.h"

namespace hh {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// Negative values count as unset too, not just zero.
double orDefault(double v, double d) {
  return v > 0 ? v : d;
}

// Rounds down to whole frames: 0.5 s at 48 kHz is 24000 frames, or 48000 floats in the stereo
// buffer.
std::size_t framesOf(double seconds) {
  return static_cast<std::size_t>(seconds * renderRate);
}

// Adds to what is there, so layers such as a splash's droplets can overlap its noise.
void putMono(std::vector<float>& out, std::size_t i, double v) {
  out[2 * i] += static_cast<float>(v);
  out[2 * i + 1] += static_cast<float>(v);
}

// Band-passed noise sweeping from `from` to `to`, swelling then fading, panned across.
void whoosh(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  NoiseSource noise(r.seed);
  Biquad band, soft;
  for (std::size_t i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / n;
    if (i % 32 == 0) {
      // The sweep is geometric, covering equal musical intervals in equal times: from 300 to 3000
      // Hz it passes about 949 Hz halfway. Both ends must be above zero. Filters that move are
      // retuned every 32 frames, about 0.7 ms, instead of at each frame.
      band.bandpass(r.from * std::pow(r.to / r.from, u), 1.6, renderRate);
      soft.lowpass(6000, 0.7, renderRate);
    }
    // Heard at once, then swelling as it passes.
    const double env = u < 0.4 ? 0.35 + 0.65 * (u / 0.4) : std::pow((1 - u) / 0.6, 1.5);
    // Both branches of the envelope reach 1 at u = 0.4, so the swell meets the fade without a
    // step.
    const double v = soft.process(band.process(noise.white())) * env;
    // The squares of the two channel gains add up to 1, which holds the power steady while the
    // sound moves from left (0.2) to right (0.8).
    const double pan = 0.2 + 0.6 * u;
    out[2 * i] += static_cast<float>(v * std::sqrt(1 - pan));
    out[2 * i + 1] += static_cast<float>(v * std::sqrt(pan));
  }
}

// A burst of low-passed noise closing down, with droplets rising in pitch after it.
void splash(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  NoiseSource noise(r.seed);
  Biquad lp;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / renderRate;
    // The cutoff starts at 6000 Hz and falls towards 800 Hz with a time constant of 0.12 s.
    if (i % 32 == 0) lp.lowpass(800 + 5200 * std::exp(-t / 0.12), 0.8, renderRate);
    const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.16);
    putMono(out, i, lp.process(noise.white()) * env);
  }
  const int drops = r.count > 0 ? r.count : 7;
  for (int d = 0; d < drops; ++d) {
    // At the shape's own 0.8 s the starts spread over 0.8 * 0.7 - 0.05 = 0.51 s after the first 50
    // ms. The inner max keeps some spread in a very short splash, and the loop below cuts off a
    // droplet that runs past the end.
    const double at = 0.05 + noise.unit() * std::max(0.05, r.duration * 0.7 - 0.05);
    const double f0 = r.from + noise.unit() * (r.to - r.from);
    const double len = 0.02 + 0.02 * noise.unit(), amp = 0.25 + 0.2 * noise.unit();
    double phase = 0;
    for (std::size_t k = 0; k < framesOf(len); ++k) {
      const std::size_t i = framesOf(at) + k;
      if (i >= n) break;
      const double u = static_cast<double>(k) / framesOf(len);
      // The pitch climbs to 1.8 times f0 over the droplet, while the half sine below brings its
      // level from zero and back to zero.
      phase += twoPi * f0 * (1 + 0.8 * u) / renderRate;
      putMono(out, i, amp * std::sin(phase) * std::sin(std::numbers::pi * u));
    }
  }
}

// A soft puff: noise closing from bright to dull over a low thump.
void poof(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  NoiseSource noise(r.seed);
  Biquad lp;
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / n, t = static_cast<double>(i) / renderRate;
    if (i % 32 == 0) lp.lowpass(r.from * std::pow(r.to / r.from, u), 0.7, renderRate);
    // The square makes the fade fast at first and lands on silence at the end of the buffer,
    // whatever the duration.
    const double env = std::min(1.0, t / 0.008) * std::pow(1 - u, 2);
    phase += twoPi * 90 / renderRate;
    putMono(out, i, lp.process(noise.white()) * env + 0.5 * std::sin(phase) * std::exp(-t / 0.06));
  }
}

// A bubble pop: a quick downward chirp with a tiny click.
void pop(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  NoiseSource noise(r.seed);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / renderRate;
    // Starts at `from` and closes in on `to`: with 900 and 250 Hz it is near 250 + 650 * 0.37 =
    // 489 Hz after 12 ms.
    const double f = r.to + (r.from - r.to) * std::exp(-t / 0.012);
    phase += twoPi * f / renderRate;
    // Noise is drawn only during the first 2 ms; the click fades to nothing by then.
    const double click = t < 0.002 ? noise.white() * (1 - t / 0.002) * 0.4 : 0;
    putMono(out, i, std::min(1.0, t / 0.0005) * std::exp(-t / 0.035) * std::sin(phase) + click);
  }
}

// Leaves or paper: high-passed noise broken into many small crackles.
void rustle(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  // A second source drives the crackles and the channel differences, leaving the hiss its own
  // sequence.
  NoiseSource noise(r.seed), grains(r.seed + 7);
  Biquad hp, lp;
  hp.highpass(r.from, 0.7, renderRate);
  lp.lowpass(r.to, 0.7, renderRate);
  double grain = 0, target = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / n, t = static_cast<double>(i) / renderRate;
    // Cubing makes most crackles faint and a few strong: a draw of 0.5 becomes 0.125.
    if (i % 240 == 0) target = std::pow(grains.unit(), 3);  // a new crackle every 5 ms
    // Moves 2% of the remaining way per frame, about 1 ms to settle, so a new target does not
    // click.
    grain += (target - grain) * 0.02;
    const double env = std::min(1.0, t / 0.01) * std::min(1.0, (1 - u) / 0.3);
    const double v = lp.process(hp.process(noise.white())) * (0.15 + grain) * env;
    // Separate draws for left and right make the two sides differ slightly, which widens the
    // sound.
    out[2 * i] += static_cast<float>(v * (0.8 + 0.2 * grains.white()));
    out[2 * i + 1] += static_cast<float>(v * (0.8 + 0.2 * grains.white()));
  }
}

// A steam train: noise bursts at a steady rate, the first of each pair stronger.
void chuff(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  NoiseSource noise(r.seed);
  Biquad band, lp;
  band.bandpass(r.from, 0.9, renderRate);
  lp.lowpass(r.to, 0.7, renderRate);
  const int count = r.count > 0 ? r.count : 4;
  const double period = 1.0 / orDefault(r.rate, 4);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / renderRate;
    // `k` numbers the burst and `since` is the time within it. At 4 a second, t = 0.6 gives k = 2
    // and since = 0.1, a strong beat. Once `count` bursts have passed the envelope stays at zero
    // for the rest of the buffer.
    const int k = static_cast<int>(t / period);
    const double since = t - k * period;
    const double accent = k % 2 == 0 ? 1.0 : 0.65;
    const double env =
        k < count ? accent * std::min(1.0, since / 0.006) * std::exp(-since / 0.07) : 0;
    putMono(out, i, lp.process(band.process(noise.white())) * env);
  }
}

// A train whistle: three pipes a minor chord apart, breathy, with a slight rise and vibrato.
void steamWhistle(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  NoiseSource noise(r.seed);
  Biquad breath;
  breath.bandpass(r.from * 2, 2, renderRate);
  // Three and seven semitones above the root: 520 Hz goes with about 618 and 779 Hz.
  const double ratios[] = {1.0, 1.189, 1.498};
  double phases[3] = {0, 0, 0};
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / renderRate, u = static_cast<double>(i) / n;
    // Begins 3% flat and settles onto the pitch with a time constant of 60 ms.
    const double rise = 1 - 0.03 * std::exp(-t / 0.06);
    const double vib = 1 + 0.004 * std::sin(twoPi * 5.5 * t);
    double v = 0;
    for (int p = 0; p < 3; ++p) {
      phases[p] += twoPi * r.from * ratios[p] * rise * vib / renderRate;
      v += std::sin(phases[p]) + 0.15 * std::sin(2 * phases[p]);
    }
    // (1 - u) * duration is the time left in seconds, so the fade takes the last 0.2 s of a
    // whistle of any longer length.
    const double env = std::min(1.0, t / 0.06) * std::min(1.0, (1 - u) * r.duration / 0.2);
    putMono(out, i, (0.3 * v + 0.6 * breath.process(noise.white())) * env);
  }
}

// A propeller plane going by: a buzzing engine, its blades beating, its pitch gliding.
void drone(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  NoiseSource noise(r.seed);
  Biquad lp;
  lp.lowpass(1400, 0.7, renderRate);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / renderRate, u = static_cast<double>(i) / n;
    const double f = r.from + (r.to - r.from) * u;
    phase += twoPi * f / renderRate;
    double saw = 0;
    // Sixteen harmonics at 1/h approximate a sawtooth. Stopping there keeps the top one at 16 *
    // 112 = 1792 Hz for the shape's own pitch, far below half the sample rate, so nothing folds
    // back.
    for (int h = 1; h <= 16; ++h) saw += std::sin(h * phase) / h;
    // Dips the level to 0.65 and back 19 times a second.
    const double blades = 1 - 0.35 * (0.5 + 0.5 * std::sin(twoPi * 19 * t));
    const double env =
        (0.5 + 0.5 * std::min(1.0, t / 0.35)) * std::min(1.0, (1 - u) * r.duration / 0.45);
    const double v = lp.process(0.4 * saw + 0.15 * noise.white()) * blades * env;
    const double pan = 0.25 + 0.5 * u;
    out[2 * i] += static_cast<float>(v * std::sqrt(1 - pan));
    out[2 * i + 1] += static_cast<float>(v * std::sqrt(pan));
  }
}

// A spring: a twangy tone gliding from `from` up to `to`, its wobble dying away.
void boing(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / renderRate, u = static_cast<double>(i) / n;
    const double glide = r.from + (r.to - r.from) * (1 - std::exp(-t / 0.06));
    // The wobble starts at 22% of the pitch and its decay scales with the duration, so a longer
    // spring also wobbles longer.
    const double wobble = 1 + 0.22 * std::sin(twoPi * 15 * t) * std::exp(-t / (0.35 * r.duration));
    phase += twoPi * glide * wobble / renderRate;
    const double tone = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
    const double env = std::min(1.0, t / 0.002) * std::exp(-3 * u) * std::min(1.0, (1 - u) / 0.1);
    putMono(out, i, 0.6 * tone * env);
  }
}

// A fire: a low roar with `rate` sharp crackles a second, bright and dull ones at random.
void crackle(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  NoiseSource noise(r.seed), pops(r.seed + 3);
  Biquad roar, bright;
  roar.lowpass(r.from, 0.7, renderRate);
  bright.highpass(r.to, 0.7, renderRate);
  // A probability per frame: 25 a second at 48 kHz is about 0.0005, so crackles come irregularly
  // but average the wanted rate.
  const double chance = orDefault(r.rate, 25) / renderRate;
  double spark = 0, sparkDecay = 0, pan = 0.5;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / renderRate, u = static_cast<double>(i) / n;
    // A crackle at once, so the fire is heard from the first moment.
    if (i == 0 || pops.unit() < chance) {
      // A new crackle replaces the level, decay and position of one still dying away; the two are
      // not summed.
      spark = 0.4 + 0.6 * pops.unit();
      // Turns a decay time of 0.8 ms plus a random part into the factor applied at each frame.
      sparkDecay = std::exp(-1.0 / (renderRate * (0.0008 + 0.003 * pops.unit())));
      pan = 0.2 + 0.6 * pops.unit();
    }
    const double env = std::min(1.0, t / 0.03) * std::min(1.0, (1 - u) / 0.3);
    // The roar goes equally to both sides; only the crackles are panned.
    const double bed = 1.6 * roar.process(noise.white());
    const double crack = bright.process(noise.white()) * spark;
    spark *= sparkDecay;
    out[2 * i] += static_cast<float>((bed + crack * std::sqrt(1 - pan)) * env);
    out[2 * i + 1] += static_cast<float>((bed + crack * std::sqrt(pan)) * env);
  }
}

// Air bubbles coming up in water: `count` quick rising blips between `from` and `to` Hz.
void bubbles(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  NoiseSource noise(r.seed);
  const int count = r.count > 0 ? r.count : 6;
  for (int b = 0; b < count; ++b) {
    // The first bubble at once, the rest spread over the sound with a little jitter.
    const double slot = r.duration * 0.85 / count;
    const double at = b == 0 ? 0 : slot * (b + 0.3 * noise.white());
    const double f0 = r.from + noise.unit() * (r.to - r.from);
    const double len = 0.03 + 0.05 * noise.unit(), amp = 0.5 + 0.5 * noise.unit();
    const double pan = 0.25 + 0.5 * noise.unit();
    double phase = 0;
    const std::size_t start = framesOf(std::max(0.0, at)), frames = framesOf(len);
    for (std::size_t k = 0; k < frames && start + k < n; ++k) {
      const double tk = static_cast<double>(k) / renderRate, u = static_cast<double>(k) / frames;
      // Squaring `u` makes the rise slow at first and quick at the end, where the pitch reaches
      // 2.5 times f0.
      phase += twoPi * f0 * (1 + 1.5 * u * u) / renderRate;
      const double env = std::min(1.0, tk / 0.001) * std::pow(1 - u, 1.5);
      const double v = amp * std::sin(phase) * env;
      out[2 * (start + k)] += static_cast<float>(v * std::sqrt(1 - pan));
      out[2 * (start + k) + 1] += static_cast<float>(v * std::sqrt(pan));
    }
  }
}

// A flying saucer: a round tone sliding from `from` to `to` Hz, wobbling `rate` times a second.
void warble(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  const double wobbles = orDefault(r.rate, 7);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / renderRate, u = static_cast<double>(i) / n;
    // The wobble swings 9% either way around a straight slide from `from` to `to`.
    const double f = (r.from + (r.to - r.from) * u) * (1 + 0.09 * std::sin(twoPi * wobbles * t));
    phase += twoPi * f / renderRate;
    const double tone = std::sin(phase) + 0.25 * std::sin(3 * phase) + 0.1 * std::sin(5 * phase);
    const double env = std::min(1.0, t / 0.004) * std::min(1.0, (1 - u) / 0.2);
    // Drifts between 0.2 and 0.8 across the stereo field, a little under once a second.
    const double pan = 0.5 + 0.3 * std::sin(twoPi * 0.8 * t);
    out[2 * i] += static_cast<float>(0.5 * tone * env * std::sqrt(1 - pan));
    out[2 * i + 1] += static_cast<float>(0.5 * tone * env * std::sqrt(pan));
  }
}

// A balloon bursting: a sharp crack of bright noise, the rubber's slap, a short ring of air.
void burst(const NoiseRecipe& r, std::vector<float>& out) {
  const std::size_t n = out.size() / 2;
  NoiseSource noise(r.seed);
  Biquad bright, air;
  bright.highpass(r.from, 0.7, renderRate);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / renderRate;
    // Falls from `to` + 400 Hz towards 400 Hz, dulling the tail as it fades.
    if (i % 32 == 0) air.lowpass(r.to * std::exp(-t / 0.05) + 400, 0.8, renderRate);
    const double crack = bright.process(noise.white()) * std::exp(-t / 0.006);
    const double tail = air.process(noise.white()) * 0.5 * std::exp(-t / 0.05);
    phase += twoPi * 130 / renderRate;
    const double slap = 0.6 * std::sin(phase) * std::exp(-t / 0.012);
    // The layers die at different speeds, the crack in about 6 ms, the slap in 12 and the tail in
    // 50, so one gives way to the next. The 0.3 ms ramp starts them from zero.
    putMono(out, i, std::min(1.0, t / 0.0003) * (1.6 * crack + tail + slap));
  }
}

// Built on the first call and kept for the life of the process, so references into it stay valid.
const std::map<std::string, NoiseShape>& shapes() {
  static const std::map<std::string, NoiseShape> table = [] {
    std::map<std::string, NoiseShape> t = {
        {"whoosh", {0.6, 300, 3000, whoosh}},
        {"splash", {0.8, 600, 1400, splash}},
        {"poof", {0.45, 2500, 250, poof}},
        {"pop", {0.15, 900, 250, pop}},
        {"rustle", {0.9, 2000, 9000, rustle}},
        {"chuff", {1.2, 700, 2500, chuff}},
        {"steam_whistle", {1.2, 520, 0, steamWhistle}},
        {"drone", {1.8, 95, 112, drone}},
        {"boing", {0.7, 180, 420, boing}},
        {"crackle", {1.2, 300, 2500, crackle}},
        {"bubbles", {0.8, 400, 1200, bubbles}},
        {"warble", {1.0, 700, 1100, warble}},
        {"burst", {0.35, 1500, 9000, burst}},
    };
    // insert() keeps existing entries, so a shape above wins over an animal of the same name.
    t.insert(animalShapes().begin(), animalShapes().end());
    return t;
  }();
  return table;
}

}  // namespace

// Follows the map's order, so the names come out sorted.
const std::vector<std::string>& noiseShapes() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& [name, shape] : shapes()) v.push_back(name);
    return v;
  }();
  return names;
}

// On failure `stereo` is left as it was.
bool synthesizeNoise(const NoiseRecipe& recipe, std::vector<float>& stereo, std::string& error) {
  auto it = shapes().find(recipe.shape);
  if (it == shapes().end()) {
    error = "unknown noise shape \"" + recipe.shape + "\"";
    return false;
  }
  NoiseRecipe r = recipe;
  r.duration = orDefault(r.duration, it->second.duration);
  r.from = orDefault(r.from, it->second.from);
  r.to = orDefault(r.to, it->second.to);
  // Tested after the defaults are in, on the duration that will be used; exactly 10 s still
  // passes.
  if (r.duration > 10) {
    error = "a noise of " + std::to_string(r.duration) + " s is too long for an effect";
    return false;
  }
  // Generators add to the buffer and read their length from it, so it must be sized and zeroed
  // before the call.
  stereo.assign(framesOf(r.duration) * 2, 0.0f);
  it->second.make(r, stereo);
  return true;
}

}  // namespace hh
