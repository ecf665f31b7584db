// Collects the trace events emitted while it lives.
#pragma once

#include <string>
#include <vector>

#include "platform/trace/trace.h"

namespace hh {

// Sets a trace sink that appends events to a list in arrival order, and an empty sink when it is
// destroyed. The sink captures this, so the object must not be copied.
struct TraceCapture {
  std::vector<trace::Json> events;
  TraceCapture() {
    trace::setSink([this](const trace::Json& e) { events.push_back(e); });
  }
  ~TraceCapture() { trace::setSink({}); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  std::vector<trace::Json> named(const std::string& ev) const {
    std::vector<trace::Json> out;
    for (const auto& e : events)
      if (e["ev"] == ev) out.push_back(e);
    return out;
  }
};

}  // namespace hh
