/*
 * Renders a small test song and measures the result, both the sung version and the instrumental
 * one. The stems are kept, so a single part can be recovered by subtracting the others from a
 * final mix. Timing, silence in blank cues, pitch, balance and repeatability are then checked on
 * those signals. Most tests share one render through tiny(), while the failure tests change their
 * own copy of the song and render or reject that.
 */
#include "tools/soundgen/song_render.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "tests/tools/soundgen/test_files.h"
#include "tools/soundgen/levels.h"
#include "tools/soundgen/onset.h"
#include "tools/soundgen/pitch_track.h"
#include "tools/soundgen/text_file.h"
#include "tools/soundgen/timeline.h"

namespace hh {
namespace {

constexpr int rate = 48000;

// The outcome is stored together with its error, so each test can report a failed render itself.
struct Rendered {
  SongFile file;
  RenderedSong song;
  bool ok = false;
  std::string error;
};

Rendered render(const SongFile& file) {
  Rendered r;
  r.file = file;
  SongRenderOptions options;
  // The tests need the separate parts, which the options have to ask for.
  options.keepStems = true;
  r.ok = renderSong(file, options, r.song, r.error);
  return r;
}

SongFile tinySong() {
  SongFile s;
  std::string error;
  EXPECT_TRUE(loadSongFile(test::tinySongPath(), s, error)) << error;
  return s;
}

const Rendered& tiny() {
  // Rendered at the first call and shared from then on by the tests in this process. It is const,
  // so no test can alter what another one sees.
  static const Rendered r = render(tinySong());
  return r;
}

std::vector<float> mono(const std::vector<float>& stereo) {
  std::vector<float> m(stereo.size() / 2);
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
  return m;
}

// a - b - c ..., interleaved.
std::vector<float> minus(std::vector<float> a,
                         std::initializer_list<const std::vector<float>*> parts) {
  // `a` comes in by value, so the mix it was copied from stays as it is. The parts come as
  // pointers because an initializer list of vectors would copy each of them.
  for (const std::vector<float>* p : parts) addScaled(a, *p, -1);
  return a;
}

double peakOver(const std::vector<float>& stereo, double from, double to) {
  double p = 0;
  // The time is cut to a whole frame before doubling, so the scan starts on a left sample and
  // covers both channels.
  for (auto i = static_cast<std::size_t>(from * rate) * 2;
       i < static_cast<std::size_t>(to * rate) * 2; ++i) {
    p = std::max<double>(p, std::abs(stereo[i]));
  }
  return p;
}

TEST(SongRender, EveryLineStartsOnItsCueInBothVersions) {
  const Rendered& r = tiny();
  ASSERT_TRUE(r.ok) << r.error;
  const SongStems& st = r.song.stems;
  // The song lasts 14 s, which makes 14 * 48000 * 2 = 1344000 samples.
  ASSERT_EQ(r.song.sung.size(), static_cast<std::size_t>(14.0 * rate) * 2);
  ASSERT_EQ(r.song.instrumental.size(), r.song.sung.size());
  // What the singer and the melody instrument add to the band, taken from the final mixes.
  const std::vector<float> singing = minus(r.song.sung, {&st.band, &st.tune, &st.choir});
  const std::vector<float> playing = minus(r.song.instrumental, {&st.band, &st.tune});
  const Envelope voice = energyEnvelope(singing, 2, rate);
  const Envelope melody = energyEnvelope(playing, 2, rate);
  ASSERT_EQ(r.song.checks.size(), r.file.cues.size());
  double previousEnd = -1;  // of the last sung line
  for (std::size_t i = 0; i < r.file.cues.size(); ++i) {
    const SongCue& cue = r.file.cues[i];
    const LineCheck& check = r.song.checks[i];
    EXPECT_TRUE(check.ok()) << describeLine(check);
    EXPECT_EQ(check.bucket, cue.bucket);
    if (cue.notes.empty()) continue;
    // The search opens 0.1 s before the cue, but not more than 6 ms before the last line's end.
    // For a line that starts right where the last one ends, say at 5.0 s, it opens at 4.994 s and
    // not at 4.9 s, where the earlier line is still sounding. Before the first line, previousEnd
    // is -1 and has no effect.
    const double from = std::max(cue.start - 0.1, previousEnd - 0.006);
    EXPECT_NEAR(detectOnset(voice, from, cue.end), cue.start, onsetTolerance)
        << "bucket " << cue.bucket;
    EXPECT_NEAR(check.melodyOnset, cue.start, onsetTolerance) << "bucket " << cue.bucket;
    if (cue.start - previousEnd > 0.5) {  // after a rest the instrument rises out of silence
      EXPECT_NEAR(detectOnset(melody, from, cue.end), cue.start, onsetTolerance)
          << "bucket " << cue.bucket;
    }
    // Over by the cue's end: nothing from this line after it, up to the next line's lead-in.
    const double next = i + 1 < r.file.cues.size() ? r.file.cues[i + 1].start : 14.0;
    // The search stops a tolerance short of the next cue, since the next line may start that much
    // early without being wrong. The last cue is bounded by the end of the song instead.
    EXPECT_LE(detectEnd(voice, cue.start, next - onsetTolerance), cue.end + 0.005)
        << "bucket " << cue.bucket;
    // Blank cues skip this line, so the value stays at the end of the last line that was sung.
    previousEnd = cue.end;
  }
}

TEST(SongRender, BlankCuesCarryOnlyTheBand) {
  const Rendered& r = tiny();
  ASSERT_TRUE(r.ok) << r.error;
  const SongStems& st = r.song.stems;
  const std::vector<float> sungLead = minus(r.song.sung, {&st.band, &st.tune});
  const std::vector<float> playedLead = minus(r.song.instrumental, {&st.band, &st.tune});
  // The limits below are relative to the voice's own peak, so they hold whatever overall level the
  // mix has.
  const double voicePeak = peakLevel(st.voice);
  for (const SongCue& cue : r.file.cues) {
    if (!cue.notes.empty()) continue;
    // No voice at all; the choir's and the flute's last notes may ring a moment into it.
    EXPECT_EQ(peakOver(st.voice, cue.start, cue.end - onsetTolerance), 0.0)
        << "bucket " << cue.bucket;
    // The ringing gets 0.6 s to die away. After that the lead must be below a hundredth of the
    // voice's peak, which is what -40 dB means.
    const double settled = cue.start + 0.6;
    EXPECT_LT(peakOver(sungLead, settled, cue.end - onsetTolerance), voicePeak * dbToGain(-40))
        << "bucket " << cue.bucket;
    EXPECT_LT(peakOver(playedLead, settled, cue.end - onsetTolerance), voicePeak * dbToGain(-40))
        << "bucket " << cue.bucket;
    // Without this check, a song that fell silent altogether in the blank cue would pass.
    EXPECT_GT(peakOver(st.band, cue.start, cue.end), voicePeak * dbToGain(-20))
        << "the band plays on";
  }
}

TEST(SongRender, SingsEachSyllableAtItsNotesPitch) {
  const Rendered& r = tiny();
  ASSERT_TRUE(r.ok) << r.error;
  // estimateF0 is given consecutive samples of one signal, so the interleaved stem has to be mixed
  // down first.
  const std::vector<float> voice = mono(r.song.stems.voice);
  for (const SungLine& line : sungLines(r.file)) {
    for (const TimedNote& n : line.notes) {
      // The window sits in the middle of the note, away from the slide or consonant at its edges.
      // It is 80 ms long at most and half the note for short ones: a note of 0.1 s is measured
      // over its middle 50 ms.
      const double mid = (n.start + n.end) / 2, half = std::min(0.04, (n.end - n.start) / 4);
      const auto a = static_cast<std::size_t>((mid - half) * rate);
      const auto b = static_cast<std::size_t>((mid + half) * rate);
      const double f0 = estimateF0(voice.data() + a, b - a, rate, 150, 900);
      EXPECT_LT(std::abs(hzToMidi(f0) - n.pitch), 0.5) << n.syllable << " at " << n.start << " s";
    }
  }
}

TEST(SongRender, MixesTheVoiceOverTheBandAndTheMelodyAtTheVoicesLevel) {
  const Rendered& r = tiny();
  ASSERT_TRUE(r.ok) << r.error;
  const SongStems& st = r.song.stems;
  // These levels count only the parts where a stem is sounding, so rests in the voice do not make
  // it look quieter than the band.
  const double band = activeRms(st.band, 2, rate), voice = activeRms(st.voice, 2, rate);
  const double choir = activeRms(st.choir, 2, rate), melody = activeRms(st.melody, 2, rate);
  EXPECT_GT(gainToDb(voice / band), 4);
  EXPECT_LT(gainToDb(choir / voice), -10);
  EXPECT_NEAR(gainToDb(melody / voice), 0, 1);
  EXPECT_LE(peakLevel(r.song.sung), 1.0);
  EXPECT_LE(peakLevel(r.song.instrumental), 1.0);
  // Both versions share the band exactly.
  std::vector<float> difference = minus(r.song.sung, {&st.voice, &st.choir, &r.song.instrumental});
  // The sung mix is band, tune, voice and choir, and the instrumental is band, tune and melody.
  // Taking the instrumental away also took the melody away, so it is added back, and what is left
  // should be zero but for rounding.
  addScaled(difference, st.melody, 1);
  EXPECT_LT(peakLevel(difference), 1e-5);
}

TEST(SongRender, SameSourceSameSamples) {
  const Rendered& a = tiny();
  ASSERT_TRUE(a.ok) << a.error;
  // This has to be a new render, because tiny() would only hand back the first one again.
  const Rendered b = render(tinySong());
  ASSERT_TRUE(b.ok) << b.error;
  // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of two very long
  // vectors.
  EXPECT_TRUE(a.song.sung == b.song.sung);
  EXPECT_TRUE(a.song.instrumental == b.song.instrumental);
}

TEST(SongRender, OverlappingLinesFailNamingTheSongBucketAndTimes) {
  // The second line starts while the first is still being sung.
  SongFile s = tinySong();
  s.cues[1].start = 5.2;
  const Rendered r = render(s);
  EXPECT_FALSE(r.ok);
  // The checks are filled in even when the render fails, so they can be inspected afterwards.
  EXPECT_FALSE(r.song.checksPass());
  // The moved start shows up in the message as 5.200 s, while the cue's end of 8.000 s is
  // unchanged.
  EXPECT_NE(r.error.find("tiny_song: bucket 12 (5.200 s to 8.000 s)"), std::string::npos)
      << r.error;
  EXPECT_NE(r.error.find("voice onset"), std::string::npos) << r.error;
}

TEST(SongRender, RenderSongFileReadsTheFileAndSaysWhatIsWrong) {
  RenderedSong out;
  std::string error;
  EXPECT_FALSE(renderSongFile("/nonexistent.json", SongRenderOptions{}, out, error));
  EXPECT_NE(error.find("/nonexistent.json"), std::string::npos);

  SongFile s = tinySong();
  // The symbol is changed after loading, so it is the renderer that has to notice the unknown
  // chord and name it.
  s.sections[1].chords[0].symbol = "Q7";
  EXPECT_FALSE(renderSong(s, SongRenderOptions{}, out, error));
  EXPECT_NE(error.find("Q7"), std::string::npos) << error;
}

}  // namespace
}  // namespace hh
