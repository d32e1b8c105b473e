// The four games of theme 7 ("Větší, menší, méně, více") as the catalog lists them.
#include "theme7/games.h"

#include "games/catalog.h"

namespace games {

std::span<const CatalogRow> Theme7Games() {
  // Made at the first look, once every game's data is there.
  static const CatalogRow rows[] = {
      {.theme = 7, .game = 1,
       .sheet = {.playArea = 0xE4F1FA,
                 .introductionClip = "\\sound\\s7\\uvod1.mp3"},
       .kind = theme7::kSizesGame},
      {.theme = 7, .game = 2,
       .sheet = {.playArea = 0xF3ECDA,
                 .introductionClip = "\\sound\\s7\\uvod2.mp3"},
       .kind = theme7::kMoreGame},
      {.theme = 7, .game = 3,
       .sheet = {.playArea = 0x2B4C9B,
                 .introductionClip = "\\sound\\s7\\uvod3.mp3"},
       .kind = theme7::kSortingGame},
      {.theme = 7, .game = 4,
       .sheet = {.playArea = 0xCFE6F5,
                 .introductionClip = "\\sound\\s7\\uvod4.mp3"},
       .kind = theme7::kShoppingGame},
  };
  return rows;
}

}  // namespace games
