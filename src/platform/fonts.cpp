/*
 * Finds the font files for the faces the screens name and holds a file's bytes so FreeType can
 * read them from memory. FontFolders gives the folders to search, and Locate takes a file name
 * from the first folder that has it. FindFontFiles orders the candidates as the face's own file,
 * then its free twin, then the last-resort faces, with no repeats. FontFilesFor and FontFileFor
 * run that search over folders gathered once. FontBytes maps the file or reads it whole, and frees
 * it the same way.
 */
#include "platform/fonts.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <shlobj.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/paths.h"

namespace platform {

namespace {

struct Face {
  const char* family;
  const char* ownRegular;  // the files Windows draws the face with
  const char* ownBold;
  const char* freeRegular;  // the free font with the same metrics
  const char* freeBold;
};

// Faces of the screens. Windows has no bold file of Microsoft Sans Serif; Arial Bold, whose
// metrics Liberation Sans Bold shares, stands in for it as the free twin does elsewhere.
const Face kFaces[] = {
    {"Times New Roman", "times.ttf", "timesbd.ttf", "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"},
    {"Microsoft Sans Serif", "micross.ttf", "arialbd.ttf", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"MS Sans Serif", "micross.ttf", "arialbd.ttf", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"Arial", "arial.ttf", "arialbd.ttf", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"Comic Sans MS", "comic.ttf", "comicbd.ttf", "ComicNeue-Regular.otf", "ComicNeue-Bold.otf"},
};
// These are tried for every family after its own entries. They are tried alone for a family kFaces
// does not name.
const char* const kLastResortRegular[] = {"DejaVuSans.ttf", "LiberationSans-Regular.ttf", "arial.ttf"};
const char* const kLastResortBold[] = {"DejaVuSans-Bold.ttf", "LiberationSans-Bold.ttf", "arialbd.ttf"};

// Folders are tried in their order. The error_code stops a missing folder from throwing, and an
// empty string means no folder holds the file.
std::string Locate(const std::vector<std::string>& folders, const char* file) {
  for (const std::string& folder : folders) {
    std::filesystem::path p = PathFromUtf8(folder) / file;
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return Utf8Of(p);
  }
  return "";
}

}  // namespace

std::vector<std::string> FontFolders() {
#ifdef _WIN32
  // The system's fonts first, then the free fonts that travel in the program's own folder.
  std::vector<std::string> folders;
  wchar_t system[MAX_PATH];
  if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_FONTS, nullptr, SHGFP_TYPE_CURRENT, system)))
    folders.push_back(Utf8Of(std::filesystem::path(system)));
  if (std::string program = ProgramFolder(); !program.empty())
    folders.push_back(Utf8Of(PathFromUtf8(program) / "fonts"));
  return folders;
#else
  return {"/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2",
          "/usr/share/fonts/opentype/comic-neue", "/usr/share/fonts/truetype/comic-neue",
          "/usr/share/fonts/truetype/dejavu",     "/usr/local/share/fonts"};
#endif
}

std::vector<std::string> FindFontFiles(const std::vector<std::string>& folders, const std::string& family,
                                       bool bold) {
  std::vector<std::string> files;
  // A path already in the list is not added again, so it keeps its first and better place. For
  // bold Arial, the entry gives arialbd.ttf and LiberationSans-Bold.ttf, so the last-resort list
  // adds only DejaVuSans-Bold.ttf.
  auto add = [&](const char* file) {
    if (auto p = Locate(folders, file); !p.empty() && std::find(files.begin(), files.end(), p) == files.end())
      files.push_back(p);
  };
  for (const Face& f : kFaces) {
    if (family != f.family) continue;
    add(bold ? f.ownBold : f.ownRegular);
    add(bold ? f.freeBold : f.freeRegular);
  }
  for (const char* file : bold ? kLastResortBold : kLastResortRegular) add(file);
  return files;
}

std::string FindFontFile(const std::vector<std::string>& folders, const std::string& family, bool bold) {
  const auto files = FindFontFiles(folders, family, bold);
  return files.empty() ? "" : files.front();
}

std::vector<std::string> FontFilesFor(const std::string& family, bool bold) {
  // The folders are gathered on the first call only, and later calls reuse them.
  static const std::vector<std::string> folders = FontFolders();
  return FindFontFiles(folders, family, bold);
}

std::string FontFileFor(const std::string& family, bool bold) {
  const auto files = FontFilesFor(family, bold);
  return files.empty() ? "" : files.front();
}

// Points become pixels at 96 per 72, rounded to the nearest: 12 pt gives 16 px and 7.5 pt gives 10
// px.
int FontPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

FontBytes::FontBytes(const std::string& file) {
#ifndef _WIN32
  // The descriptor is closed once the mapping is made, because the mapping outlives it. An empty
  // file is not mapped and falls to the whole read below.
  if (int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
      void* p = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) {
        data_ = p;
        size_ = static_cast<std::size_t>(st.st_size);
        mapped_ = true;
      }
    }
    close(fd);
    if (mapped_) return;
  }
#endif
  // Windows always takes this path. On failure data stays null and size zero.
  data_ = SDL_LoadFile(file.c_str(), &size_);
  if (!data_) size_ = 0;
}

FontBytes::~FontBytes() {
#ifndef _WIN32
  // Memory goes back the way it came: it is unmapped when it was mapped, and otherwise returned to
  // SDL.
  if (mapped_) {
    munmap(data_, size_);
    return;
  }
#endif
  SDL_free(data_);
}

}  // namespace platform
