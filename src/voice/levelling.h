#pragma once
#include <string>

#include "voice/pcm.h"

namespace voice {

// The integrated loudness of the clips the program ships (LUFS, EBU R128), to which every
// recorded take is brought, so that the teacher's voice is heard as loud as the rest.
inline constexpr double kTargetLufs = -18.0;
// Silence kept before and after the voice once a take is trimmed.
inline constexpr int kMarginMs = 80;
// A take shorter than this, once trimmed, is a click or a cough rather than a sound.
inline constexpr int kShortestMs = 150;

// Integrated loudness (LUFS); -HUGE_VAL for silence, NaN when it cannot be measured.
double Loudness(const Pcm& pcm);
// The highest absolute sample.
float Peak(const Pcm& pcm);

// A take made ready to be kept: trimmed and levelled, or refused with the reason the teacher
// reads (in Czech, as the screen speaks).
struct Prepared {
  Pcm pcm;
  std::string refused;  // empty: kept
  double lufs = 0;      // of the result
};

// Trims the silence at both ends down to the margin, refuses a take that is silent, clipped or
// too short, and brings the rest to the target loudness; where the gain would push a peak past
// full scale, a short limiter takes the peak down instead.
Prepared Prepare(const Pcm& take, double targetLufs = kTargetLufs);

}  // namespace voice
