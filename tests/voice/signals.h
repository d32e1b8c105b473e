/*
 * Builds repeatable test signals as Pcm. AddTone and AddSilence append samples at the Pcm's own
 * rate, and ToneInSilence joins silence, a 440 Hz tone and silence.
 */
#pragma once
#include <cmath>

#include "voice/pcm.h"

namespace voice::test {

// Known test signals: a tone, and silence around it.
inline void AddTone(Pcm& pcm, int ms, double hz, double amplitude) {
  // The sample count is rate*ms/1000, for example 44100*800/1000 = 35280. The phase counts on from
  // start, the number of samples already present.
  const size_t n = static_cast<size_t>(pcm.rate) * ms / 1000, start = pcm.samples.size();
  for (size_t i = 0; i < n; ++i)
    pcm.samples.push_back(static_cast<float>(amplitude * std::sin(2 * M_PI * hz * double(start + i) / pcm.rate)));
}
inline void AddSilence(Pcm& pcm, int ms, double noise = 0) {
  const size_t n = static_cast<size_t>(pcm.rate) * ms / 1000;
  // The generator restarts at seed 1 on each call, so every silence of the same length carries the
  // same noise. Bits 8..31 are scaled to [-1,1) and multiplied by noise.
  unsigned seed = 1;
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    pcm.samples.push_back(static_cast<float>(noise * ((seed >> 8) / double(1u << 24) * 2 - 1)));
  }
}
inline Pcm ToneInSilence(int rate, int beforeMs, int toneMs, int afterMs, double amplitude, double noise = 0) {
  Pcm pcm{rate, {}};
  AddSilence(pcm, beforeMs, noise);
  AddTone(pcm, toneMs, 440, amplitude);
  AddSilence(pcm, afterMs, noise);
  return pcm;
}

}  // namespace voice::test
