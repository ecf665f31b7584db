// Every kit failure is a fault of the content sources or of the drawing code: it stops the
// generator with a message that names the symbol or file.
#pragma once

#include <stdexcept>
#include <string>

namespace hh::kit {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace hh::kit
