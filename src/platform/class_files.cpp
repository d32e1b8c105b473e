#include "platform/class_files.h"

#include "shell/module1.h"

namespace platform {

shell::SettingsStore& ClassFiles::Ratings(int pupil) {
  auto& store = ratings_[pupil];
  if (!store) store = std::make_unique<IniStore>(root_, "pupil-" + std::to_string(pupil) + ".ini");
  return *store;
}

std::string ClassFiles::ListFile() const { return list_.FileOf(shell::kAppTitle); }

}  // namespace platform
