// Field-by-field comparison of packs, for round-trip tests.
#pragma once

#include <string>

#include "platform/assets/pack_data.h"

namespace hh::test {

// "" when the packs hold the same data, else where the first difference is.
std::string packDiff(const PackData& a, const PackData& b);

}  // namespace hh::test
