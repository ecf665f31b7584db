// The analytics client. The app starts one session with its key and logs named events; it
// never reads anything back. Events go to memory (`events`), to the trace (`analytics`) and,
// when `logFile` is set, to a JSON Lines file:
//   {"t":1.25,"session":"start","key_fnv1a32":"9f3c01aa","key_length":20}
//   {"t":1.25,"event":"Google Play: Hollyhop Started"}
// The key itself is never kept, printed, traced or written: the session line carries only
// its 32-bit FNV-1a hash as 8 hex digits and its length, enough to tell which key a run
// used without giving it away.
//
// Events logged before startSession are kept, traced and written like any other; they just
// precede the session line. A log file that cannot be written (a missing folder, a folder in
// the way, a full disk) never stops the app: the events still reach memory and the trace,
// `logFailed` is set, and the first failure is told to `onLogFailure` with the file and the
// cause.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/trace/trace.h"

namespace hh {

class Analytics {
 public:
  void startSession(const std::string& key);
  void logEvent(const std::string& name);

  std::vector<std::string> events;  // every logged name, in order
  bool sessionStarted = false;
  std::string sessionFingerprint;  // fingerprint of the session's key ("" before a session)
  std::string logFile;             // JSON Lines file to append to ("" : none)
  bool logFailed = false;          // a write to logFile failed at least once
  // The time written as "t" in the file (the loop's clock); 0 when unset.
  std::function<double()> clock;
  std::function<void(const std::string& message)> onLogFailure;

 private:
  void writeLine(const trace::Json& fields);
};

// FNV-1a, 32 bits, as 8 lower-case hex digits.
std::string fnv1a32Hex(std::string_view data);

}  // namespace hh
