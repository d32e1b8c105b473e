#pragma once
#include <string>
#include <utility>

#include "fakes.h"
#include "games/game_screen.h"

namespace fakes {

// A game screen opened from the menu the way a child opens it.
struct GameSession : Session {
  games::GameScreen* screen = nullptr;

  void Open(int game, int theme = 1) {
    Start();
    Click(*menu->tema[theme]);
    Click(*menu->info[game]);
    Click(*menu->vstup);
    screen = dynamic_cast<games::GameScreen*>(w.desktop.Active());
    ASSERT_NE(screen, nullptr);
  }
  // The markers as the child sees them: Y yellow, G green, R red; hidden ones are left out.
  std::string Markers() const {
    std::string s;
    for (int i = 1; i <= games::GameScreen::kMarkers; ++i) {
      const ui::Control& m = *screen->indicat[i];
      if (!m.visible) continue;
      s += m.backColor == ui::colors::kGreen ? 'G' : m.backColor == ui::colors::kRed ? 'R' : 'Y';
    }
    return s;
  }
  // The middle of a control on the canvas, where a hand takes it.
  static std::pair<int, int> Middle(const ui::Control& c) {
    int x, y;
    games::Hand::Middle(c, x, y);
    return {x, y};
  }
  std::string LastPlayed() const { return w.sound.played.empty() ? "" : w.sound.played.back(); }
  // The clip in the local form the sound service gets.
  static std::string Local(const std::string& clip) { return shell::LocalPath("/opt/tulimora", clip); }
};

struct GameScreen : ::testing::Test, GameSession {};

}  // namespace fakes
