// Tulimora: educational mouse games for pupils of the first year of primary school.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#endif

#include "menu/frm_uvod.h"
#include "menu/game_media.h"
#include "platform/bare_x11.h"
#include "platform/class_files.h"
#include "platform/class_folder.h"
#include "platform/event_loop.h"
#include "platform/ini_store.h"
#include "platform/media_check.h"
#include "platform/paths.h"
#include "platform/record_files.h"
#include "platform/sdl_screen.h"
#include "platform/sdl_sound.h"
#include "platform/start_guard.h"
#include "platform/startup_trace.h"
#include "pupils/class_board.h"
#include "pupils/class_commands.h"
#include "pupils/class_missing.h"
#include "record/commands.h"
#include "record/event.h"
#include "record/record_view.h"
#include "shell/language.h"
#include "shell/log.h"
#include "shell/module1.h"
#include "shell/random.h"
#include "ui/paint.h"
#ifdef TULIMORA_WITH_VOICE
#include "platform/sdl_microphone.h"
#include "voice/commands.h"
#include "voice/store.h"
#include "voice/voice_screen.h"
#endif

namespace fs = std::filesystem;

namespace {

const char* Usage() {
  return shell::Say(
      "Usage: tulimora [OPTION]...\n"
      "Educational mouse games for pupils of the first year of primary school.\n"
      "\n"
      "  --windowed   run in a 1024 x 768 window and leave the display mode alone\n"
      "  --verbose    log every clip, window and saved rating to standard error\n"
      "  --check-media  check every picture and clip of every game (there, readable,\n"
      "               whole), print those that cannot be used and exit: 0 all can be\n"
      "               used, 65 some cannot\n"
      "  --help       show this help and exit\n"
      "  --version    show the version and exit\n"
      "\n"
      "A start whose window does not appear within 30 seconds (TULIMORA_START_SECONDS)\n"
      "ends with exit code 75; it may be started again.\n\n",
      "Použití: tulimora [VOLBA]...\n"
      "Výukové hry pro žáky 1. ročníku základní školy, ovládané myší.\n"
      "\n"
      "  --windowed   hry v okně 1024 x 768, bez přepnutí rozlišení obrazovky\n"
      "  --verbose    vypisuje každou zvukovou nahrávku, okno a uložení hodnocení\n"
      "               na standardní chybový výstup\n"
      "  --check-media  zkontroluje všechny obrázky a zvuky všech her (jsou na místě,\n"
      "               čitelné, celé), vypíše ty, které nelze použít, a skončí:\n"
      "               0 všechny lze použít, 65 některé ne\n"
      "  --help       vypíše tuto nápovědu a skončí\n"
      "  --version    vypíše verzi a skončí\n"
      "\n"
      "Když se okno do 30 sekund (TULIMORA_START_SECONDS) neobjeví, program skončí\n"
      "s návratovým kódem 75; lze ho spustit znovu.\n\n");
}

// The folder that holds sound/, screen/, pics/ and the pictures of the controls: beside the
// executable in a build and in the Windows folder, below share/ in an installed tree.
std::string FindMediaFolder(bool warn = true) {
  std::error_code ec;
  const std::string programFolder = platform::ProgramFolder();
  const fs::path dir = programFolder.empty() ? fs::current_path(ec) : platform::PathFromUtf8(programFolder);
  for (const fs::path& candidate : {dir / "media", dir / ".." / "share" / "tulimora" / "media",
                                    dir / ".." / "media"}) {
    if (fs::is_directory(candidate / "sound", ec)) return platform::Utf8Of(fs::weakly_canonical(candidate, ec));
  }
  if (warn)
    shell::Log::Warn("warning: no media folder beside " + platform::Utf8Of(dir) +
                     "; pictures and clips are missing");
  return platform::Utf8Of(dir / "media");
}

// What the program reads or runs from, which no export may replace: the user's settings and
// class, the class named system-wide and the one in use, the system-wide settings, the
// executable with its folder, and the media.
platform::OwnFiles OwnFilesOfProgram(const std::string& classFolder) {
  platform::OwnFiles own;
  own.files.push_back(platform::PathFromUtf8(platform::SystemSettingsFile()));
#ifndef _WIN32
  std::error_code ec;
  if (const fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec) own.files.push_back(exe);
#endif
  if (const std::string root = platform::IniStore::DefaultRoot(); !root.empty())
    own.folders.push_back(platform::PathFromUtf8(root) / shell::kAppTitle);
  for (const std::string& folder : {platform::ClassFolderOf(platform::SystemSettingsFile(), true), classFolder,
                                    FindMediaFolder(false), platform::ProgramFolder()})
    if (!folder.empty()) own.folders.push_back(platform::PathFromUtf8(folder));
  return own;
}

// The exit code and message of a class command whose class folder cannot be used; 0 when it can.
int ClassFolderRefusal(const std::string& folder, const std::vector<std::string>& args) {
  if (folder.empty() || std::find(args.begin(), args.end(), "--list-pictures") != args.end()) return 0;
  std::string why;
  platform::FolderState state = platform::ClassFolderState(folder, why);
  // Only the teacher who asks makes a class folder: a typo or a share not mounted must not
  // become a class of this PC alone.
  if (state == platform::FolderState::Missing && pupils::CreatesClass(args)) {
    if (const std::string failed = platform::CreateClassFolder(folder); !failed.empty()) {
      std::fprintf(stderr, "tulimora: %s%s: %s\n", shell::Say("cannot make the class folder ", "složku třídy nelze vytvořit: "),
                   folder.c_str(), failed.c_str());
      return pupils::kClassFolderMissing;
    }
    why.clear();
    state = platform::ClassFolderState(folder, why);
  }
  const int code = state == platform::FolderState::Missing      ? pupils::kClassFolderMissing
                   : state == platform::FolderState::NotAFolder ? pupils::kClassFolderNotAFolder
                   : state == platform::FolderState::ReadOnly && pupils::ChangesClass(args) ? pupils::kClassFolderReadOnly
                                                                                           : 0;
  if (code) std::fprintf(stderr, "tulimora: %s\n", platform::FolderStateMessage(state, folder, why).c_str());
  return code;
}

// A stream onto a C file. The console streams of <iostream> are set up at every start, half a
// megabyte of memory and a fraction of a millisecond, and only the class commands print.
class FileStreamBuf : public std::streambuf {
 public:
  explicit FileStreamBuf(std::FILE* file) : file_(file) {}

 protected:
  int overflow(int c) override { return c == traits_type::eof() ? 0 : std::fputc(c, file_); }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<size_t>(n), file_));
  }

 private:
  std::FILE* file_;
};

// Sixteen random bytes as hex, which salt the hash of a teacher's PIN.
std::string NewSalt() {
  std::random_device device;
  std::string salt;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
    salt += part;
  }
  return salt;
}

// The running program, for a last save when a library ends the process itself: Xlib exits
// on an X error, such as the window destroyed from outside, after SDL has set the display mode
// back.
shell::Module1* gRunning = nullptr;

void SaveOnExit() {
  if (gRunning && !gRunning->finished()) gRunning->SaveRatings();
}

// SDL runs on its offscreen or dummy driver when it finds no display: the child would see
// nothing. Only a run that named such a driver on purpose goes on.
bool NoScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
  // One driver's name or a list of them separated by commas, in any case.
  std::string asked = SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
  for (char& ch : asked) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ("," + asked + ",").find("," + std::string(driver) + ",") == std::string::npos;
}

#ifndef _WIN32
pthread_t gMainThread;

// SDL ends the program on SIGTERM and SIGINT as on a closed window, saved and with the display
// mode set back; SIGHUP (the session ends) and SIGQUIT do the same by passing on a SIGTERM.
// It goes to the thread that waits for events, whose wait it breaks.
void EndAsOnSigterm(int) { pthread_kill(gMainThread, SIGTERM); }

void EndOnHangUp() {
  gMainThread = pthread_self();
  for (int sig : {SIGHUP, SIGQUIT}) {
    struct sigaction old {};
    // A signal that whoever started the program ignores (nohup) stays ignored.
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
    struct sigaction sa {};
    sa.sa_handler = EndAsOnSigterm;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
  }
}
#endif

}  // namespace

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// A window program has no console of its own: started from one, it writes the options' output
// there, in UTF-8 for the pupils' names, unless that output is already going to a file or pipe.
static unsigned gConsoleCodePage = 0;
static void WriteToParentConsole() {
  const bool outTaken = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN;
  const bool errorTaken = GetFileType(GetStdHandle(STD_ERROR_HANDLE)) != FILE_TYPE_UNKNOWN;
  if ((outTaken && errorTaken) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!outTaken) std::freopen("CONOUT$", "w", stdout);
  if (!errorTaken) std::freopen("CONOUT$", "w", stderr);
  gConsoleCodePage = GetConsoleOutputCP();
  SetConsoleOutputCP(CP_UTF8);
  // The streams are flushed only after this runs, so they are flushed here, still in UTF-8.
  std::atexit([] {
    std::fflush(stdout);
    std::fflush(stderr);
    SetConsoleOutputCP(gConsoleCodePage);
  });
}
#endif

int main(int argc, char** argv) {
  platform::TraceStartup("main");
#ifdef _WIN32
  WriteToParentConsole();
  shell::SetLanguage(PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CZECH ? shell::Language::Czech
                                                                               : shell::Language::English);
#else
  shell::SetLanguage(shell::LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string classError;
  const std::string classFolder = platform::TakeClassFolder(args, classError);
  if (!classError.empty()) {
    std::fprintf(stderr, "tulimora: %s%s", classError.c_str(), shell::Say(" (try --help)\n", " (viz --help)\n"));
    return 2;
  }
  auto classFilesOf = [&classFolder] {
    return classFolder.empty() ? platform::ClassFiles(platform::IniStore::DefaultRoot())
                               : platform::ClassFiles::InFolder(classFolder);
  };
  // The exports of what the pupils practised, read from the class's records.
  if (record::IsRecordCommand(args)) {
    if (const int refused = ClassFolderRefusal(classFolder, args)) return refused;
    platform::ClassFiles files = classFilesOf();
    files.Guard(OwnFilesOfProgram(classFolder));
    platform::RecordFiles records(platform::Utf8Of(platform::PathFromUtf8(files.ListFile()).parent_path()), record::TrimmedRecord);
    FileStreamBuf outBuffer(stdout), errorBuffer(stderr);
    std::ostream out(&outBuffer), error(&errorBuffer);
    return record::RunRecordCommand(args, files, records, out, error, records.Now());
  }
#ifdef TULIMORA_WITH_VOICE
  // The teacher's own voice lies with the class, so that every PC sharing it speaks with it.
  auto voiceOf = [](const platform::ClassFiles& files) {
    return voice::VoiceStore(platform::PathFromUtf8(files.ListFile()).parent_path());
  };
  if (voice::IsVoiceCommand(args)) {
    if (const int refused = ClassFolderRefusal(classFolder, args)) return refused;
    platform::ClassFiles files = classFilesOf();
    voice::VoiceStore store = voiceOf(files);
    FileStreamBuf outBuffer(stdout), errorBuffer(stderr);
    std::ostream out(&outBuffer), error(&errorBuffer);
    return voice::RunVoiceCommand(args, store, out, error);
  }
#endif
  // The teacher's options set up the class and need no screen.
  if (pupils::IsClassCommand(args)) {
    if (const int refused = ClassFolderRefusal(classFolder, args)) return refused;
    platform::ClassFiles files = classFilesOf();
    files.Guard(OwnFilesOfProgram(classFolder));
    FileStreamBuf outBuffer(stdout), errorBuffer(stderr);
    std::ostream out(&outBuffer), error(&errorBuffer);
    auto writeExport = [&files](const std::string& file, const std::string& text) {
      return files.WriteExport(file, text);
    };
    return pupils::RunClassCommand(args, files, writeExport, out, error, NewSalt());
  }
  bool windowed = false, teacher = false, checkMedia = false;
  for (const std::string& a : args) {
    if (a == "--windowed") {
      windowed = true;
    } else if (a == "--teacher") {
      teacher = true;
    } else if (a == "--verbose") {
      shell::Log::SetVerbose(true);
    } else if (a == "--check-media") {
      checkMedia = true;
    } else if (a == "--help") {
      std::fputs(Usage(), stdout);
      std::fputs(pupils::ClassUsageText(), stdout);
      std::fputs(record::RecordUsageText(), stdout);
#ifdef TULIMORA_WITH_VOICE
      std::fputs(voice::VoiceUsageText(), stdout);
#endif
      return 0;
    } else if (a == "--version") {
      std::printf("tulimora %d.%d\n", TULIMORA_VERSION_MAJOR, TULIMORA_VERSION_MINOR);
      return 0;
    } else {
      std::fprintf(stderr, shell::Say("tulimora: unknown option '%s' (try --help)\n",
                                      "tulimora: neznámá volba „%s“ (viz --help)\n"), a.c_str());
      return 2;
    }
  }

  if (checkMedia) {
    platform::FileMediaCheck check;
    FileStreamBuf outBuffer(stdout);
    std::ostream out(&outBuffer);
    return menu::CheckAllMedia(FindMediaFolder(), check, out);
  }

#ifdef SIGPIPE
  // A log reader that went away must not end the program before it has saved the ratings.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The canvas is drawn in software into the window's own framebuffer: no OpenGL to load,
  // which on old PCs and plain X servers costs more start-up time and memory than it saves.
  // The environment variable of the same name still chooses otherwise.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
#ifdef _WIN32
  // Real pixels on a scaled Windows desktop: the display modes SDL lists and switches to are
  // then the ones the window is drawn in, and the scaled canvas stays sharp.
  SDL_SetHintWithPriority(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2", SDL_HINT_DEFAULT);
#endif
  const std::string media = FindMediaFolder();
  shell::Log::Event("media " + media);
  int status = 0;
  {
    platform::SdlScreen screen(media, windowed);
    platform::SdlSound sound;
    shell::NullDisplayModes fixedDisplay;
    platform::IniStore store(platform::IniStore::DefaultRoot());
    shell::Log::Event("settings " + store.FileOf(shell::kAppTitle));
    platform::ClassFiles classFiles = classFilesOf();
    classFiles.Guard(OwnFilesOfProgram(classFolder));
    shell::Log::Event("class " + classFiles.ListFile());
    std::string folderWhy;
    const platform::FolderState folderState =
        classFolder.empty() ? platform::FolderState::Usable : platform::ClassFolderState(classFolder, folderWhy);
    const bool classUnreachable =
        folderState == platform::FolderState::Missing || folderState == platform::FolderState::NotAFolder;
    if (classUnreachable) shell::Log::Warn("tulimora: " + platform::FolderStateMessage(folderState, classFolder, folderWhy));
    shell::ClockRandom random;
    platform::FileMediaCheck mediaCheck;
    // Each pupil's record lies in the class's folder, beside the class list.
    platform::RecordFiles records(platform::Utf8Of(platform::PathFromUtf8(classFiles.ListFile()).parent_path()), record::TrimmedRecord);
    shell::Services services{&sound, windowed ? static_cast<shell::DisplayModes*>(&fixedDisplay) : &screen,
                             &store, &random, &sound, media, &classFiles, &mediaCheck, &records};
    // The teacher's screens that the class's board opens, right to left beside the export.
    record::AddToTeachersBoard();
#ifdef TULIMORA_WITH_VOICE
    voice::VoiceStore ownVoice = voiceOf(classFiles);
    services.voice = &ownVoice;
    shell::Log::Event("voice " + platform::Utf8Of(ownVoice.Folder()));
    platform::SdlMicrophone microphone;
    pupils::ClassBoard::AddTool({"cVoice", "Vlastní hlas", [&ownVoice, &microphone](shell::Module1& m, pupils::ClassBoard& board) {
                                   board.desktop().Show(board.desktop().Create<voice::VoiceScreen>(m, ownVoice, microphone));
                                 }});
#endif

    ui::Desktop desktop;
    shell::Module1 module(desktop, services);
    auto& frmUvod = desktop.Create<menu::FrmUvod>(module);

    // No thread may run yet: once one does, Xlib reads the Compose table while SDL starts
    // with a lock around every character, some fifteen times slower.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, shell::Say("tulimora: cannot start the display: %s\n",
                                      "tulimora: obrazovku nelze spustit: %s\n"), SDL_GetError());
      return 1;
    }
    platform::TraceStartup("display");
    // From here until the window is up the start is bounded, and SIGTERM ends it at once.
    platform::StartGuard startGuard(platform::StartSecondsOf(std::getenv("TULIMORA_START_SECONDS")),
                                    [] { platform::MapOwnWindowsAgain(); });
    if (NoScreen()) {
      std::fputs(shell::Say("tulimora: no screen to show the games on: no X or Wayland display was found "
                            "(is DISPLAY set?)\n",
                            "tulimora: hry nemají kde se zobrazit: nenalezen žádný displej X ani Wayland "
                            "(je nastaveno DISPLAY?)\n"), stderr);
      SDL_Quit();
      return 1;
    }
#ifndef _WIN32
    EndOnHangUp();
#endif
    // The menu's fonts, texts and pictures are made ready while the window opens.
    screen.Preload(ui::PaintWindow(frmUvod));
    if (!screen.Open()) {
      SDL_Quit();
      return 1;
    }
    startGuard.Done();
    platform::TraceStartup("window");
    frmUvod.Load();
    desktop.Show(frmUvod);
    // The opening clip speaks to a child choosing a game; the teacher's screen opens silent.
    if (teacher) module.StopAllClips();
    auto start = [&desktop, &module, &frmUvod, teacher] {
      if (teacher)
        desktop.Show(desktop.Create<pupils::ClassBoard>(module));
      else
        frmUvod.SignInAtStart();
    };
    if (classUnreachable)
      desktop.Show(desktop.Create<pupils::ClassMissing>(module, classFolder,
                                                      folderState == platform::FolderState::NotAFolder, start));
    else
      start();
    gRunning = &module;
    std::atexit(SaveOnExit);

    platform::RunLoop(
        desktop, module, screen,
        [&sound] {
          platform::TraceStartup("first-frame");
          // The sound opens once the menu is seen; the opening clip waits for it.
          sound.Open();
        },
        [&sound](const void* e) { sound.HandleEvent(e); }, platform::SystemMs,
        // A screen left for good takes its clips with it.
        [&sound] { sound.ReleaseIdle(); });
    gRunning = nullptr;
  }
  SDL_Quit();
  return status;
}
