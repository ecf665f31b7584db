// Does a trace event carry all of a `waitfor` step's KEY=VALUE pairs?
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/trace/trace.h"

namespace hh {

// Strings compare as written; numbers compare by value (frame=3 matches 3 and 3.0);
// true, false and null match their JSON values.
bool traceMatches(const trace::Json& event,
                  const std::vector<std::pair<std::string, std::string>>& match);

}  // namespace hh
