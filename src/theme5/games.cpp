// The four games of theme 5 ("Vyhledávání stejného") as the catalog lists them.
#include "theme5/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {5, 1,
     {10, 0xCFE3F7, "\\sound\\s5\\uvod1.mp3",
      false, true, 8, 0},
     theme5::MakeSame, "\\screen\\gam051.gif"},
    {5, 2,
     {10, 0xE4EEC8, "\\sound\\s5\\uvod2.mp3",
      false, true, 8, 0},
     theme5::MakeShadows, "\\screen\\gam052.gif"},
    {5, 3,
     {10, 0xBFE6FF, "\\sound\\s5\\uvod3.mp3", false, true, 8, 0},
     theme5::MakeSocks, "\\screen\\gam053.gif"},
    {5, 4,
     {10, 0xD8D0EE, "\\sound\\s5\\uvod4.mp3", false, true, 8, 0},
     theme5::MakeAllSame, "\\screen\\gam054.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme5Games() { return kRows; }

}  // namespace games
