/*
 * Fills the function tables declared in the header. On Windows each pointer is the imported
 * function itself; elsewhere Open tries each file name in turn and takes every function from the
 * library with SDL_LoadFunction, passing on to the next name when one is missing. Each accessor
 * keeps its table pointer in a function-local static, so a library is opened on the first call
 * only.
 */
#include "platform/sdl_libraries.h"

#include <SDL_loadso.h>

namespace platform {

namespace {

#ifdef _WIN32
// Windows loads the DLLs beside the program with it, and the zip carries every DLL the program
// imports: the functions are taken as they are.
#define TULIMORA_TAKE(name) table.name = &::name;
// The file names are not needed here: the functions are linked with the program.
template <typename Table, typename Fill>
const Table* Open(const char* const*, Fill fill) {
  static Table table;
  fill(table);
  return &table;
}
#else
// Returns false from the fill lambda at the first function the library lacks.
#define TULIMORA_TAKE(name) \
  if (!(table.name = reinterpret_cast<decltype(&::name)>(SDL_LoadFunction(library, #name)))) return false;
template <typename Table, typename Fill>
const Table* Open(const char* const* names, Fill fill) {
  for (; *names; ++names)
    if (void* library = SDL_LoadObject(*names)) {
      static Table table;
      if (fill(table, library)) return &table;
      // A library that lacks a function is unloaded before the next name is tried.
      SDL_UnloadObject(library);
    }
  return nullptr;
}
#endif

#ifdef _WIN32
#define TULIMORA_FILL(LIST) [](auto& table) { LIST(TULIMORA_TAKE) }
#else
// The trailing return true is reached only when every function in the list was found.
#define TULIMORA_FILL(LIST) [](auto& table, void* library) { LIST(TULIMORA_TAKE) return true; }
#endif

// Tried in order: the versioned Linux name, the macOS name, then the unversioned name; the null
// ends the list.
const char* const kTtfNames[] = {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf-2.0.0.dylib", "libSDL2_ttf.so", nullptr};
const char* const kImageNames[] = {"libSDL2_image-2.0.so.0", "libSDL2_image-2.0.0.dylib", "libSDL2_image.so", nullptr};
const char* const kMixerNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.0.dylib", "libSDL2_mixer.so", nullptr};

}  // namespace

const TtfLibrary* Ttf() {
  static const TtfLibrary* table = Open<TtfLibrary>(kTtfNames, TULIMORA_FILL(TULIMORA_TTF_FUNCTIONS));
  return table;
}

const ImageLibrary* Image() {
  static const ImageLibrary* table = Open<ImageLibrary>(kImageNames, TULIMORA_FILL(TULIMORA_IMAGE_FUNCTIONS));
  return table;
}

const MixerLibrary* Mixer() {
  static const MixerLibrary* table = Open<MixerLibrary>(kMixerNames, TULIMORA_FILL(TULIMORA_MIXER_FUNCTIONS));
  return table;
}

}  // namespace platform
