// The four games of theme 9 ("Poznávání hlásek") as the catalog lists them.
#include "theme9/games.h"

#include "games/catalog.h"

namespace games {

std::span<const CatalogRow> Theme9Games() {
  // Made at the first look, once every game's data is there.
  static const CatalogRow rows[] = {
      {.theme = 9, .game = 1,
       .sheet = {.playArea = 0xDCEBD2,
                 .introductionClip = "\\sound\\s9\\uvod1.mp3"},
       .kind = theme9::kListeningGame},
      {.theme = 9, .game = 2,
       .sheet = {.playArea = 0xE3E7F5,
                 .introductionClip = "\\sound\\s9\\uvod2.mp3"},
       .kind = theme9::kFirstSoundGame},
      {.theme = 9, .game = 3,
       .sheet = {.playArea = 0xCFE3C2,
                 .introductionClip = "\\sound\\s9\\uvod3.mp3"},
       .kind = theme9::kBasketsGame},
      {.theme = 9, .game = 4,
       .sheet = {.playArea = 0xF3E5D8,
                 .introductionClip = "\\sound\\s9\\uvod4.mp3"},
       .kind = theme9::kLastSoundGame},
  };
  return rows;
}

}  // namespace games
