// The four games of theme 9 ("Poznávání hlásek") as the catalog lists them.
#include "theme9/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {9, 1,
     {10, 0xDCEBD2, "\\sound\\s9\\uvod1.mp3", false, true, 8, 0},
     theme9::MakeListening, "\\screen\\gam091.gif"},
    {9, 2,
     {10, 0xE3E7F5,
      "\\sound\\s9\\uvod2.mp3", false, true, 8, 0},
     theme9::MakeFirstSound, "\\screen\\gam092.gif"},
    {9, 3,
     {10, 0xCFE3C2, "\\sound\\s9\\uvod3.mp3", false, true, 8, 0},
     theme9::MakeBaskets, "\\screen\\gam093.gif"},
    {9, 4,
     {10, 0xF3E5D8,
      "\\sound\\s9\\uvod4.mp3", false, true, 8, 0},
     theme9::MakeLastSound, "\\screen\\gam094.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme9Games() { return kRows; }

}  // namespace games
