// The four games of theme 4 ("Orientace v prostoru (nad, před, vedle, u, za ...)") as the
// catalog lists them.
#include "theme4/games.h"

#include "games/catalog.h"

namespace games {

std::span<const CatalogRow> Theme4Games() {
  // Made at the first look, once every game's data is there.
  static const CatalogRow rows[] = {
      {.theme = 4, .game = 1,
       .sheet = {.playArea = 0xE6EEF8,
                 .introductionClip = "\\sound\\s4\\uvod1.mp3"},
       .kind = theme4::kKittenGame},
      {.theme = 4, .game = 2,
       .sheet = {.playArea = 0xF0E6D2,
                 .introductionClip = "\\sound\\s4\\uvod2.mp3"},
       .kind = theme4::kRoomGame},
      {.theme = 4, .game = 3,
       .sheet = {.playArea = 0xD6EBCB,
                 .introductionClip = "\\sound\\s4\\uvod3.mp3"},
       .kind = theme4::kGardenGame},
      {.theme = 4, .game = 4,
       .sheet = {.playArea = 0xDCE9D2,
                 .introductionClip = "\\sound\\s4\\uvod4.mp3"},
       .kind = theme4::kHidingGame},
  };
  return rows;
}

}  // namespace games
