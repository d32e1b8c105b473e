// The four games of theme 2 ("Barvy a tvary") as the catalog lists them.
#include "theme2/games.h"

#include "games/catalog.h"

namespace games {

std::span<const CatalogRow> Theme2Games() {
  // Made at the first look, once every game's data is there.
  static const CatalogRow rows[] = {
      {.theme = 2, .game = 1,
       .sheet = {.playArea = 0xBFE6FF,
                 .introductionClip = "\\sound\\s2\\uvod1.mp3"},
       .kind = theme2::kBalloonsGame},
      {.theme = 2, .game = 2,
       .sheet = {.playArea = 0xE8E8E8,
                 .introductionClip = "\\sound\\s2\\uvod2.mp3"},
       .kind = theme2::kShapesGame},
      {.theme = 2, .game = 3,
       .sheet = {.playArea = 0xFFF4D8,
                 .introductionClip = "\\sound\\s2\\uvod3.mp3"},
       .kind = theme2::kObjectsGame},
      {.theme = 2, .game = 4,
       .sheet = {.playArea = 0xC8EBC0,
                 .introductionClip = "\\sound\\s2\\uvod4.mp3"},
       .kind = theme2::kPainterGame},
  };
  return rows;
}

}  // namespace games
