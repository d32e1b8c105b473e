#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// Paths travel through the program as UTF-8 text, the form SDL takes on every system; these
// cross to and from the file system's own form, which on Windows is UTF-16. A Windows user
// name with Czech letters in it then still leads to the right settings folder.
std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8Of(const std::filesystem::path& path);

// The folder that holds the running executable, as UTF-8; empty when the system cannot tell.
std::string ProgramFolder();

// The user's configuration folder by the XDG rules: $XDG_CONFIG_HOME when it is an absolute
// path, else .config in the home folder, which is $HOME when that is an absolute path and
// else the one the user database gives. Empty when no home folder is known, never the current
// folder: settings written there would be lost with it.
std::string ConfigFolder();
// The same from the given variables (null when unset) and a question to the user database.
std::string ConfigFolderFrom(const char* xdgConfigHome, const char* home,
                             const std::function<std::string()>& homeOfUser);

}  // namespace platform
