#pragma once
#include <filesystem>
#include <string>

namespace platform {

// Paths travel through the program as UTF-8 text, the form SDL takes on every system; these
// cross to and from the file system's own form, which on Windows is UTF-16. A Windows user
// name with Czech letters in it then still leads to the right settings folder.
std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8Of(const std::filesystem::path& path);

// The folder that holds the running executable, as UTF-8; empty when the system cannot tell.
std::string ProgramFolder();

}  // namespace platform
