// The four games of theme 1 ("Orientace v rovině") as the catalog lists them: each a kind of
// its own.
#include "games/catalog.h"
#include "theme1/game1.h"
#include "theme1/game2.h"
#include "theme1/game3/game3.h"
#include "theme1/game4.h"

namespace games {

// Returns theme 1's four catalog rows. Each row pairs a game number with its sheet (play area
// colour, introduction clip, and any marker, repeat or beep settings) and an OwnKind that MakeOwn
// builds for that game's own class.
std::span<const CatalogRow> Theme1Games() {
  // As a function-local static, the table is built on the first call and lives for the rest of the
  // program, so the returned span stays valid.
  static const CatalogRow rows[] = {
      {.theme = 1, .game = 1,
       .sheet = {.playArea = 0x91FBFB,
                 .introductionClip = "\\sound\\s1\\g01uvod1.mp3"},
       .kind = OwnKind{MakeOwn<theme1::Game1>}},
      {.theme = 1, .game = 2,
       .sheet = {.markers = 6, .playArea = 0x000000,
                 .introductionClip = "\\sound\\s1\\g01uvod2.mp3",
                 .repeatsIntroduction = true, .startFocusesBack = false, .beepFrom = 12, .repeatFrom = 12},
       .kind = OwnKind{MakeOwn<theme1::Game2>}},
      {.theme = 1, .game = 3,
       .sheet = {.playArea = 0x808000,
                 .introductionClip = "\\sound\\s1\\g01uvod3.mp3",
                 .repeatsIntroduction = true, .startFocusesBack = false, .beepFrom = 18, .repeatFrom = 16},
       .kind = OwnKind{MakeOwn<theme1::Game3>}},
      {.theme = 1, .game = 4,
       .sheet = {.markers = 24, .playArea = 0xDB15C7,
                 .introductionClip = "\\sound\\s1\\g01uvod4.mp3",
                 .repeatsIntroduction = true, .beepFrom = 22, .repeatFrom = 22},
       .kind = OwnKind{MakeOwn<theme1::Game4>}},
  };
  // The array converts to a span covering all four rows.
  return rows;
}

}  // namespace games
