/*
 * Turns a screen value into its trace name and emits that as the event's "name" field.
 */
#include "shell/screen.h"

#include "platform/trace/trace.h"

namespace hh {

const char* screenName(Screen s) {
  switch (s) {
    case Screen::none:
      return "";
    case Screen::splash:
      return "splash";
    case Screen::home:
      return "home";
    case Screen::selection:
      return "selection";
    case Screen::song:
      return "song";
    case Screen::help:
      return "help";
    case Screen::gate:
      return "gate";
  }
  // Reached only by a value outside the enumerators, since every case returns.
  return "";
}

void traceScreen(Screen s) {
  trace::emit("screen", {{"name", screenName(s)}});
}

}  // namespace hh
