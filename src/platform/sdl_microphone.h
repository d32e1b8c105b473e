#pragma once
#include <cstdint>

#include "shell/microphone.h"

namespace platform {

// The microphone through SDL's capture device (the system's default one), queued: no callback
// thread of ours, the samples wait in SDL until the recorder reads them.
class SdlMicrophone : public shell::Microphone {
 public:
  ~SdlMicrophone() override { Close(); }
  bool Open(int rate, std::string& why) override;
  void Read(std::vector<float>& into) override;
  void Close() override;

 private:
  std::uint32_t device_ = 0;
  bool audioStarted_ = false;
};

}  // namespace platform
