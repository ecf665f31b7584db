// The General-MIDI melodic program names, so recipes can say "bagpipe" for program 109.
#pragma once

#include <string>

namespace hh {

// 0-based program of a name like "tubular_bells" (case and '_'/' ' insensitive); -1 if unknown.
int gmProgram(const std::string& name);

}  // namespace hh
