#include "platform/class_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "shell/language.h"
#include "shell/module1.h"
#include "shell/sha256.h"

namespace platform {

std::string ClassFiles::ListFile() const { return list_.FileOf(shell::kAppTitle); }

std::string ClassFiles::PendingFileName(const std::string& listFile) {
  const std::string path = Utf8Of(PathFromUtf8(listFile).lexically_normal());
  const auto digest = shell::Sha256(path);
  return "pending-" + shell::Hex(digest.data(), 8) + ".ini";
}

bool ClassFiles::Reachable() {
  const std::string list = ListFile();
  std::error_code ec;
  return !list.empty() && std::filesystem::is_regular_file(PathFromUtf8(list), ec);
}

shell::SettingsStore& ClassFiles::Ratings(int pupil) {
  auto& store = ratings_[pupil];
  if (!store) store = std::make_unique<IniStore>(root_, RatingsFileName(pupil), appFolder_);
  return *store;
}

std::string ClassFiles::SaveExport(const std::string& csv, std::string& why) {
#ifdef _WIN32
  const char* home = std::getenv("USERPROFILE");
#else
  const char* home = std::getenv("HOME");
#endif
  if (!home || !*home) {
    why = "no home folder is known";
    return "";
  }
  char day[16];
  const std::time_t now = std::time(nullptr);
  std::strftime(day, sizeof day, "%Y-%m-%d", std::localtime(&now));
  const std::string file = Utf8Of(PathFromUtf8(home) / ("tulimora-hodnoceni-" + std::string(day) + ".csv"));
  why = WriteExport(file, csv);
  return why.empty() ? file : "";
}

std::string ClassFiles::WriteExport(const std::string& file, const std::string& text) {
  const std::filesystem::path target = PathFromUtf8(file);
  std::error_code ec;
  if (std::filesystem::is_directory(target, ec)) return shell::Say("it is a folder", "je to složka");
  // The class's own files lie in one folder; an export there would replace one of them.
  const std::string own = list_.FileOf(shell::kAppTitle);
  if (!own.empty()) {
    const auto folder = std::filesystem::weakly_canonical(PathFromUtf8(own).parent_path(), ec);
    const auto parent = std::filesystem::weakly_canonical(
        target.has_parent_path() ? target.parent_path() : std::filesystem::current_path(ec), ec);
    if (!ec && folder == parent) return shell::Say("it lies in the program's own folder, beside the class's files",
                                                   "leží ve složce programu, vedle souborů třídy");
  }
  return WriteFileAtomically(target, text);
}

bool ClassFiles::RatingsExist(int pupil) {
  const std::string file = StoreOf(pupil).FileOf(shell::kAppTitle);
  std::error_code ec;
  return !file.empty() && std::filesystem::exists(std::filesystem::symlink_status(PathFromUtf8(file), ec));
}

bool ClassFiles::DeleteRatings(int pupil) {
  const std::string file = StoreOf(pupil).FileOf(shell::kAppTitle);
  ratings_.erase(pupil);
  if (file.empty()) return false;
  std::error_code ec;
  std::filesystem::remove(PathFromUtf8(file), ec);
  return !ec;
}

}  // namespace platform
