// A loop, a display, a symbol space with the sample library, an assets folder of its own and
// the trace, for loading scene movies in tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/assets/movie_loader.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace hh::test {

class LoaderFixture : public ::testing::Test {
 protected:
  static std::filesystem::path makeTempDir();
  void SetUp() override;
  void TearDown() override;

  // Writes bytes as <assets>/<file>.
  void writeAsset(const std::string& file, const std::vector<std::uint8_t>& bytes);
  // Delivers loop events at the current instant until `done` holds, waiting for the loader's
  // thread in small sleeps; false after a few seconds.
  bool pumpUntil(const std::function<bool()>& done);
  // Trace events named `ev`.
  std::vector<trace::Json> events(const std::string& ev) const;

  // Made when the fixture is, so that members of derived fixtures may use it.
  std::filesystem::path assets = makeTempDir();
  Loop loop{24};
  std::shared_ptr<Container> stage = std::make_shared<Container>();
  SymbolSpace space;
  std::vector<trace::Json> trace;
};

}  // namespace hh::test
