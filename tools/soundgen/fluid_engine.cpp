/*
 * Turns a score into stereo samples by sorting its notes into on and off events and rendering the
 * audio between them. The soundfont is loaded once into a loader synth, which never plays and only
 * owns the font. Each render borrows that font for a synth of its own and must give it back before
 * deleting that synth. All the synths share one settings object, which has to outlive them.
 */
#include "tools/soundgen/fluid_engine.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace hh {
namespace {

// Both are MIT-licensed General-MIDI fonts from Debian's packages, in order of preference.
constexpr const char* soundfontCandidates[] = {
    "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

struct MidiEvent {
  std::int64_t frame;
  bool on;
  int channel, key, velocity;
};

void quietLog(int, const char*, void*) {}

}  // namespace

// A path from the environment is returned without looking for the file, so a wrong one shows up as
// a load error and does not fall back to the installed fonts.
std::string soundfontPath() {
  if (const char* env = std::getenv("HH_SOUNDFONT"); env && *env) return env;
  for (const char* p : soundfontCandidates) {
    if (std::filesystem::exists(p)) return p;
  }
  return {};
}

// If load fails, the half-built engine is destroyed here and the error is kept, so the load is
// tried once per process.
FluidEngine* FluidEngine::shared(std::string& error) {
  static std::unique_ptr<FluidEngine> engine;
  static std::string loadError;
  if (!engine && loadError.empty()) {
    std::unique_ptr<FluidEngine> e(new FluidEngine());
    if (e->load(soundfontPath(), loadError)) engine = std::move(e);
  }
  if (!engine) error = loadError;
  return engine.get();
}

bool FluidEngine::load(const std::string& path, std::string& error) {
  if (path.empty()) {
    error = "no General-MIDI soundfont: install musescore-general-soundfont-small";
    return false;
  }
  // Warnings and below are silenced; FluidSynth's errors still reach its own log.
  fluid_set_log_function(FLUID_WARN, quietLog, nullptr);
  fluid_set_log_function(FLUID_INFO, quietLog, nullptr);
  fluid_set_log_function(FLUID_DBG, quietLog, nullptr);
  settings_ = new_fluid_settings();
  // The sample rate must be set before a synth is created from these settings.
  fluid_settings_setnum(settings_, "synth.sample-rate", renderRate);
  loader_ = new_fluid_synth(settings_);
  const int id = loader_ ? fluid_synth_sfload(loader_, path.c_str(), 1) : FLUID_FAILED;
  font_ = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(loader_, id);
  if (!font_) {
    error = path + ": FluidSynth cannot load this soundfont";
    return false;
  }
  return true;
}

// The synth goes first because it was built on the settings; deleting it also frees the font.
FluidEngine::~FluidEngine() {
  if (loader_) delete_fluid_synth(loader_);
  if (settings_) delete_fluid_settings(settings_);
}

std::vector<float> FluidEngine::render(const Score& score, std::int64_t frames) {
  fluid_synth_t* synth = new_fluid_synth(settings_);
  fluid_synth_add_sfont(synth, font_);
  // Controllers 7, 10, 91 and 93 are volume, pan, reverb send and chorus send. The drum channel
  // keeps its default kit.
  for (const ChannelSetup& c : score.channels) {
    if (c.channel != drumChannel) fluid_synth_program_change(synth, c.channel, c.program);
    fluid_synth_cc(synth, c.channel, 7, c.volume);
    fluid_synth_cc(synth, c.channel, 10, c.pan);
    fluid_synth_cc(synth, c.channel, 91, c.reverb);
    fluid_synth_cc(synth, c.channel, 93, 0);
  }
  std::vector<MidiEvent> events;
  events.reserve(score.notes.size() * 2);
  for (const NoteEvent& n : score.notes) {
    // Notes that are empty or start past the end make no events. One that runs over is cut: with
    // 150 frames, a note from 100 to 200 is released at 150.
    if (n.end <= n.start || n.start >= frames) continue;
    events.push_back({n.start, true, n.channel, n.key, n.velocity});
    events.push_back({std::min(n.end, frames), false, n.channel, n.key, 0});
  }
  // Offs before ons at the same frame, so a repeated key strikes again.
  std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
    return std::tie(a.frame, a.on) < std::tie(b.frame, b.on);
  });

  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  std::int64_t done = 0;
  // Renders up to frame `until` and does nothing if already there, so events on the same frame are
  // sent back to back. Left and right go to the same buffer at offsets 0 and 1 with a stride of 2,
  // which interleaves them.
  auto writeTo = [&](std::int64_t until) {
    while (done < until) {
      const int n = static_cast<int>(std::min<std::int64_t>(until - done, 4096));
      float* at = out.data() + done * 2;
      fluid_synth_write_float(synth, n, at, 0, 2, at, 1, 2);
      done += n;
    }
  };
  for (const MidiEvent& e : events) {
    writeTo(e.frame);
    if (e.on) {
      fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
    } else {
      fluid_synth_noteoff(synth, e.channel, e.key);
    }
  }
  // Fills the rest after the last event, where released notes ring out.
  writeTo(frames);
  // Deleting a synth frees the fonts it still holds, so without this the next render would use a
  // freed font.
  fluid_synth_remove_sfont(synth, font_);  // the loader keeps it
  delete_fluid_synth(synth);
  return out;
}

}  // namespace hh
