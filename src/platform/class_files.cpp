#include "platform/class_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

#include "platform/paths.h"
#include "shell/module1.h"

namespace platform {

shell::SettingsStore& ClassFiles::Ratings(int pupil) {
  auto& store = ratings_[pupil];
  if (!store) store = std::make_unique<IniStore>(root_, RatingsFileName(pupil));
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
  const auto file = PathFromUtf8(home) / ("tulimora-hodnoceni-" + std::string(day) + ".csv");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
  if (out) out.close();
  if (!out) {
    why = std::strerror(errno);
    return "";
  }
  return Utf8Of(file);
}

bool ClassFiles::DeleteRatings(int pupil) {
  const std::string file = IniStore(root_, RatingsFileName(pupil)).FileOf(shell::kAppTitle);
  ratings_.erase(pupil);
  if (file.empty()) return false;
  std::error_code ec;
  std::filesystem::remove(PathFromUtf8(file), ec);
  return !ec;
}

std::string ClassFiles::ListFile() const { return list_.FileOf(shell::kAppTitle); }

}  // namespace platform
