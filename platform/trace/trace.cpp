#include "platform/trace/trace.h"

#include <cmath>

namespace hh::trace {
namespace {
Sink& sink() {
  static Sink s;
  return s;
}
std::function<double()>& clock() {
  static std::function<double()> c;
  return c;
}
}  // namespace

void setSink(Sink s) { sink() = std::move(s); }
void setClock(std::function<double()> c) { clock() = std::move(c); }
bool active() { return static_cast<bool>(sink()); }

void emit(const std::string& ev, Json fields) {
  if (!sink()) return;
  Json e = Json::object();
  double t = clock() ? clock()() : 0.0;
  // Millisecond precision is what readers rely on; round so traces stay byte-stable.
  e["t"] = std::round(t * 1e6) / 1e6;
  e["ev"] = ev;
  for (auto& [k, v] : fields.items()) e[k] = v;
  sink()(e);
}

}  // namespace hh::trace
