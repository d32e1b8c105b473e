#include "platform/class_folder.h"

#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <shlobj.h>
#include <windows.h>
#endif

#include "platform/ini_store.h"
#include "platform/paths.h"
#include "shell/language.h"
#include "shell/log.h"
#include "shell/module1.h"

namespace platform {

namespace fs = std::filesystem;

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

std::string ClassFolderOf(const std::string& settingsFile) {
  if (settingsFile.empty()) return "";
  const fs::path file = PathFromUtf8(settingsFile);
  std::error_code ec;
  if (!fs::exists(file, ec)) return "";
  IniStore store(Utf8Of(file.parent_path()), Utf8Of(file.filename()), false);
  const auto values = store.ReadSection(shell::kAppTitle, "class");
  if (!values) return "";
  const auto it = values->find("folder");
  if (it == values->end() || it->second.empty()) return "";
  const fs::path folder = PathFromUtf8(it->second);
  if (!folder.is_absolute()) {
    shell::Log::Warn(shell::Say("warning: the class folder in ", "upozornění: složka třídy v ") + settingsFile +
                     shell::Say(" is not an absolute path; the class stays beside each user's settings",
                                " není úplná cesta; třída zůstává u nastavení každého uživatele"));
    return "";
  }
  return Utf8Of(folder.lexically_normal());
}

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
    std::error_code ec;
    folder = Utf8Of(fs::absolute(PathFromUtf8(args[i + 1]), ec).lexically_normal());
    given = true;
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
  }
  if (!error.empty() || given) return folder;
  return ClassFolderOf(settingsFile);
}

}  // namespace platform
