#include "platform/audio/channel.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer_core.h"
#include "platform/trace/trace.h"

namespace hh {

Channel::Channel(int id, std::string asset, double durationMs)
    : id(id), asset(std::move(asset)), durationMs(durationMs) {}

Channel::~Channel() = default;

ChannelPtr Channel::idle() {
  return ChannelPtr(new Channel(0, "", 0));
}

double Channel::position() const {
  return playing_ ? livePosition() : endedMs_;
}

double Channel::livePosition() const {
  auto core = core_.lock();
  if (!core) return lastMs_;
  double ms = 0;
  if (core->clock == Mixer::Clock::virtualTime) {
    if (!core->loop) return lastMs_;
    // Whole nanoseconds from the start: a tick that a tap started with the sound reads an
    // exact position, never one a hair short of it.
    ms = static_cast<double>(core->loop->nowNs() - startNs_) / 1e6;
  } else if (core->positionSource) {
    ms = core->positionSource(*this);
  } else {
    ms = Sound::framesToMs(framesDelivered());
  }
  if (!std::isnan(ms)) lastMs_ = std::clamp(ms, 0.0, durationMs);
  return lastMs_;
}

std::int64_t Channel::framesDelivered() const {
  return voice_ ? voice_->delivered.load(std::memory_order_relaxed) : 0;
}

void Channel::setOnComplete(std::function<void()> fn) {
  if (playing_) onComplete_ = std::move(fn);
}

void Channel::stop() {
  if (!playing_) return;
  auto self = shared_from_this();
  endedMs_ = livePosition();
  playing_ = false;
  if (voice_) voice_->stopped.store(true, std::memory_order_release);
  auto core = core_.lock();
  // A playing virtual-time channel has its end event pending, so the loop is still there.
  if (auto c = completion_.lock()) {
    c->settled = true;
    if (core && core->loop) core->loop->cancel(c->handle);
  }
  if (core) core->remove(*this);
  auto dropped = std::move(onComplete_);
  onComplete_ = nullptr;
  trace::emit("stop", {{"ch", id}});
}

void Channel::finish() {
  if (!playing_) return;
  auto self = shared_from_this();
  playing_ = false;
  endedMs_ = lastMs_ = durationMs;
  if (auto core = core_.lock()) core->remove(*this);
  trace::emit("done", {{"ch", id}});
  auto fn = std::move(onComplete_);
  onComplete_ = nullptr;
  if (fn) fn();
}

void Channel::detach() {
  if (!playing_) return;
  auto self = shared_from_this();
  playing_ = false;
  endedMs_ = lastMs_;
  if (voice_) voice_->stopped.store(true, std::memory_order_release);
  if (auto core = core_.lock()) core->remove(*this);
  auto dropped = std::move(onComplete_);
  onComplete_ = nullptr;
}

namespace detail {

Completion::~Completion() {
  if (settled) return;
  // Runs while the loop is torn down: touch nothing of it, just end the playback quietly.
  if (auto ch = channel.lock()) {
    if (auto core = ch->core_.lock()) core->loop = nullptr;
    ch->detach();
  }
}

void MixerCore::remove(const Channel& ch) {
  std::erase_if(playing, [&](const ChannelPtr& p) { return p.get() == &ch; });
}

}  // namespace detail
}  // namespace hh
