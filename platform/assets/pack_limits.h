// Bounds on what a pack may hold. Real content stays far below them; they keep a damaged or
// hostile file from making the reader allocate without end or nest without end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hh::packLimits {

inline constexpr std::uint64_t maxIndexBytes = 256u << 20;
inline constexpr std::size_t maxSymbols = 100000;
inline constexpr std::size_t maxBlobs = 10000;
inline constexpr std::size_t maxLayers = 1000;
inline constexpr int maxFrames = 100000;
inline constexpr double maxFps = 1000;
// How deep clips may hold clips, and how many display objects one instance may hold at once
// (each layer counted with its largest span).
inline constexpr int maxNesting = 64;
inline constexpr std::size_t maxInstanceObjects = 50000;

}  // namespace hh::packLimits
