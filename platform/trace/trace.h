// The trace: a stream of named events (sounds, taps, texts, screens...) that every layer may
// report and that the headless runner writes as JSON Lines and matches `waitfor` steps against.
// With no sink attached, emitting costs one branch.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace hh::trace {

using Json = nlohmann::ordered_json;

// Receives every event. `event` already holds "t" and "ev" first, then the event's fields.
using Sink = std::function<void(const Json& event)>;

// Attach the one sink (an empty function detaches). The clock gives the "t" of each event.
void setSink(Sink sink);
void setClock(std::function<double()> clock);
bool active();

// Report an event: `fields` is an object whose members follow "t" and "ev" in order.
void emit(const std::string& ev, Json fields = Json::object());

}  // namespace hh::trace
