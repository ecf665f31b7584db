// The six screens of the app, and the `screen` trace event reported on entering one.
#pragma once

namespace hh {

enum class Screen { none, splash, home, selection, song, help, gate };

// The name the trace uses: splash, home, selection, song, help, gate ("" for none).
const char* screenName(Screen s);

// Reports that the shell has entered the screen.
void traceScreen(Screen s);

}  // namespace hh
