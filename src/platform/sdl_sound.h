#pragma once
#include <map>
#include <set>
#include <string>

#include "shell/services.h"

struct Mix_Chunk;

namespace platform {

// Clips through SDL_mixer: each on a free channel, so several sound at once.
class SdlSound : public shell::SoundService {
 public:
  // False when no audio device can be opened.
  bool Open();
  ~SdlSound() override;
  void Play(const std::string& file) override;
  void StopAll() override;

 private:
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> reported_;
};

}  // namespace platform
