// The four games of theme 3 ("Pořadí (první, poslední ...)") as the catalog lists them.
#include "theme3/games.h"

#include "games/catalog.h"

namespace games {

std::span<const CatalogRow> Theme3Games() {
  // Made at the first look, once every game's data is there.
  static const CatalogRow rows[] = {
      {.theme = 3, .game = 1,
       .sheet = {.playArea = 0xCDEBFA,
                 .introductionClip = "\\sound\\s3\\uvod1.mp3"},
       .kind = theme3::kTrainGame},
      {.theme = 3, .game = 2,
       .sheet = {.playArea = 0xD9F0D0,
                 .introductionClip = "\\sound\\s3\\uvod2.mp3"},
       .kind = theme3::kQueueGame},
      {.theme = 3, .game = 3,
       .sheet = {.playArea = 0x2B4C9B,
                 .introductionClip = "\\sound\\s3\\uvod3.mp3"},
       .kind = theme3::kStoriesGame},
      {.theme = 3, .game = 4,
       .sheet = {.playArea = 0xF4E4C8,
                 .introductionClip = "\\sound\\s3\\uvod4.mp3"},
       .kind = theme3::kShelvesGame},
  };
  return rows;
}

}  // namespace games
