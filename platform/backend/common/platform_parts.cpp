#include "platform/backend/common/platform_parts.h"

namespace hh {

PlatformParts::PlatformParts(double fps, Mixer::Clock clock, AddressOpener::Mode openerMode,
                             std::uint64_t seed, SymbolSpace& symbols, const std::string& assetsDir,
                             const std::string& analyticsLog)
    : loop(fps),
      mixer(loop, clock),
      root(std::make_shared<Container>()),
      input(root),
      opener(openerMode),
      random(seed),
      ctx{loop, mixer, services, input, analytics, opener, random, root, &symbols, assetsDir} {
  analytics.logFile = analyticsLog;
  analytics.clock = [this] { return loop.now(); };
  loop.setRoot(root);
}

}  // namespace hh
