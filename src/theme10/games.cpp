// The four games of theme 10 ("Slabiky, písmena") as the catalog lists them.
#include "theme10/games.h"

#include "games/catalog.h"

namespace games {

std::span<const CatalogRow> Theme10Games() {
  // Made at the first look, once every game's data is there.
  static const CatalogRow rows[] = {
      {.theme = 10, .game = 1,
       .sheet = {.playArea = 0xF2DCE3,
                 .introductionClip = "\\sound\\s10\\uvod1.mp3"},
       .kind = theme10::kClappingGame},
      {.theme = 10, .game = 2,
       .sheet = {.playArea = 0xE9DDF0,
                 .introductionClip = "\\sound\\s10\\uvod2.mp3"},
       .kind = theme10::kBuildingGame},
      {.theme = 10, .game = 3,
       .sheet = {.playArea = 0xDDE8F2,
                 .introductionClip = "\\sound\\s10\\uvod3.mp3"},
       .kind = theme10::kLettersGame},
      {.theme = 10, .game = 4,
       .sheet = {.markers = 6,
                 .playArea = 0xE3EFD9,
                 .introductionClip = "\\sound\\s10\\uvod4.mp3",
                 .repeatsIntroduction = true},
       .kind = theme10::kLetterPexesoGame},
  };
  return rows;
}

}  // namespace games
