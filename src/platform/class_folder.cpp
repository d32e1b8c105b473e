/*
 * Finds, checks and makes the class folder that a lab shares. TakeClassFolder takes --class-dir
 * out of the arguments, and only when the option is absent does it fall back to ClassFolderOf,
 * which reads the folder key of the [class] section in the system-wide settings file through
 * IniStore. ClassFolderState then judges the chosen folder, FolderStateMessage turns its answer
 * into the teacher's message in the command-line language, and CreateClassFolder makes the folder
 * only when asked. Folders are given back absolute and lexically normalised, and failures come
 * back as strings rather than exceptions.
 */
#include "platform/class_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <shlobj.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/ini_store.h"
#include "platform/paths.h"
#include "platform/system_cause.h"
#include "shell/language.h"
#include "shell/log.h"
#include "shell/module1.h"

namespace platform {

namespace fs = std::filesystem;

// On Windows PROGRAMDATA is tried first and the shell's common application data folder after it;
// an empty string, when neither is known, is read by ClassFolderOf as no file.
std::string SystemSettingsFile() {
#ifdef _WIN32
  fs::path folder;
  if (const wchar_t* p = _wgetenv(L"PROGRAMDATA"); p && *p) {
    folder = p;
  } else {
    wchar_t common[MAX_PATH];
    if (!SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, common))) return "";
    folder = common;
  }
  return Utf8Of(folder / L"Tulimora" / L"tulimora.ini");
#else
  return "/etc/tulimora.conf";
#endif
}

std::string ClassFolderOf(const std::string& settingsFile, bool quiet) {
  if (settingsFile.empty()) return "";
  const fs::path file = PathFromUtf8(settingsFile);
  std::error_code ec;
  // Asked with an error code: an error on the way, such as a denied permission, is reported as
  // unreadable, while a file that is plainly absent gives an empty result without a word.
  const bool there = fs::exists(file, ec);
  auto unreadable = [&](const std::string& why) {
    if (!quiet)
      shell::Log::Warn(shell::Say("warning: the system-wide settings ", "upozornění: celosystémové nastavení ") +
                       settingsFile + shell::Say(" cannot be read (", " nelze přečíst (") + why +
                       shell::Say("); no class folder is taken from them", "); složka třídy z něj není použita"));
    return std::string();
  };
  if (ec) return unreadable(CauseOf(ec));
  if (!there) return "";
  if (fs::is_directory(file, ec)) return unreadable(shell::Say("it is a folder", "je to složka"));
  IniStore store(Utf8Of(file.parent_path()), Utf8Of(file.filename()), false);
  const auto values = store.ReadSection(shell::kAppTitle, "class");
  // The store has said why, as of any settings file; this says what follows.
  if (!values) return unreadable(shell::Say("see above", "viz výše"));
  const auto it = values->find("folder");
  // A missing key, or folder= with no value, means no shared class and is not warned about.
  if (it == values->end() || it->second.empty()) return "";
  const fs::path folder = PathFromUtf8(it->second);
  // A relative path would resolve against each run's working directory, so it is refused with a
  // warning.
  if (!folder.is_absolute()) {
    if (!quiet) shell::Log::Warn(shell::Say("warning: the class folder in ", "upozornění: složka třídy v ") + settingsFile +
                     shell::Say(" is not an absolute path; the class stays beside each user's settings",
                                " není úplná cesta; třída zůstává u nastavení každého uživatele"));
    return "";
  }
  return Utf8Of(folder.lexically_normal());
}

// Each --class-dir pair is taken out, so a later one overwrites folder and sets the given-twice
// error. When the folder is missing or empty, everything from the option to the end is erased:
// ["--class-dir", "", "x"] loses all three.
std::string TakeClassFolder(std::vector<std::string>& args, std::string& error, const std::string& settingsFile) {
  std::string folder;
  bool given = false;
  for (size_t i = 0; i < args.size();) {
    if (args[i] != "--class-dir") {
      ++i;
      continue;
    }
    if (given) error = shell::Say("--class-dir is given twice", "--class-dir je zadáno dvakrát");
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = shell::Say("--class-dir needs a folder", "--class-dir potřebuje složku");
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    const fs::path named = PathFromUtf8(args[i + 1]);
    // A relative folder sets the error but is still taken out and normalised, so the caller gets
    // both the error and the folder.
    if (!named.is_absolute())
      error = shell::Say("--class-dir needs an absolute path, such as /mnt/skola/trida",
                         "--class-dir potřebuje úplnou cestu, např. /mnt/skola/trida");
    folder = Utf8Of(named.lexically_normal());
    given = true;
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
  }
  // An error or an explicit option stops the fallback, so the system-wide file is read only when
  // the option is absent.
  if (!error.empty() || given) return folder;
  return ClassFolderOf(settingsFile);
}

// A status error other than a missing entry is kept in why; a plain absence leaves why empty, so
// the message carries no detail.
FolderState ClassFolderState(const std::string& folder, std::string& why) {
  std::error_code ec;
  const auto status = fs::status(PathFromUtf8(folder), ec);
  if (ec || !fs::exists(status)) {
    why = ec && ec != std::errc::no_such_file_or_directory ? CauseOf(ec) : "";
    return FolderState::Missing;
  }
  if (!fs::is_directory(status)) return FolderState::NotAFolder;
#ifndef _WIN32
  // A read-only mount, or a folder this user may not write; the superuser is refused only by
  // the former.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    why = SystemCause(errno);
    return FolderState::ReadOnly;
  }
#endif
  return FolderState::Usable;
}

std::string FolderStateMessage(FolderState state, const std::string& folder, const std::string& why) {
  using shell::Say;
  // With why set to "Permission denied", ReadOnly ends in "cannot be written (Permission denied);
  // nothing was changed".
  const std::string detail = why.empty() ? "" : " (" + why + ")";
  switch (state) {
    case FolderState::Usable: return "";
    case FolderState::Missing:
      return Say("the class folder ", "složka třídy ") + folder + Say(" is not there", " neexistuje") + detail +
             Say(": is the share mounted and the name right? (--add-pupil with --create-class makes it)",
                 ": je sdílená složka připojená a název správně? (--add-pupil s --create-class ji vytvoří)");
    case FolderState::NotAFolder:
      return Say("the class folder ", "složka třídy ") + folder + Say(" is a file, not a folder", " je soubor, ne složka");
    case FolderState::ReadOnly:
      return Say("the class folder ", "do složky třídy ") + folder +
             Say(" cannot be written", " nelze zapisovat") + detail + Say("; nothing was changed", "; nic nebylo změněno");
  }
  return "";
}

// Makes one level only; a folder that is already there gives no error, so it also yields an empty
// result.
std::string CreateClassFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directory(PathFromUtf8(folder), ec);
  return ec ? CauseOf(ec) : "";
}

}  // namespace platform
