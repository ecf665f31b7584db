/*
 * Readies the stage, the sample symbols and the trace hooks before a test, then lets the test
 * drive the loop by hand while a loader works on its own thread. The trace clock and sink capture
 * the fixture, so TearDown has to clear them before the fixture goes away.
 */
#include "tests/platform/assets/loader_fixture.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "tests/platform/assets/sample_pack.h"

namespace hh::test {

std::filesystem::path LoaderFixture::makeTempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "hh_assets_XXXXXX").string();
  // mkdtemp replaces the Xs in place, so it needs a writable string, which afterwards holds the
  // real path.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder for test assets");
  return tmpl;
}

void LoaderFixture::SetUp() {
  loop.setRoot(stage);
  trace::setClock([this] { return loop.now(); });
  trace::setSink([this](const trace::Json& e) { trace.push_back(e); });
  std::string error;
  ASSERT_TRUE(space.addPack(sampleLibrary(), "", error)) << error;
}

void LoaderFixture::TearDown() {
  trace::setSink({});
  trace::setClock({});
  std::error_code ec;
  // With an error_code a failed removal doesn't throw out of TearDown.
  std::filesystem::remove_all(assets, ec);
}

void LoaderFixture::writeAsset(const std::string& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(assets / file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool LoaderFixture::pumpUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (!loop.step(loop.now())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::vector<trace::Json> LoaderFixture::events(const std::string& ev) const {
  std::vector<trace::Json> out;
  for (const auto& e : trace) {
    if (e["ev"] == ev) out.push_back(e);
  }
  return out;
}

}  // namespace hh::test
