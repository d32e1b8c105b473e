#pragma once
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "games/catalog.h"
#include "games/game_screen.h"
#include "menu/frm_uvod.h"
#include "shell/module1.h"
#include "shell/services.h"
#include "ui/desktop.h"

namespace previews {

// Ratings kept in memory: the previews are made on a clean slate and touch no user's settings.
class MemoryStore : public shell::SettingsStore {
 public:
  std::optional<std::map<std::string, std::string>> ReadSection(const std::string&, const std::string&) override {
    return values_;
  }
  bool WriteSection(const std::string&, const std::string&,
                    const std::vector<std::pair<std::string, std::string>>& values) override {
    for (const auto& [k, v] : values) values_[k] = v;
    return true;
  }

 private:
  std::map<std::string, std::string> values_;
};

// The same numbers at every run, so that the previews come out the same.
class FixedRandom : public shell::Random {
 public:
  double Next() override { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 gen_{1};
};

// The whole program on silent services, with one game opened from the menu and started, the
// way a child starts it.
class Session {
 public:
  Session(int theme, int game, const std::string& programFolder);
  ui::Desktop& desktop() { return desktop_; }
  games::GameScreen& screen() { return *screen_; }
  // A click in the middle of a control, as the mouse gives it.
  void Click(const ui::Control& c);
  void Wait(int ms) { desktop_.Advance(ms); }

 private:
  ui::Desktop desktop_;
  shell::NullSound sound_;
  shell::NullDisplayModes display_;
  MemoryStore store_;
  FixedRandom random_;
  shell::NullBeeper beeper_;
  shell::Module1 module_;
  menu::FrmUvod* menu_ = nullptr;
  games::GameScreen* screen_ = nullptr;
};

// A game played by its player to a moment that shows what the game is about: a few answers
// given, right and wrong, and the next one under way.
std::unique_ptr<Session> PlayToMoment(const games::CatalogRow& game, const std::string& programFolder);

}  // namespace previews
