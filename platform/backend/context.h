// Everything the app stands on, as one bundle that a backend builds and hands to the app.
// Both backends provide the same pieces; only the clock and the devices behind them differ.
#pragma once

#include <memory>

#include "platform/assets/symbol_space.h"
#include "platform/audio/mixer.h"
#include "platform/display/container.h"
#include "platform/display/input.h"
#include "platform/services/address_opener.h"
#include "platform/services/analytics.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "platform/time/loop.h"

namespace hh {

struct PlatformContext {
  Loop& loop;
  Mixer& mixer;
  Services& services;
  Input& input;
  Analytics& analytics;
  AddressOpener& opener;
  Random& random;
  std::shared_ptr<Container> root;  // the display root: unscaled, origin top-left
  SymbolSpace* symbols = nullptr;   // the library's symbols, and loaded scene movies' too
  std::string assetsDir;            // where the scene movies are read from
};

// What a backend runs: builds the app on the context (and keeps it alive) when called.
using AppFactory = std::function<std::shared_ptr<void>(PlatformContext&)>;

}  // namespace hh
