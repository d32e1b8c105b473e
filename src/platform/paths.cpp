/*
 * Converts paths between UTF-8 text and std::filesystem::path, and finds the program's folder and
 * the user's configuration folder. ConfigFolder passes the process environment and a user-database
 * lookup to ConfigFolderFrom, which holds all the rules and can be called with any inputs.
 */
#include "platform/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace platform {

// Building from a std::u8string makes the path read the bytes as UTF-8 rather than in the system's
// narrow encoding.
std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

std::string ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return "";
  // SDL_GetBasePath hands back memory SDL allocated, so it is copied out before SDL_free.
  std::string folder = base;
  SDL_free(base);
  return folder;
}

namespace {
// Only a leading slash counts as absolute; a null (unset) variable never does.
bool Absolute(const char* p) { return p && p[0] == '/'; }
}  // namespace

std::string ConfigFolderFrom(const char* xdgConfigHome, const char* home,
                             const std::function<std::string()>& homeOfUser) {
  if (Absolute(xdgConfigHome)) return xdgConfigHome;
  // With XDG_CONFIG_HOME unset and HOME "/home/u" the result is "/home/u/.config"; a relative HOME
  // is passed over for the user database, whose answer must also start with a slash.
  std::string folder = Absolute(home) ? std::string(home) : homeOfUser();
  if (folder.empty() || folder[0] != '/') return "";
  // The slash is added only when missing, so "/" gives "/.config".
  if (folder.back() != '/') folder += '/';
  return folder + ".config";
}

std::string ConfigFolder() {
  return ConfigFolderFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), []() -> std::string {
#ifndef _WIN32
    // sysconf returns -1 when there is no fixed limit; 16384 bytes are used then.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry;
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
      return found->pw_dir;
#endif
    // On Windows the lookup always gives empty, so there only an absolute XDG_CONFIG_HOME or HOME
    // yields a folder.
    return "";
  });
}

}  // namespace platform
