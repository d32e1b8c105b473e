// The four games of theme 5 ("Vyhledávání stejného") as the catalog lists them.
#include "theme5/games.h"

#include "games/catalog.h"

namespace games {

std::span<const CatalogRow> Theme5Games() {
  // Made at the first look, once every game's data is there.
  static const CatalogRow rows[] = {
      {.theme = 5, .game = 1,
       .sheet = {.playArea = 0xCFE3F7,
                 .introductionClip = "\\sound\\s5\\uvod1.mp3"},
       .kind = theme5::kSameGame},
      {.theme = 5, .game = 2,
       .sheet = {.playArea = 0xE4EEC8,
                 .introductionClip = "\\sound\\s5\\uvod2.mp3"},
       .kind = theme5::kShadowsGame},
      {.theme = 5, .game = 3,
       .sheet = {.playArea = 0xBFE6FF,
                 .introductionClip = "\\sound\\s5\\uvod3.mp3"},
       .kind = theme5::kSocksGame},
      {.theme = 5, .game = 4,
       .sheet = {.playArea = 0xD8D0EE,
                 .introductionClip = "\\sound\\s5\\uvod4.mp3"},
       .kind = OwnKind{theme5::MakeAllSame}},
  };
  return rows;
}

}  // namespace games
