// The four games of theme 2 ("Barvy a tvary") as the catalog lists them.
#include "theme2/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {2, 1,
     {10, 0xBFE6FF, "\\sound\\s2\\uvod1.mp3",
      false, true, 8, 0},
     theme2::MakeBalloons, "\\screen\\gam021.gif"},
    {2, 2,
     {10, 0xE8E8E8, "\\sound\\s2\\uvod2.mp3", false, true, 8, 0},
     theme2::MakeShapes, "\\screen\\gam022.gif"},
    {2, 3,
     {10, 0xFFF4D8, "\\sound\\s2\\uvod3.mp3", false, true, 8, 0},
     theme2::MakeObjects, "\\screen\\gam023.gif"},
    {2, 4,
     {10, 0xC8EBC0, "\\sound\\s2\\uvod4.mp3",
      false, true, 8, 0},
     theme2::MakePainter, "\\screen\\gam024.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme2Games() { return kRows; }

}  // namespace games
