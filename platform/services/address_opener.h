// Hands web and mail addresses to the system's browser or mail client. Only http://,
// https:// and mailto: addresses (scheme in any case) made of printable ASCII without spaces
// are opened; anything else is refused: nothing opened, nothing traced. Every opened address
// is recorded in `opened` and reported as an `open` trace event.
//
// In system mode the address goes to `xdg-open` as its one argument, started directly (never
// through a shell) and not waited for; finished openers are reaped without blocking by poll(),
// later calls and the destructor. The address counts as opened once handed over; when the
// opener cannot be started (not installed) or ends in failure, onFailure hears one line
// saying so, naming the address.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/services/mailto.h"

namespace hh {

// True for the addresses AddressOpener opens.
bool isOpenableAddress(std::string_view url);

class AddressOpener {
 public:
  enum class Mode { traceOnly, system };
  explicit AddressOpener(Mode mode);
  ~AddressOpener();
  AddressOpener(const AddressOpener&) = delete;
  AddressOpener& operator=(const AddressOpener&) = delete;

  // Returns whether the address was accepted (and opened).
  bool open(const std::string& url);
  // Reaps the openers that have finished, reporting those that failed. Never waits.
  void poll();

  std::vector<std::string> opened;
  const Mode mode;
  // Hears why an address could not be opened, as one line without its newline.
  std::function<void(const std::string&)> onFailure;

 private:
  void fail(const std::string& line) const;

  struct Child {
    pid_t pid;
    std::string url;
  };
  std::vector<Child> children_;  // started openers not yet reaped
};

}  // namespace hh
