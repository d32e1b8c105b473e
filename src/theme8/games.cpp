// The four games of theme 8 ("Logické řady, části do celku") as the catalog lists them.
#include "theme8/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {8, 1,
     {10, 0xE4ECF7, "\\sound\\s8\\uvod1.mp3", false,
      true, 8, 0},
     theme8::MakeRows, "\\screen\\gam081.gif"},
    {8, 2,
     {10, 0xEFE8D8, "\\sound\\s8\\uvod2.mp3", false, true, 8, 0},
     theme8::MakeMatrix, "\\screen\\gam082.gif"},
    {8, 3,
     {10, 0x2B4C9B, "\\sound\\s8\\uvod3.mp3", false, true, 8,
      0},
     theme8::MakePuzzle, "\\screen\\gam083.gif"},
    {8, 4,
     {10, 0xDDEFE6, "\\sound\\s8\\uvod4.mp3", false,
      true, 8, 0},
     theme8::MakeMissing, "\\screen\\gam084.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme8Games() { return kRows; }

}  // namespace games
