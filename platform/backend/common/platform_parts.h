// The platform pieces that every backend builds the same way, and the context bundling them.
// A backend chooses the mixer's clock and how addresses are opened; the rest is shared.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/context.h"

namespace hh {

struct PlatformParts {
  PlatformParts(double fps, Mixer::Clock clock, AddressOpener::Mode openerMode, std::uint64_t seed,
                SymbolSpace& symbols, const std::string& assetsDir,
                const std::string& analyticsLog);
  PlatformParts(const PlatformParts&) = delete;
  PlatformParts& operator=(const PlatformParts&) = delete;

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
};

}  // namespace hh
