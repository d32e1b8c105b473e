// The four games of theme 10 ("Slabiky, písmena") as the catalog lists them.
#include "theme10/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {10, 1,
     {10, 0xF2DCE3, "\\sound\\s10\\uvod1.mp3", false, true, 8, 0},
     theme10::MakeClapping, "\\screen\\gam101.gif"},
    {10, 2,
     {10, 0xE9DDF0, "\\sound\\s10\\uvod2.mp3", false, true, 8, 0},
     theme10::MakeBuilding, "\\screen\\gam102.gif"},
    {10, 3,
     {10, 0xDDE8F2, "\\sound\\s10\\uvod3.mp3", false, true, 8,
      0},
     theme10::MakeLetters, "\\screen\\gam103.gif"},
    {10, 4,
     {6, 0xE3EFD9, "\\sound\\s10\\uvod4.mp3",
      true, true, 8, 0},
     theme10::MakeLetterPexeso, "\\screen\\gam104.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme10Games() { return kRows; }

}  // namespace games
