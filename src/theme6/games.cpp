// The four games of theme 6 ("Postřeh, paměť") as the catalog lists them.
#include "theme6/games.h"

#include "games/catalog.h"

namespace games {

std::span<const CatalogRow> Theme6Games() {
  // Made at the first look, once every game's data is there.
  static const CatalogRow rows[] = {
      {.theme = 6, .game = 1,
       .sheet = {.markers = theme6::kTiming.pexesoPairs,
                 .playArea = 0xBFE3B4,
                 .introductionClip = "\\sound\\s6\\uvod1.mp3",
                 .repeatsIntroduction = true},
       .kind = theme6::kPexesoGame},
      {.theme = 6, .game = 2,
       .sheet = {.playArea = 0xF2E6C8,
                 .introductionClip = "\\sound\\s6\\uvod2.mp3"},
       .kind = theme6::kWhatVanishedGame},
      {.theme = 6, .game = 3,
       .sheet = {.playArea = 0xCDE7F0,
                 .introductionClip = "\\sound\\s6\\uvod3.mp3"},
       .kind = theme6::kWhereWasItGame},
      {.theme = 6, .game = 4,
       .sheet = {.playArea = 0xE6E0F2,
                 .introductionClip = "\\sound\\s6\\uvod4.mp3"},
       .kind = OwnKind{theme6::MakeDifferences}},
  };
  return rows;
}

}  // namespace games
