// The four games of theme 7 ("Větší, menší, méně, více") as the catalog lists them.
#include "theme7/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {7, 1,
     {10, 0xE4F1FA, "\\sound\\s7\\uvod1.mp3", false, true, 8, 0},
     theme7::MakeSizes, "\\screen\\gam071.gif"},
    {7, 2,
     {10, 0xF3ECDA, "\\sound\\s7\\uvod2.mp3",
      false, true, 8, 0},
     theme7::MakeMore, "\\screen\\gam072.gif"},
    {7, 3,
     {10, 0x2B4C9B, "\\sound\\s7\\uvod3.mp3", false, true,
      8, 0},
     theme7::MakeSorting, "\\screen\\gam073.gif"},
    {7, 4,
     {10, 0xCFE6F5, "\\sound\\s7\\uvod4.mp3", false, true, 8, 0},
     theme7::MakeShopping, "\\screen\\gam074.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme7Games() { return kRows; }

}  // namespace games
