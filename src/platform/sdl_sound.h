#pragma once
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "shell/services.h"

struct Mix_Chunk;

namespace platform {

// Clips through SDL_mixer: each on a free channel, so several sound at once. The audio device
// opens in the background, so a slow or missing sound system never delays the first screen;
// clips asked for before it is open, or before Open, start as soon as it is.
class SdlSound : public shell::SoundService, public shell::Beeper {
 public:
  void Open();
  // Waits until the device is open or has failed; true when it is open.
  bool WaitOpen();
  ~SdlSound() override;
  void Play(const std::string& file) override;
  bool Stop(const std::string& file) override;
  void StopAll() override;
  // A short soft tone in place of the system's beep, which a full-screen SDL window lacks.
  void Beep() override;
  // The loop hands every event here; when the last clip has ended the device pauses, so a
  // silent program costs no CPU for mixing silence.
  void HandleEvent(const void* sdlEvent);
  // Lets go of every clip that no longer sounds: a screen left for good takes its clips with it.
  // A clip played again is read again.
  void ReleaseIdle();
  // The clips held, as their files.
  std::vector<std::string> clips();

 private:
  enum class State { Closed, Opening, Open, Failed };
  void OpenDevice();
  void Start(const std::string& file);  // with the lock held and the device open
  void Wake();                          // un-pauses the device before a sound

  std::mutex mutex_;
  State state_ = State::Closed;
  std::vector<std::string> pending_;
  std::thread opener_;
  unsigned device_ = 0;
  bool paused_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  Mix_Chunk* beep_ = nullptr;
  std::vector<unsigned char> beepSamples_;
  std::set<std::string> reported_;
};

}  // namespace platform
