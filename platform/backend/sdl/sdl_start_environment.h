// The environment SDL starts in, for as long as it starts. Two things SDL does as it starts are
// of no use to the app and cost it:
// - On X11 it opens an input method, which reads the locale's whole table of compose sequences
//   (several thousand lines: most of the processor time of SDL's start), although the app takes
//   no text: every key but Ctrl+Q does nothing. XCOMPOSEFILE names an empty table.
// - Where no session bus runs, libdbus would start one (a fork and exec of dbus-launch). A
//   fresh bus offers none of the services SDL asks it for (the screen saver, input methods),
//   and a fork while the library is read on other threads can leave the child waiting on a
//   lock one of them held (under AddressSanitizer it did). DBUS_SESSION_BUS_ADDRESS then names
//   a bus that is not there, and SDL goes on without one, as where dbus-launch is missing.
// Make it before any other thread runs; dropping it puts both variables back as they were, to
// be done before the app starts anything (a browser, the mail program) that would inherit them.
#pragma once

#include <optional>
#include <string>

namespace hh {

class SdlStartEnvironment {
 public:
  SdlStartEnvironment();
  ~SdlStartEnvironment();
  SdlStartEnvironment(const SdlStartEnvironment&) = delete;
  SdlStartEnvironment& operator=(const SdlStartEnvironment&) = delete;

 private:
  // One variable set for the start, and what it was before (none: unset).
  struct Set {
    const char* name;
    std::optional<std::string> before;
  };
  static Set set(const char* name, const char* value);
  static void putBack(const Set& s);

  Set compose_;
  std::optional<Set> bus_;  // only where no session bus was to be found
};

}  // namespace hh
