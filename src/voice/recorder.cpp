/*
 * Records one take from the microphone while the screen polls it on a timer. Start resets the
 * state and opens the microphone. Each Poll appends the new samples, measures the last tenth of a
 * second for the meter, and judges each whole 10 ms frame not yet scanned as voice or silence. The
 * take ends by itself after a long enough pause that follows heard voice, or at the longest
 * length. Stop collects the samples still waiting and closes the microphone.
 */
#include "voice/recorder.h"

#include <algorithm>
#include <cmath>

namespace voice {

namespace {
// A frame louder than this is the voice; the room of a classroom stays below it.
constexpr double kVoiceDb = -40;
constexpr size_t kFrame = Recorder::kRate / 100;  // 10 ms

double RmsDb(const float* s, size_t n) {
  double sum = 0;
  for (size_t i = 0; i < n; ++i) sum += double(s[i]) * s[i];
  const double rms = n ? std::sqrt(sum / double(n)) : 0;
  // Silence and anything quieter than -90 dB are both reported as -90.
  return rms > 0 ? std::max(-90.0, 20 * std::log10(rms)) : -90.0;
}
}  // namespace

bool Recorder::Start(std::string& why) {
  // Closes any take still running, which keeps its last samples, before the new one starts empty.
  Stop();
  take_ = Pcm{kRate, {}};
  heardVoice_ = false;
  quietSince_ = scanned_ = 0;
  levelDb_ = -90;
  if (!microphone_.Open(kRate, why)) return false;
  recording_ = true;
  return true;
}

bool Recorder::Poll() {
  if (!recording_) return false;
  fresh_.clear();
  microphone_.Read(fresh_);
  take_.samples.insert(take_.samples.end(), fresh_.begin(), fresh_.end());
  const std::vector<float>& s = take_.samples;
  // kRate / 10 is 4410 samples; at the very start fewer are measured.
  const size_t recent = std::min<size_t>(s.size(), kRate / 10);
  levelDb_ = RmsDb(s.data() + s.size() - recent, recent);
  // Only whole 441-sample frames are judged; a partial frame waits for the next Poll.
  for (; scanned_ + kFrame <= s.size(); scanned_ += kFrame) {
    if (RmsDb(s.data() + scanned_, kFrame) >= kVoiceDb) {
      heardVoice_ = true;
      // The silence is counted from the end of the last loud frame.
      quietSince_ = scanned_ + kFrame;
    }
  }
  // 1500 ms is 66,150 samples of silence after the voice. Silence before any voice never ends the
  // take.
  const bool paused = heardVoice_ && scanned_ - quietSince_ >= static_cast<size_t>(kRate) * kPauseMs / 1000;
  // 30,000 ms is 1,323,000 samples, whether or not voice was heard.
  if (paused || s.size() >= static_cast<size_t>(kRate) * kLongestMs / 1000) {
    Stop();
    return true;
  }
  return false;
}

void Recorder::Stop() {
  if (!recording_) return;
  recording_ = false;
  fresh_.clear();
  microphone_.Read(fresh_);
  take_.samples.insert(take_.samples.end(), fresh_.begin(), fresh_.end());
  microphone_.Close();
}

}  // namespace voice
