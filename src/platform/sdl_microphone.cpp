/*
 * Opens the default capture device for mono float samples and leaves them queued in SDL until Read
 * drains them. Open starts by closing any earlier device, and Close undoes both the device and the
 * audio subsystem start, so each can be called more than once.
 */
#include "platform/sdl_microphone.h"

#include <SDL.h>

namespace platform {

bool SdlMicrophone::Open(int rate, std::string& why) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  // Marks that Close owes one SDL_QuitSubSystem for this init.
  audioStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  // No changes allowed: SDL converts whatever the device gives into mono floats at `rate`.
  SDL_AudioSpec have{};
  // The 1 asks for a capture device; on failure Close quits the subsystem again.
  device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
  if (device_ == 0) {
    why = SDL_GetError();
    Close();
    return false;
  }
  // The device opens paused; unpausing starts the queuing of samples.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlMicrophone::Read(std::vector<float>& into) {
  if (device_ == 0) return;
  float block[4096];
  for (;;) {
    const Uint32 got = SDL_DequeueAudio(device_, block, sizeof block);
    into.insert(into.end(), block, block + got / sizeof(float));
    // A block less than full means the queue is empty: 5000 queued samples come as 4096 and then
    // 904.
    if (got < sizeof block) break;
  }
}

void SdlMicrophone::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioStarted_ = false;
}

}  // namespace platform
