// The platform pieces that every backend builds the same way, and the context bundling them.
// A backend chooses the mixer's clock and how addresses are opened; the rest is shared.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/common/exit_status.h"
#include "platform/backend/context.h"

namespace hh {

struct PlatformParts {
  PlatformParts(double fps, Mixer::Clock clock, AddressOpener::Mode openerMode, std::uint64_t seed,
                SymbolSpace& symbols, const std::string& assetsDir,
                const std::string& analyticsLog);
  PlatformParts(const PlatformParts&) = delete;
  PlatformParts& operator=(const PlatformParts&) = delete;

  // Ends the run in order: every sound stops (`stop` events, then `stopall`), the app goes
  // (a loaded scene movie reports `unload`), then `quit` is reported.
  void close(std::shared_ptr<void>& app);

  // Declared in the order they depend on each other: the loop first, the context last.
  Loop loop;
  Mixer mixer;
  std::shared_ptr<Container> root;
  Input input;
  Services services;
  Analytics analytics;
  AddressOpener opener;
  Random random;
  PlatformContext ctx;
  // The exit status the first fault calls for (exitOk: none so far). Each fault's message goes
  // to standard error as it happens, as "hollyhop: <message>".
  int faultStatus = exitOk;
};

}  // namespace hh
