#include "platform/services/analytics.h"

#include <cmath>
#include <cstdio>

#include "platform/services/file_output.h"
#include "platform/trace/trace.h"

namespace hh {

std::string fnv1a32Hex(std::string_view data) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : data) {
    h ^= c;
    h *= 16777619u;
  }
  char out[9];
  std::snprintf(out, sizeof out, "%08x", h);
  return out;
}

void Analytics::startSession(const std::string& key) {
  sessionStarted = true;
  sessionFingerprint = fnv1a32Hex(key);
  trace::Json fields = trace::Json::object();
  fields["session"] = "start";
  fields["key_fnv1a32"] = sessionFingerprint;
  fields["key_length"] = key.size();
  writeLine(fields);
}

void Analytics::logEvent(const std::string& name) {
  events.push_back(name);
  trace::emit("analytics", {{"name", name}});
  writeLine({{"event", name}});
}

void Analytics::writeLine(const trace::Json& fields) {
  if (logFile.empty()) return;
  trace::Json line = trace::Json::object();
  double t = clock ? clock() : 0.0;
  line["t"] = std::round(t * 1e6) / 1e6;
  for (auto& [k, v] : fields.items()) line[k] = v;
  // Invalid UTF-8 in a name is replaced rather than thrown on: logging never fails the app.
  std::string text = line.dump(-1, ' ', false, trace::Json::error_handler_t::replace);
  // Opened per line: events are rare, and each line is complete on disk at once.
  std::string why;
  if (appendToFile(logFile, text + '\n', why)) return;
  if (logFailed) return;
  logFailed = true;
  if (onLogFailure) onLogFailure("analytics log " + logFile + ": cannot write: " + why);
}

}  // namespace hh
