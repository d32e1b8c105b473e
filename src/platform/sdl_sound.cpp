#include "platform/sdl_sound.h"

#include <SDL.h>
#include <SDL_loadso.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/memory.h"
#include "platform/sdl_libraries.h"
#include "shell/log.h"

namespace platform {

namespace {
Uint32 gQuietEvent = 0;

#if defined(__linux__)
// ALSA's library reports each step of a failed opening on standard error itself, eight lines
// of it on a PC without a sound card, before the one warning the program gives; its lines go
// to the verbose log instead. The library stays open, so that SDL, opening it after, finds
// the same handler.
void SDLCALL AlsaSays(const char* file, int line, const char* function, int err, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  shell::Log::Event(std::string("alsa: ") + (file ? file : "") + ":" + std::to_string(line) + " (" +
                    (function ? function : "") + ") " + text + (err ? std::string(": ") + std::strerror(-err) : ""));
}

void QuietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static void* library = SDL_LoadObject("libasound.so.2");
  if (!library) return;
  if (auto set = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(library, "snd_lib_error_set_handler")))
    set(AlsaSays);
}
#else
void QuietAlsa() {}
#endif

// Runs on the audio thread: only tells the main loop to look.
void SDLCALL OnChannelFinished(int) {
  SDL_Event e{};
  e.type = gQuietEvent;
  SDL_PushEvent(&e);
}
}  // namespace

void SdlSound::Open() {
  std::lock_guard lock(mutex_);
  if (state_ != State::Closed) return;
  state_ = State::Opening;
  if (!gQuietEvent) gQuietEvent = SDL_RegisterEvents(1);
  // The program takes no note of audio devices coming and going. Posted from the opening
  // thread while the window waits for input, each would also be a message to the window,
  // which fails and ends the program at once when the window has just been taken away.
  SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
  SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
  opener_ = std::thread([this] { OpenDevice(); });
}

void SdlSound::OpenDevice() {
  QuietAlsa();
  bool ok = Mixer() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  std::string why = ok ? "" : std::string(Mixer() ? "" : "cannot load SDL_mixer: ") + SDL_GetError();
  if (ok) {
    Mixer()->Mix_Init(MIX_INIT_MP3);
    ok = Mixer()->Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0;
    if (!ok) {
      why = SDL_GetError();
      Mixer()->Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      Mixer()->Mix_AllocateChannels(16);
      // The mixer's own device: the one that is not stopped.
      for (SDL_AudioDeviceID id = 1; id < 32 && !device_; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device_ = id;
      if (gQuietEvent != static_cast<Uint32>(-1)) Mixer()->Mix_ChannelFinished(OnChannelFinished);
    }
  }
  std::lock_guard lock(mutex_);
  state_ = ok ? State::Open : State::Failed;
  if (!ok) {
    shell::Log::Warn("warning: no sound (" + why + "); the clips stay silent");
    pending_.clear();
    return;
  }
  for (const std::string& file : pending_) Start(file);
  pending_.clear();
}

bool SdlSound::WaitOpen() {
  if (opener_.joinable()) opener_.join();
  std::lock_guard lock(mutex_);
  return state_ == State::Open;
}

SdlSound::~SdlSound() {
  if (opener_.joinable()) opener_.join();
  if (state_ != State::Open) return;
  Mixer()->Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mixer()->Mix_FreeChunk(chunk);
  if (beep_) Mixer()->Mix_FreeChunk(beep_);
  Mixer()->Mix_CloseAudio();
  Mixer()->Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Play(const std::string& file) {
  std::lock_guard lock(mutex_);
  if (state_ == State::Closed || state_ == State::Opening) pending_.push_back(file);
  if (state_ == State::Open) Start(file);
}

void SdlSound::Start(const std::string& file) {
  Wake();
  Mix_Chunk*& chunk = chunks_[file];
  if (!chunk) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    chunk = in ? Mixer()->Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!chunk) {
      if (reported_.insert(file).second)
        shell::Log::Warn("warning: cannot play " + file + ": " + (in ? SDL_GetError() : "no such file"));
      return;
    }
  }
  if (Mixer()->Mix_PlayChannel(-1, chunk, 0) < 0) {
    // Every channel busy: make room rather than stay silent.
    Mixer()->Mix_AllocateChannels(Mixer()->Mix_AllocateChannels(-1) + 8);
    Mixer()->Mix_PlayChannel(-1, chunk, 0);
  }
}

bool SdlSound::Stop(const std::string& file) {
  std::lock_guard lock(mutex_);
  const auto waiting = std::erase(pending_, file);
  if (state_ != State::Open) return waiting > 0;
  const auto it = chunks_.find(file);
  if (it == chunks_.end() || !it->second) return false;
  bool stopped = false;
  const int channels = Mixer()->Mix_AllocateChannels(-1);
  for (int ch = 0; ch < channels; ++ch)
    if (Mixer()->Mix_Playing(ch) && Mixer()->Mix_GetChunk(ch) == it->second) {
      Mixer()->Mix_HaltChannel(ch);
      stopped = true;
    }
  return stopped;
}

void SdlSound::StopAll() {
  std::lock_guard lock(mutex_);
  pending_.clear();
  if (state_ == State::Open) Mixer()->Mix_HaltChannel(-1);
}

}  // namespace platform

namespace platform {

void SdlSound::Wake() {
  if (paused_) {
    SDL_PauseAudioDevice(device_, 0);
    paused_ = false;
  }
}

void SdlSound::Beep() {
  std::lock_guard lock(mutex_);
  if (state_ != State::Open) return;
  if (!beep_) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mixer()->Mix_QuerySpec(&freq, &format, &channels) || format != AUDIO_S16SYS) return;
    const int frames = freq * 15 / 100;  // 150 ms
    beepSamples_.resize(static_cast<size_t>(frames) * channels * sizeof(std::int16_t));
    auto* out = reinterpret_cast<std::int16_t*>(beepSamples_.data());
    for (int i = 0; i < frames; ++i) {
      const double t = double(i) / freq;
      const double envelope = std::min(1.0, std::min(i, frames - i) / (freq * 0.01));  // no clicks
      const auto v = static_cast<std::int16_t>(9000 * envelope * std::sin(2 * M_PI * 880 * t));
      for (int c = 0; c < channels; ++c) *out++ = v;
    }
    beep_ = Mixer()->Mix_QuickLoad_RAW(beepSamples_.data(), static_cast<Uint32>(beepSamples_.size()));
    if (!beep_) return;
  }
  Wake();
  Mixer()->Mix_PlayChannel(-1, beep_, 0);
}

void SdlSound::HandleEvent(const void* ev) {
  if (static_cast<const SDL_Event*>(ev)->type != gQuietEvent || !gQuietEvent) return;
  std::lock_guard lock(mutex_);
  if (state_ == State::Open && device_ && !paused_ && Mixer()->Mix_Playing(-1) == 0) {
    SDL_PauseAudioDevice(device_, 1);
    paused_ = true;
  }
}

void SdlSound::ReleaseIdle() {
  {
    std::lock_guard lock(mutex_);
    if (state_ != State::Open) return;
    std::set<Mix_Chunk*> sounding;
    const int channels = Mixer()->Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch)
      if (Mixer()->Mix_Playing(ch)) sounding.insert(Mixer()->Mix_GetChunk(ch));
    for (auto it = chunks_.begin(); it != chunks_.end();) {
      if (it->second && sounding.count(it->second)) {
        ++it;
        continue;
      }
      if (it->second) Mixer()->Mix_FreeChunk(it->second);
      it = chunks_.erase(it);
    }
  }
  GiveBackFreedMemory();
}

std::vector<std::string> SdlSound::clips() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> held;
  for (const auto& [file, chunk] : chunks_)
    if (chunk) held.push_back(file);
  return held;
}

}  // namespace platform
