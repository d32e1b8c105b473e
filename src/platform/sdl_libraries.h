#pragma once
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace platform {

// SDL_ttf, SDL_image and SDL_mixer, each opened the first time it is asked for instead of with
// the program: with the libraries they bring in turn (FreeType, HarfBuzz, libpng, libtiff,
// libwebp, FluidSynth, GLib, libsndfile ...) they are some seventy shared libraries, which
// would all be loaded and linked before the program's first line runs. Opened later, on the
// threads that prepare the first screen and the sound, their cost is off the way to the first
// frame. Each table holds the functions the program calls, under their own names; it is null
// when its library cannot be opened. Safe to ask for from any thread.
#define TULIMORA_TTF_FUNCTIONS(F) \
  F(TTF_Init) F(TTF_Quit) F(TTF_OpenFontRW) F(TTF_CloseFont) F(TTF_SetFontSize) F(TTF_FontLineSkip) F(TTF_SizeUTF8) \
  F(TTF_RenderUTF8_Blended)
#define TULIMORA_IMAGE_FUNCTIONS(F) F(IMG_Init) F(IMG_Quit) F(IMG_Load)
#define TULIMORA_MIXER_FUNCTIONS(F)                                                                       \
  F(Mix_Init) F(Mix_Quit) F(Mix_OpenAudio) F(Mix_CloseAudio) F(Mix_QuerySpec) F(Mix_AllocateChannels)     \
  F(Mix_ChannelFinished) F(Mix_LoadWAV_RW) F(Mix_QuickLoad_RAW) F(Mix_FreeChunk) F(Mix_PlayChannel) \
  F(Mix_HaltChannel) F(Mix_Playing) F(Mix_GetChunk)

#define TULIMORA_FUNCTION_POINTER(name) decltype(&::name) name;
struct TtfLibrary {
  TULIMORA_TTF_FUNCTIONS(TULIMORA_FUNCTION_POINTER)
};
struct ImageLibrary {
  TULIMORA_IMAGE_FUNCTIONS(TULIMORA_FUNCTION_POINTER)
};
struct MixerLibrary {
  TULIMORA_MIXER_FUNCTIONS(TULIMORA_FUNCTION_POINTER)
};
#undef TULIMORA_FUNCTION_POINTER

const TtfLibrary* Ttf();
const ImageLibrary* Image();
const MixerLibrary* Mixer();

}  // namespace platform
