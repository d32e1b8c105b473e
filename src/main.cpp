// Tulimora: educational mouse games for pupils of the first year of primary school.
#include <SDL.h>

#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "menu/frm_uvod.h"
#include "platform/event_loop.h"
#include "platform/ini_store.h"
#include "platform/paths.h"
#include "platform/sdl_screen.h"
#include "platform/sdl_sound.h"
#include "shell/log.h"
#include "shell/module1.h"
#include "shell/random.h"

namespace fs = std::filesystem;

namespace {

const char kUsage[] =
    "Usage: tulimora [OPTION]...\n"
    "Educational mouse games for pupils of the first year of primary school.\n"
    "\n"
    "  --windowed   run in a 1024 x 768 window and leave the display mode alone\n"
    "  --verbose    log every clip, window and saved rating to standard error\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";

// The folder that holds sound/, screen/, pics/ and the pictures of the controls: beside the
// executable in a build and in the Windows folder, below share/ in an installed tree.
std::string FindMediaFolder() {
  std::error_code ec;
  const std::string programFolder = platform::ProgramFolder();
  const fs::path dir = programFolder.empty() ? fs::current_path(ec) : platform::PathFromUtf8(programFolder);
  for (const fs::path& candidate : {dir / "media", dir / ".." / "share" / "tulimora" / "media",
                                    dir / ".." / "media"}) {
    if (fs::is_directory(candidate / "sound", ec)) return platform::Utf8Of(fs::weakly_canonical(candidate, ec));
  }
  shell::Log::Warn("warning: no media folder beside " + platform::Utf8Of(dir) +
                   "; pictures and clips are missing");
  return platform::Utf8Of(dir / "media");
}

}  // namespace

int main(int argc, char** argv) {
  bool windowed = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--windowed") {
      windowed = true;
    } else if (a == "--verbose") {
      shell::Log::SetVerbose(true);
    } else if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("tulimora %d.%d\n", TULIMORA_VERSION_MAJOR, TULIMORA_VERSION_MINOR);
      return 0;
    } else {
      std::fprintf(stderr, "tulimora: unknown option '%s' (try --help)\n", argv[i]);
      return 2;
    }
  }

#ifdef SIGPIPE
  // A log reader that went away must not end the program before it has saved the ratings.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Software drawing into the window's own framebuffer: no OpenGL to load, which on old PCs
  // and plain X servers costs more start-up time and memory than it saves. The environment
  // variables of the same names still choose otherwise.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
#ifdef _WIN32
  // Real pixels on a scaled Windows desktop: the display modes SDL lists and switches to are
  // then the ones the window is drawn in, and the scaled canvas stays sharp.
  SDL_SetHintWithPriority(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2", SDL_HINT_DEFAULT);
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "tulimora: cannot start the display: %s\n", SDL_GetError());
    return 1;
  }
  const std::string media = FindMediaFolder();
  shell::Log::Event("media " + media);
  int status = 0;
  {
    platform::SdlScreen screen(media, windowed);
    if (!screen.Open()) {
      SDL_Quit();
      return 1;
    }
    platform::SdlSound sound;
    sound.Open();

    shell::NullDisplayModes fixedDisplay;
    platform::IniStore store(platform::IniStore::DefaultRoot());
    shell::Log::Event("settings " + store.FileOf(shell::kAppTitle));
    shell::ClockRandom random;
    shell::Services services{&sound, windowed ? static_cast<shell::DisplayModes*>(&fixedDisplay) : &screen,
                             &store, &random, &sound, media};

    ui::Desktop desktop;
    shell::Module1 module(desktop, services);
    auto& frmUvod = desktop.Create<menu::FrmUvod>(module);
    frmUvod.Load();
    desktop.Show(frmUvod);

    const char* trace = std::getenv("TULIMORA_TRACE_STARTUP");
    platform::RunLoop(desktop, module, screen, [trace] {
      if (trace && *trace) {
        auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
        std::fprintf(stderr, "first-frame %lld\n", static_cast<long long>(ns));
      }
    }, [&sound](const void* e) { sound.HandleEvent(e); });
  }
  SDL_Quit();
  return status;
}
