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
                 .introduction = "Otáčej kartičky a hledej dvojice stejných obrázků. Zapamatuj si, kde který obrázek je.",
                 .introductionClip = "\\sound\\s6\\uvod1.mp3",
                 .repeatsIntroduction = true},
       .kind = theme6::kPexesoGame},
      {.theme = 6, .game = 2,
       .sheet = {.playArea = 0xF2E6C8,
                 .introduction = "Dobře si prohlédni obrázky. Potom jeden zmizí. Poznáš který?",
                 .introductionClip = "\\sound\\s6\\uvod2.mp3"},
       .kind = theme6::kWhatVanishedGame},
      {.theme = 6, .game = 3,
       .sheet = {.playArea = 0xCDE7F0,
                 .introduction = "Zapamatuj si, kde jsou obrázky. Potom se otočí a já se zeptám, kde který byl.",
                 .introductionClip = "\\sound\\s6\\uvod3.mp3"},
       .kind = theme6::kWhereWasItGame},
      {.theme = 6, .game = 4,
       .sheet = {.playArea = 0xE6E0F2,
                 .introduction = "Dva obrázky vypadají stejně, ale něco je jinak. Najdi, co se liší, a klikni na to.",
                 .introductionClip = "\\sound\\s6\\uvod4.mp3"},
       .kind = OwnKind{theme6::MakeDifferences}},
  };
  return rows;
}

}  // namespace games
