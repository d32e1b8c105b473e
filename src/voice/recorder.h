#pragma once
#include <string>
#include <vector>

#include "shell/microphone.h"
#include "voice/pcm.h"

namespace voice {

using Microphone = shell::Microphone;

// One take from the microphone: started by the teacher, ended by a second press or by itself
// once the voice has been heard and a pause of silence follows. Polled from a timer of the
// screen, which also shows the level.
class Recorder {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kPauseMs = 1500;     // of silence after the voice that ends the take
  static constexpr int kLongestMs = 30000;  // a take ends by itself at this length
  explicit Recorder(Microphone& microphone) : microphone_(microphone) {}
  ~Recorder() { Stop(); }

  bool Start(std::string& why);
  // Takes what the microphone heard; true when the take has just ended by itself.
  bool Poll();
  void Stop();
  bool recording() const { return recording_; }
  // The level of the last tenth of a second, in dBFS (-90 for silence), for the meter.
  double LevelDb() const { return levelDb_; }
  const Pcm& take() const { return take_; }

 private:
  Microphone& microphone_;
  bool recording_ = false;
  Pcm take_;
  std::vector<float> fresh_;
  double levelDb_ = -90;
  bool heardVoice_ = false;
  size_t quietSince_ = 0;  // sample where the current run of silence began
  size_t scanned_ = 0;     // samples already judged voice or silence
};

}  // namespace voice
