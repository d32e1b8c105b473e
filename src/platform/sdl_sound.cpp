#include "platform/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "shell/log.h"

namespace platform {

bool SdlSound::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    shell::Log::Warn(std::string("warning: no sound: ") + SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    shell::Log::Warn(std::string("warning: no sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  open_ = true;
  return true;
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Play(const std::string& file) {
  if (!open_) return;
  Mix_Chunk* chunk = nullptr;
  if (auto it = chunks_.find(file); it != chunks_.end()) {
    chunk = it->second;
  } else {
    chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
      if (reported_.insert(file).second)
        shell::Log::Warn("warning: cannot play " + file + ": " + Mix_GetError());
      return;
    }
    chunks_[file] = chunk;
  }
  if (Mix_PlayChannel(-1, chunk, 0) < 0) {
    // Every channel busy: make room rather than stay silent.
    Mix_AllocateChannels(Mix_AllocateChannels(-1) + 8);
    Mix_PlayChannel(-1, chunk, 0);
  }
}

void SdlSound::StopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace platform
