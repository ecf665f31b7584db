/*
 * Synthesizes animal sounds by adding them into a stereo buffer that the caller has already sized.
 * The shape functions turn a recipe's duration, base pitch and count into contours, mostly as
 * multiples of the pitch and fractions of the call, and hand them to addCall for throaty voices or
 * addChirp for whistled ones; the nibbling writes filtered noise itself. Each function seeds its
 * own noise source from the recipe, so a recipe repeats exactly as long as the order of random
 * draws stays the same. The table at the end maps names to these functions.
 */
#include "tools/soundgen/animal_calls.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/call_voice.h"
#include "tools/soundgen/dsp.h"
#include "tools/soundgen/score.h"

namespace hh {
namespace {

// A count of zero or less means the recipe leaves it open. The result is used as a divisor, so the
// fallback must be positive.
int countOf(const NoiseRecipe& r, int fallback) {
  return r.count > 0 ? r.count : fallback;
}

// Where call k of `count` starts when they share the sound evenly, the first at once.
double slotStart(const NoiseRecipe& r, int k, int count) {
  // The duration is a double and comes first, so nothing is lost to integer division: 0.6 s shared
  // by 3 calls gives 0, 0.2 and 0.4.
  return r.duration * k / count;
}

// Takes one draw from the shared noise source, so adding or removing a call to it changes all the
// randomness that follows in the same sound.
double pan(NoiseSource& n) {
  return 0.4 + 0.2 * n.unit();
}

// A dog's bark: a harsh burst whose pitch jumps up and falls, its mouth opening and closing.
void bark(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const int count = countOf(r, 1);
  // The size scales the formants and shortens the bark. At 380 Hz it is 1 and a bark lasts at most
  // 0.15 s; at 1520 Hz it is 2, which doubles the resonances and limits the bark to 0.125 s.
  const double slot = r.duration / count, f = r.from, size = std::sqrt(f / 380);
  for (int k = 0; k < count; ++k) {
    CallShape c;
    c.seconds = std::min(slot * 0.85, 0.1 + 0.05 / size);
    // The random lift moves only the first two pitch points, so repeated barks differ in their
    // attack but fall to the same end.
    const double lift = 1 + 0.05 * noise.white();
    c.f0 = {{0, 0.8 * f * lift}, {0.2, 1.25 * f * lift}, {0.6, 1.0 * f}, {1, 0.6 * f}};
    c.level = {{0, 0.5}, {0.1, 1}, {0.45, 0.8}, {1, 0}};
    c.formants[0] = {{0, 450 * size}, {0.25, 850 * size}, {1, 500 * size}};
    c.formants[1] = {{0, 1100 * size}, {0.25, 1500 * size}, {1, 1200 * size}};
    c.formants[2] = {{0, 2600 * size}};
    c.formantQ = 4;
    c.breath = 0.3;
    c.rough = 0.6;
    addCall(c, slotStart(r, k, count), pan(noise), noise, out);
  }
}

// A cat's meow: a nasal "m" opening to a bright "e-aa" and closing to "ow", the pitch rising
// then falling.
void meow(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const int count = countOf(r, 1);
  const double slot = r.duration / count, f = r.from;
  for (int k = 0; k < count; ++k) {
    CallShape c;
    // Sounding for nine tenths of the slot leaves a short silence before the next meow.
    c.seconds = slot * 0.9;
    c.f0 = {{0, 0.8 * f}, {0.35, 1.15 * f}, {0.7, 1.0 * f}, {1, 0.7 * f}};
    c.level = {{0, 0.4}, {0.12, 0.7}, {0.3, 1}, {0.8, 0.8}, {1, 0}};
    // The formants are fixed in Hz, unlike the bark's: another base pitch changes the note but
    // keeps the same vowels.
    c.formants[0] = {{0, 400}, {0.2, 850}, {0.6, 900}, {1, 500}};
    c.formants[1] = {{0, 1200}, {0.25, 2000}, {0.6, 1600}, {1, 950}};
    c.formants[2] = {{0, 3200}};
    c.breath = 0.12;
    c.rough = 0.1;
    c.wobbleRate = 6;
    c.wobbleDepth = 0.012;
    addCall(c, slotStart(r, k, count), pan(noise), noise, out);
  }
}

// A cow's moo: a low hum through closed lips opening to a long, round "oo-oh".
void moo(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const double f = r.from;
  CallShape c;
  // One call fills the whole duration; the recipe's count is not used here.
  c.seconds = r.duration;
  c.f0 = {{0, 0.85 * f}, {0.2, 1.0 * f}, {0.65, 1.06 * f}, {1, 0.78 * f}};
  c.level = {{0, 0.35}, {0.15, 0.6}, {0.3, 1}, {0.85, 0.85}, {1, 0}};
  c.formants[0] = {{0, 260}, {0.25, 480}, {0.8, 520}, {1, 380}};
  c.formants[1] = {{0, 650}, {0.25, 850}, {1, 720}};
  c.formants[2] = {{0, 2300}};
  c.formantQ = 5;
  c.breath = 0.12;
  c.rough = 0.35;
  addCall(c, 0, 0.5, noise, out);
}

// A horse's whinny: a high, fluttering squeal sliding down, the flutter pulsing its level,
// ending in two breathy snorts.
void whinny(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const double f = r.from;
  CallShape c;
  // The squeal takes the first 72% and the snorts start at 74% and 87%, each 10% long, so nothing
  // overlaps. In 1.4 s the squeal ends near 1.01 s and the snorts run from about 1.04 to 1.18 and
  // 1.22 to 1.36.
  c.seconds = r.duration * 0.72;
  c.f0 = {{0, 0.9 * f}, {0.1, 1.1 * f}, {0.6, 0.85 * f}, {1, 0.5 * f}};
  c.level = {{0, 0.6}, {0.08, 1}, {0.7, 0.8}, {1, 0}};
  c.formants[0] = {{0, 900}, {1, 700}};
  c.formants[1] = {{0, 2000}, {1, 1600}};
  c.formants[2] = {{0, 3200}};
  c.formantQ = 4;
  c.breath = 0.25;
  c.rough = 0.4;
  c.wobbleRate = 11;
  c.wobbleDepth = 0.1;
  // The tremolo follows the same 11 Hz wobble as the pitch, so the level swings between 0.4 and 1
  // and is loudest where the pitch is highest.
  c.tremolo = 0.6;
  addCall(c, 0, 0.5, noise, out);
  for (int k = 0; k < 2; ++k) {
    CallShape snort;
    snort.seconds = r.duration * 0.1;
    // Far below the squeal's pitch and with 80% noise in the source, so it is heard as breath more
    // than as a note. The third formant stays empty and is skipped.
    snort.f0 = {{0, 0.2 * f}, {1, 0.15 * f}};
    snort.level = {{0, 1}, {1, 0}};
    snort.formants[0] = {{0, 600}};
    snort.formants[1] = {{0, 1400}};
    snort.formantQ = 2;
    snort.breath = 0.8;
    snort.rough = 0.5;
    addCall(snort, r.duration * (0.74 + 0.13 * k), 0.5, noise, out);
  }
}

// A rooster's crow: "cock-a-doodle-doo", five harsh notes, the last one long and falling.
void crow(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const double f = r.from, d = r.duration;
  // Start and length are fractions of the duration, the two pitches are multiples of the base
  // pitch, and f1 and f2 are formants in Hz.
  struct Note {
    double at, length, f0From, f0To, f1, f2;
  };
  // Each note ends before the next begins, and the last ends at 0.98 of the duration. Keep those
  // gaps when changing a row, or the syllables run together.
  const Note notes[] = {{0.0, 0.09, 0.85, 0.95, 750, 1500},  // cock
                        {0.12, 0.06, 0.95, 1.0, 800, 1700},  // a
                        {0.2, 0.13, 1.0, 1.35, 550, 1100},   // doo
                        {0.35, 0.11, 1.4, 1.25, 650, 1400},  // dle
                        {0.48, 0.5, 1.45, 1.1, 600, 1200}};  // doooo
  for (const Note& n : notes) {
    CallShape c;
    c.seconds = n.length * d;
    // The pitch overshoots its target by 3% a quarter of the way in, then settles. With a 520 Hz
    // base the third note goes from 520 to about 723 and ends at 702 Hz.
    c.f0 = {{0, n.f0From * f}, {0.25, n.f0To * f * 1.03}, {1, n.f0To * f}};
    c.level = {{0, 0.7}, {0.1, 1}, {0.8, 0.85}, {1, 0}};
    c.formants[0] = {{0, n.f1}};
    c.formants[1] = {{0, n.f2}};
    c.formants[2] = {{0, 2900}};
    c.formantQ = 4;
    c.breath = 0.3;
    c.rough = 0.7;
    c.wobbleRate = 7;
    c.wobbleDepth = 0.015;
    addCall(c, n.at * d, 0.5, noise, out);
  }
}

// A hen: short clucks, then a loud drawn-out "ba-gawk" rising and falling.
void cluck(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const int clucks = countOf(r, 2);
  // The short notes share the first 55% of the duration. The divisor has one more than the count
  // because the "ba" before the "gawk" takes a step as well.
  const double f = r.from, step = r.duration * 0.55 / (clucks + 1);
  // Runs one past the count on purpose: the extra, slightly shorter note is the "ba". For 0.9 s
  // and 2 clucks the step is 0.165 s, so clucks start at 0 and 0.165 and the "ba" at 0.33.
  for (int k = 0; k <= clucks; ++k) {
    CallShape c;
    c.seconds = k < clucks ? 0.07 : 0.06;
    c.f0 = {{0, 1.05 * f}, {1, 0.85 * f}};
    c.level = {{0, 1}, {1, 0.2}};
    c.formants[0] = {{0, 650}};
    c.formants[1] = {{0, 1500}};
    c.formants[2] = {{0, 2800}};
    c.formantQ = 4;
    c.breath = 0.3;
    c.rough = 0.6;
    addCall(c, k * step, pan(noise), noise, out);
  }
  CallShape gawk;
  gawk.seconds = r.duration * 0.4;
  gawk.f0 = {{0, 1.1 * f}, {0.3, 1.7 * f}, {1, 1.2 * f}};
  gawk.level = {{0, 0.6}, {0.15, 1}, {0.75, 0.8}, {1, 0}};
  gawk.formants[0] = {{0, 700}, {0.3, 900}, {1, 700}};
  gawk.formants[1] = {{0, 1300}, {0.3, 1700}, {1, 1400}};
  gawk.formants[2] = {{0, 3000}};
  gawk.formantQ = 4;
  gawk.breath = 0.25;
  gawk.rough = 0.65;
  // Starts 0.02 s after the 0.06 s "ba" has ended. In the same example that is 0.41 s, and with a
  // length of 0.36 s the call ends at 0.77 s, inside the 0.9 s.
  addCall(gawk, clucks * step + 0.08, 0.5, noise, out);
}

// A goose's honk: a brassy, nasal blare, rising a little and dropping at its end.
void honk(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const int count = countOf(r, 2);
  const double slot = r.duration / count, f = r.from;
  for (int k = 0; k < count; ++k) {
    CallShape c;
    // The cap keeps a honk short when few of them share a long sound; otherwise a quarter of the
    // slot stays silent. With 2 honks in 0.6 s each lasts 0.225 s.
    c.seconds = std::min(0.3, slot * 0.75);
    c.f0 = {{0, 0.9 * f}, {0.3, 1.05 * f}, {0.8, 1.0 * f}, {1, 0.8 * f}};
    c.level = {{0, 0.7}, {0.1, 1}, {0.85, 0.9}, {1, 0}};
    c.formants[0] = {{0, 750}};
    c.formants[1] = {{0, 1500}, {0.5, 1700}, {1, 1400}};
    c.formants[2] = {{0, 2700}};
    // A higher Q than the other calls use narrows the resonances, which gives the nasal ring.
    c.formantQ = 7;
    c.breath = 0.12;
    c.rough = 0.45;
    addCall(c, slotStart(r, k, count), pan(noise), noise, out);
  }
}

// A hippo: deep, rumbling grunts, the last drawn out.
void grunt(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const int count = countOf(r, 3);
  const double slot = r.duration / count, f = r.from;
  for (int k = 0; k < count; ++k) {
    CallShape c;
    // All but the last grunt fill 55% of their slot and the last fills 90%. With 3 in 0.9 s that
    // is 0.165, 0.165 and 0.27 s.
    c.seconds = slot * (k + 1 < count ? 0.55 : 0.9);
    c.f0 = {{0, 1.1 * f}, {0.3, 1.0 * f}, {1, 0.8 * f}};
    c.level = {{0, 0.8}, {0.1, 1}, {0.7, 0.7}, {1, 0}};
    c.formants[0] = {{0, 320}, {0.4, 420}, {1, 300}};
    c.formants[1] = {{0, 750}};
    c.formants[2] = {{0, 1900}};
    c.formantQ = 4;
    c.breath = 0.3;
    c.rough = 0.75;
    addCall(c, slotStart(r, k, count), 0.5, noise, out);
  }
}

// An elephant's trumpet: a loud, rough blare swooping up and falling away.
void trumpet(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const double f = r.from;
  CallShape c;
  c.seconds = r.duration;
  c.f0 = {{0, 0.75 * f}, {0.2, 1.25 * f}, {0.55, 1.15 * f}, {1, 0.7 * f}};
  c.level = {{0, 0.5}, {0.12, 1}, {0.7, 0.85}, {1, 0}};
  c.formants[0] = {{0, 900}};
  c.formants[1] = {{0, 1800}, {0.3, 2200}, {1, 1700}};
  c.formants[2] = {{0, 3300}};
  // The low Q makes wide resonances that let more of the rough source through, for a blare and not
  // a vowel.
  c.formantQ = 3;
  c.breath = 0.3;
  c.rough = 0.6;
  c.wobbleRate = 9;
  c.wobbleDepth = 0.02;
  addCall(c, 0, 0.5, noise, out);
}

// A mouse's squeaks: short, very high glides.
void squeak(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const int count = countOf(r, 2);
  const double slot = r.duration / count, f = r.from;
  for (int k = 0; k < count; ++k) {
    // Shifts the start and the peak of the glide but not its end. It has to be drawn before the
    // pan, as swapping the two would change the result for a given seed.
    const double lift = 1 + 0.08 * noise.white();
    addChirp(slotStart(r, k, count), std::min(0.14, slot * 0.7),
             {{0, 0.85 * f * lift}, {0.3, 1.15 * f * lift}, {1, 0.9 * f}},
             {{0, 0.8}, {0.2, 1}, {1, 0.3}}, pan(noise), out);
  }
}

// A small bird's tweets: quick sweeps down and up again.
void tweet(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const int count = countOf(r, 3);
  const double slot = r.duration / count, f = r.from;
  for (int k = 0; k < count; ++k) {
    // Here the lift scales all three points, so a whole tweet moves up or down and keeps its
    // shape.
    const double lift = 1 + 0.1 * noise.white();
    addChirp(slotStart(r, k, count), std::min(0.09, slot * 0.7),
             {{0, 1.2 * f * lift}, {0.45, 0.65 * f * lift}, {1, 1.05 * f * lift}},
             {{0, 0.6}, {0.3, 1}, {1, 0.4}}, pan(noise), out);
  }
}

// A squirrel's chatter: a quick run of clicky, high "chuk" chirps, `rate` a second.
void chatter(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  // Without a rate there are 14 chirps a second, a period of about 0.071 s. Seven tenths of that
  // is 0.05 s, so the 0.045 s cap below sets the chirp's length.
  const double period = 1.0 / (r.rate > 0 ? r.rate : 14), f = r.from;
  Biquad click;
  click.bandpass(4500, 1.5, renderRate);
  const double chirp = std::min(0.045, period * 0.7);
  // A chirp that would not fit whole is left out. At the default rate 0.6 s holds 8 of them, the
  // last starting at 0.5 s.
  for (double at = 0; at + chirp <= r.duration; at += period) {
    const double lift = 1 + 0.1 * noise.white(), p = pan(noise);
    addChirp(at, chirp, {{0, 1.3 * f * lift}, {1, 0.8 * f * lift}}, {{0, 1}, {1, 0.4}}, p, out);
    // A 4 ms burst of band-passed noise, fading linearly to nothing, lies over the chirp's start
    // and makes it clicky. It goes equally to both sides while the chirp itself is panned.
    for (std::size_t k = 0; k < renderRate / 250; ++k) {
      const std::size_t i = static_cast<std::size_t>(at * renderRate) + k;
      if (2 * i + 1 >= out.size()) break;
      const auto v =
          static_cast<float>(0.6 * click.process(noise.white()) * (1 - k * 250.0 / renderRate));
      out[2 * i] += v;
      out[2 * i + 1] += v;
    }
  }
}

// Nibbling: `count` little bites, each a cluster of dry crunches.
void nibble(const NoiseRecipe& r, std::vector<float>& out) {
  NoiseSource noise(r.seed);
  const int bites = countOf(r, 3);
  const double slot = r.duration / bites;
  Biquad band;
  band.bandpass(r.from, 1.2, renderRate);
  for (int b = 0; b < bites; ++b) {
    const int crunches = 6 + static_cast<int>(noise.unit() * 3);
    for (int c = 0; c < crunches; ++c) {
      // Crunches start within the first three quarters of the slot, which leaves a pause between
      // bites. With 3 bites in 0.6 s, the starts of a bite lie within 0.15 s of its beginning.
      const double at = slotStart(r, b, bites) + slot * 0.75 * c / crunches;
      const double length = 0.02 + 0.02 * noise.unit(), amp = 0.6 + 0.4 * noise.unit();
      const auto first = static_cast<std::size_t>(at * renderRate);
      const auto frames = static_cast<std::size_t>(length * renderRate);
      for (std::size_t k = 0; k < frames; ++k) {
        const std::size_t i = first + k;
        // Leaves only the current crunch at the buffer's end; the outer loops go on and find no
        // room either.
        if (2 * i + 1 >= out.size()) break;
        // Decays to about 5% of the start by the last frame, so a crunch ends without a noticeable
        // step.
        const double env = std::exp(-3.0 * k / frames);
        const auto v = static_cast<float>(amp * env * band.process(noise.white()));
        out[2 * i] += v;
        out[2 * i + 1] += v;
      }
    }
  }
}

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::map<std::string, NoiseShape>& animalShapes() {
  static const std::map<std::string, NoiseShape> table = {
      {"bark", {0.3, 380, 0, bark}},       {"meow", {0.7, 650, 0, meow}},
      {"moo", {1.3, 125, 0, moo}},         {"whinny", {1.4, 900, 0, whinny}},
      {"crow", {1.5, 520, 0, crow}},       {"cluck", {0.9, 380, 0, cluck}},
      {"honk", {0.6, 420, 0, honk}},       {"grunt", {0.9, 95, 0, grunt}},
      {"trumpet", {0.9, 480, 0, trumpet}}, {"squeak", {0.4, 3800, 0, squeak}},
      {"tweet", {0.4, 4200, 0, tweet}},    {"chatter", {0.6, 2600, 0, chatter}},
      {"nibble", {0.6, 3500, 0, nibble}},
  };
  return table;
}

}  // namespace hh
