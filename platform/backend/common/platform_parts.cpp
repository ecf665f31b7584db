/*
 * Builds the shared platform objects and wires them together by callbacks. The analytics clock
 * reads the loop, log failures are passed to the services, and reported faults are printed and
 * turned into an exit status. The callbacks hold this object's address and the context refers to
 * its members, so it must stay in place while they are in use.
 */
#include "platform/backend/common/platform_parts.h"

#include <iostream>

#include "platform/trace/trace.h"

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
  analytics.onLogFailure = [this](const std::string& m) { services.fault(FaultKind::settings, m); };
  services.onFault = [this](FaultKind kind, const std::string& message) {
    std::cerr << "hollyhop: " << message << "\n" << std::flush;
    // Only the first fault sets the status; later ones are still printed.
    if (faultStatus == exitOk)
      faultStatus = kind == FaultKind::asset ? exitAssetFailed : exitBadArguments;
  };
  loop.setRoot(root);
}

void PlatformParts::close(std::shared_ptr<void>& app) {
  mixer.stopAll();
  // Empties the caller's own pointer, while the platform pieces the app uses still exist.
  app.reset();
  trace::emit("quit");
}

}  // namespace hh
