// Running the real hollyhop binary as a user would, in a folder of the test's own: the
// arguments, standard input, environment and packs it gets; its exit status, standard output
// (the trace, with --trace -) and standard error.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hh::test {

struct CliResult {
  int status = -1;
  std::string out, err;
  // Standard output read as a trace (fails the test on a line that is not JSON).
  std::vector<nlohmann::json> trace() const;
  // Index of the first trace event with this `ev` and fields at or after `from`; -1 if none.
  int find(const std::string& ev, const nlohmann::json& fields = nlohmann::json::object(),
           int from = 0) const;
};

class Cli : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file in the test's folder; its path.
  std::string write(const std::string& name, const std::string& text);
  static std::string read(const std::filesystem::path& p);
  // Runs hollyhop with these arguments, this standard input and these extra NAME=VALUE
  // variables; HOME points into the test's folder so that no user settings file is read.
  CliResult run(const std::vector<std::string>& args, const std::string& input = "",
                const std::vector<std::string>& env = {});
  static int lines(const std::string& s);

  std::filesystem::path dir;
};

// The packs the build generated.
std::string builtPacks();

}  // namespace hh::test
