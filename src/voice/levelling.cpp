#include "voice/levelling.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace voice {

namespace {

constexpr double kFrameMs = 10;
// Below this a frame is no voice whatever the rest is; a take never above it is silent.
constexpr double kSilentDb = -50;
// A frame this far below the take's loudest is the room, not the voice.
constexpr double kBelowLoudestDb = 40;
// The limiter's ceiling, and how fast its gain falls before a peak and comes back after it.
constexpr double kCeiling = 0.891;  // -1 dBFS
constexpr double kAttackMs = 3, kReleaseMs = 60;

double Db(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -HUGE_VAL; }

// A microphone that clips gives flat runs at full scale; a loud vowel only touches it.
bool Clipped(const std::vector<float>& s, size_t from, size_t to) {
  size_t flat = 0, run = 0;
  for (size_t i = from; i < to; ++i) {
    run = std::fabs(s[i]) >= 0.999f ? run + 1 : 0;
    if (run == 3) flat += 3;
    else if (run > 3) ++flat;
  }
  return flat > std::max<size_t>(10, (to - from) / 2000);
}

}  // namespace

double Loudness(const Pcm& pcm) {
  if (pcm.rate <= 0 || pcm.samples.empty()) return -HUGE_VAL;
  std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
      ebur128_init(1, static_cast<unsigned long>(pcm.rate), EBUR128_MODE_I),
      [](ebur128_state* st) { ebur128_destroy(&st); });
  if (!state) return NAN;
  // A lone sound may be shorter than one 400 ms block of the measure: it is measured as if
  // said again and again, which keeps its mean square.
  const size_t least = static_cast<size_t>(pcm.rate);
  size_t fed = 0;
  do {
    if (ebur128_add_frames_float(state.get(), pcm.samples.data(), pcm.samples.size()) != EBUR128_SUCCESS) return NAN;
    fed += pcm.samples.size();
  } while (fed < least);
  double lufs = NAN;
  if (ebur128_loudness_global(state.get(), &lufs) != EBUR128_SUCCESS) return NAN;
  return lufs;
}

float Peak(const Pcm& pcm) {
  float peak = 0;
  for (float s : pcm.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

Prepared Prepare(const Pcm& take, double targetLufs) {
  Prepared out;
  const std::vector<float>& s = take.samples;
  const size_t frame = std::max<size_t>(1, static_cast<size_t>(take.rate * kFrameMs / 1000));
  std::vector<double> frameDb;
  for (size_t at = 0; at < s.size(); at += frame) {
    double sum = 0;
    const size_t end = std::min(s.size(), at + frame);
    for (size_t i = at; i < end; ++i) sum += double(s[i]) * s[i];
    frameDb.push_back(Db(std::sqrt(sum / double(end - at))));
  }
  const double loudest = frameDb.empty() ? -HUGE_VAL : *std::max_element(frameDb.begin(), frameDb.end());
  if (take.rate <= 0 || loudest < kSilentDb) {
    out.refused = "Nahrávka je tichá: mikrofon nic neslyšel.";
    return out;
  }
  const double threshold = std::max(kSilentDb, loudest - kBelowLoudestDb);
  size_t first = 0, last = frameDb.size() - 1;
  while (frameDb[first] < threshold) ++first;
  while (frameDb[last] < threshold) --last;
  const size_t voiceFrom = first * frame, voiceTo = std::min(s.size(), (last + 1) * frame);
  if (Clipped(s, voiceFrom, voiceTo)) {
    out.refused = "Nahrávka je přebuzená: mluvte dál od mikrofonu nebo ztlumte jeho citlivost.";
    return out;
  }
  if ((voiceTo - voiceFrom) * 1000 < static_cast<size_t>(kShortestMs) * static_cast<size_t>(take.rate)) {
    out.refused = "Nahrávka je příliš krátká.";
    return out;
  }
  const size_t margin = static_cast<size_t>(take.rate) * kMarginMs / 1000;
  const size_t from = voiceFrom > margin ? voiceFrom - margin : 0;
  const size_t to = std::min(s.size(), voiceTo + margin);
  out.pcm.rate = take.rate;
  out.pcm.samples.assign(s.begin() + static_cast<std::ptrdiff_t>(from), s.begin() + static_cast<std::ptrdiff_t>(to));

  // The gain that reaches the target; the limiter then takes a little of the loudness back,
  // which a second and third pass give again.
  const Pcm trimmed = out.pcm;
  double gainDb = targetLufs - Loudness(trimmed);
  const double attack = 1.0 / std::max(1.0, take.rate * kAttackMs / 1000);
  const double release = 1.0 / std::max(1.0, take.rate * kReleaseMs / 1000);
  std::vector<double> env(trimmed.samples.size());
  for (int pass = 0; pass < 4; ++pass) {
    const double gain = std::pow(10.0, gainDb / 20);
    for (size_t i = 0; i < env.size(); ++i) {
      const double level = std::fabs(trimmed.samples[i]) * gain;
      env[i] = level > kCeiling ? kCeiling / level : 1.0;
    }
    for (size_t i = 1; i < env.size(); ++i) env[i] = std::min(env[i], env[i - 1] + release);
    for (size_t i = env.size() - 1; i-- > 0;) env[i] = std::min(env[i], env[i + 1] + attack);
    for (size_t i = 0; i < env.size(); ++i)
      out.pcm.samples[i] = static_cast<float>(trimmed.samples[i] * gain * env[i]);
    out.lufs = Loudness(out.pcm);
    if (!std::isfinite(out.lufs) || std::fabs(out.lufs - targetLufs) < 0.1) break;
    gainDb += targetLufs - out.lufs;
  }
  return out;
}

}  // namespace voice
