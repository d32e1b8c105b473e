#pragma once
#include <cstdint>
#include <vector>

namespace voice {

// Mono sound as floats in [-1, 1] at its own sample rate: what a microphone gives, what a file
// decodes to and what the levelling works on.
struct Pcm {
  int rate = 0;
  std::vector<float> samples;
  int Ms() const { return rate > 0 ? static_cast<int>(static_cast<std::int64_t>(samples.size()) * 1000 / rate) : 0; }
};

}  // namespace voice
