#pragma once
#include <string>

#include "shell/services.h"

namespace platform {

// The per-user settings: one INI file per application in the user's configuration folder,
// [section] headers and key=value lines.
class IniStore : public shell::SettingsStore {
 public:
  // Files lie in <root>/<app>/settings.ini.
  explicit IniStore(std::string root) : root_(std::move(root)) {}
  // $XDG_CONFIG_HOME, else ~/.config (%APPDATA% on Windows).
  static std::string DefaultRoot();

  std::optional<std::map<std::string, std::string>> ReadSection(const std::string& app,
                                                                 const std::string& section) override;
  bool WriteSection(const std::string& app, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& values) override;

  std::string FileOf(const std::string& app) const;

 private:
  std::string root_;
};

}  // namespace platform
