// The four games of theme 8 ("Logické řady, části do celku") as the catalog lists them.
#include "theme8/games.h"

#include "games/catalog.h"

namespace games {

std::span<const CatalogRow> Theme8Games() {
  // Made at the first look, once every game's data is there.
  static const CatalogRow rows[] = {
      {.theme = 8, .game = 1,
       .sheet = {.playArea = 0xE4ECF7,
                 .introductionClip = "\\sound\\s8\\uvod1.mp3"},
       .kind = theme8::kRowsGame},
      {.theme = 8, .game = 2,
       .sheet = {.playArea = 0xEFE8D8,
                 .introductionClip = "\\sound\\s8\\uvod2.mp3"},
       .kind = theme8::kMatrixGame},
      {.theme = 8, .game = 3,
       .sheet = {.playArea = 0x2B4C9B,
                 .introductionClip = "\\sound\\s8\\uvod3.mp3"},
       .kind = theme8::kPuzzleGame},
      {.theme = 8, .game = 4,
       .sheet = {.playArea = 0xDDEFE6,
                 .introductionClip = "\\sound\\s8\\uvod4.mp3"},
       .kind = theme8::kMissingGame},
  };
  return rows;
}

}  // namespace games
