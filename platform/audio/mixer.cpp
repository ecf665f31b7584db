/*
 * Turns each started sound into a Channel that stays in the core's playing list until it stops,
 * finishes or is detached. On virtual time an event scheduled at the start finishes the channel.
 * On the device clock a Voice crosses to the audio thread through the mutex-guarded pending list,
 * is summed and limited there, and its end is posted back so that completion handlers still run on
 * the loop thread.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

#include "platform/audio/limiter.h"
#include "platform/audio/mixer_core.h"
#include "platform/audio/ogg_reader.h"
#include "platform/trace/trace.h"

namespace hh {

Mixer::Mixer(Loop& loop, Clock clock)
    : loop_(loop), clock_(clock), core_(std::make_shared<detail::MixerCore>()) {
  core_->loop = &loop;
  core_->clock = clock;
  if (clock == Clock::device) {
    // Sized up front so that mixing does not allocate on the audio thread.
    core_->scratch.resize(2 * OggReader::block);
    core_->voices.reserve(64);
    core_->ended.reserve(64);
  }
}

Mixer::~Mixer() {
  auto& core = *core_;
  core.positionSource = nullptr;  // its owner may already be gone
  // Iterates over a copy, because detach() erases the channel from core.playing.
  for (const ChannelPtr& ch : std::vector(core.playing)) {
    ch->livePosition();  // keeps the position where it is now
    if (auto c = ch->completion_.lock()) {
      // Settled before the cancel: a Completion destroyed unsettled takes the loop for gone and
      // clears core.loop, which the remaining channels still need.
      c->settled = true;
      if (core.loop) core.loop->cancel(c->handle);
    }
    ch->detach();
  }
}

ChannelPtr Mixer::play(SoundPtr sound) {
  auto& core = *core_;
  if (!sound || !core.loop) return Channel::idle();
  ChannelPtr ch(new Channel(core.nextId++, sound->name, sound->durationMs));
  ch->core_ = core_;
  ch->playing_ = true;
  core.playing.push_back(ch);
  if (clock_ == Clock::virtualTime) {
    ch->startNs_ = loop_.nowNs();
    auto completion = std::make_shared<detail::Completion>();
    completion->channel = ch;
    ch->completion_ = completion;
    // Milliseconds to nanoseconds: 1500 ms becomes 1.5 s, then 1,500,000,000 ns. A negative length
    // ends at the start time.
    const Nanos length = std::clamp<Nanos>(toNanos(sound->durationMs / 1000.0), 0, kLongestSpan);
    completion->handle = loop_.atNs(ch->startNs_ + length, Loop::Kind::notify, [completion] {
      completion->settled = true;
      if (auto c = completion->channel.lock()) c->finish();
    });
  } else {
    auto voice = std::make_shared<detail::Voice>();
    voice->reader = sound->openReader();
    voice->channel = ch;
    voice->music = sound->streamed();
    ch->voice_ = voice;
    // The voice is filled in before it is queued, since mix() may take it as soon as the lock is
    // released.
    std::lock_guard lock(core.pendingMu);
    core.pending.push_back(std::move(voice));
  }
  trace::emit("sound", {{"asset", ch->asset}, {"ch", ch->id}});
  return ch;
}

void Mixer::setVolumes(int musicPercent, int effectsPercent) {
  auto gain = [](int percent) {
    const float f = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
    // 50 percent gives 0.5 * 0.5 = 0.25.
    return f * f;
  };
  core_->musicGain.store(gain(musicPercent), std::memory_order_relaxed);
  core_->effectsGain.store(gain(effectsPercent), std::memory_order_relaxed);
}

void Mixer::stopAll() {
  for (const ChannelPtr& ch : std::vector(core_->playing)) ch->stop();
  trace::emit("stopall");
}

std::size_t Mixer::playingCount() const {
  return core_->playing.size();
}

void Mixer::setPositionSource(std::function<double(const Channel&)> source) {
  core_->positionSource = std::move(source);
}

void Mixer::mix(float* out, int frames) {
  if (frames <= 0) return;
  // Voices add into the buffer, so it must start at zero.
  std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
  if (clock_ != Clock::device) return;
  auto& core = *core_;
  {
    std::lock_guard lock(core.pendingMu);
    for (auto& v : core.pending) core.voices.push_back(std::move(v));
    core.pending.clear();
  }

  float* scratch = core.scratch.data();
  const int block = static_cast<int>(core.scratch.size() / 2);
  const float musicGain = core.musicGain.load(std::memory_order_relaxed);
  const float effectsGain = core.effectsGain.load(std::memory_order_relaxed);
  for (auto& voice : core.voices) {
    if (voice->stopped.load(std::memory_order_acquire)) continue;
    const float gain = voice->music ? musicGain : effectsGain;
    int done = 0;
    // Reads at most one scratch buffer at a time; a short read means the sound has run out.
    while (done < frames) {
      const int want = std::min(frames - done, block);
      const int got = voice->reader->read(scratch, want);
      float* dst = out + 2 * done;
      for (int i = 0; i < 2 * got; ++i) dst[i] += gain * scratch[i];
      done += got;
      if (got < want) break;
    }
    voice->delivered.fetch_add(done, std::memory_order_relaxed);
    // finished() catches a sound that ends exactly with this buffer, which a short read alone
    // would miss.
    if (done < frames || voice->reader->finished()) {
      core.ended.push_back(voice->channel);
      voice->stopped.store(true, std::memory_order_relaxed);  // done with it here
    }
  }
  // Limits the sum, not each voice: two samples of 0.5 make 1.0, scaled to 0.8, which the knee
  // bends to about 0.796.
  for (int i = 0; i < 2 * frames; ++i) out[i] = softLimit(out[i] * mixGain);

  std::erase_if(core.voices, [](const std::shared_ptr<detail::Voice>& v) {
    return v->stopped.load(std::memory_order_relaxed);
  });
  for (auto& w : core.ended) {
    // If the channel was stopped before this runs, finish() sees it no longer playing and returns.
    loop_.post(Loop::Kind::notify, [w] {
      if (auto ch = w.lock()) ch->finish();
    });
  }
  core.ended.clear();
}

}  // namespace hh
