// One playback of a sound, made by Mixer::play and used on the loop thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hh {

class Channel;
using ChannelPtr = std::shared_ptr<Channel>;

class Mixer;
namespace detail {
struct MixerCore;
struct Voice;
struct Completion;
}  // namespace detail

class Channel : public std::enable_shared_from_this<Channel> {
 public:
  const int id;             // numbers a mixer's playbacks from 1; 0 for an idle channel
  const std::string asset;  // the sound's name
  const double durationMs;

  // A channel that never played: position 0, not playing; stopping it does nothing. Stands in
  // for "no playback yet" where a slot must always hold a channel.
  static ChannelPtr idle();

  // Milliseconds played so far, within [0, durationMs]. After a stop it stays where it
  // stopped; after the end it is durationMs.
  double position() const;
  bool playing() const { return playing_; }
  // Stops a playing playback (trace `stop`); it then never completes. Otherwise does nothing.
  void stop();
  // Runs once on the loop when the playback reaches its end by itself, after trace `done`.
  // Replaces the previous handler; has no effect once the playback has stopped or ended.
  void setOnComplete(std::function<void()> fn);
  void clearOnComplete() { onComplete_ = nullptr; }

  // Device clock: frames mixed for this playback so far (0 on virtual time).
  std::int64_t framesDelivered() const;

  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel();

 private:
  friend class Mixer;
  friend struct detail::MixerCore;
  friend struct detail::Completion;

  Channel(int id, std::string asset, double durationMs);
  double livePosition() const;
  void finish();  // reached its end (loop thread)
  void detach();  // the mixer or the loop is gone: end silently, keeping the position

  std::weak_ptr<detail::MixerCore> core_;
  std::shared_ptr<detail::Voice> voice_;          // device clock
  std::weak_ptr<detail::Completion> completion_;  // virtual time: the pending end event
  std::int64_t startNs_ = 0;                      // virtual time: loop time at the start
  bool playing_ = false;
  double endedMs_ = 0;         // the position once no longer playing
  mutable double lastMs_ = 0;  // the last position seen while playing
  std::function<void()> onComplete_;
};

}  // namespace hh
