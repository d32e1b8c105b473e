// The four games of theme 4 ("Orientace v prostoru (nad, před, vedle, u, za ...)") as the
// catalog lists them.
#include "theme4/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {4, 1,
     {10, 0xE6EEF8, "\\sound\\s4\\uvod1.mp3",
      false, true, 8, 0},
     theme4::MakeKitten, "\\screen\\gam041.gif"},
    {4, 2,
     {10, 0xF0E6D2, "\\sound\\s4\\uvod2.mp3", false,
      true, 8, 0},
     theme4::MakeRoom, "\\screen\\gam042.gif"},
    {4, 3,
     {10, 0xD6EBCB, "\\sound\\s4\\uvod3.mp3", false,
      true, 8, 0},
     theme4::MakeGarden, "\\screen\\gam043.gif"},
    {4, 4,
     {10, 0xDCE9D2, "\\sound\\s4\\uvod4.mp3", false, true, 8, 0},
     theme4::MakeHiding, "\\screen\\gam044.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme4Games() { return kRows; }

}  // namespace games
