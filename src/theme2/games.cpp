// The four games of theme 2 ("Barvy a tvary") as the catalog lists them.
#include "theme2/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction, its clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {2, 1,
     {10, 0xBFE6FF, "Poslouchej, jakou barvu řeknu, a klikni na balonek té barvy.", "\\sound\\s2\\uvod1.mp3",
      false, true, 8, 0},
     theme2::MakeBalloons, "\\screen\\gam021.gif"},
    {2, 2,
     {10, 0xE8E8E8, "Poslouchej a klikni na tvar, který řeknu.", "\\sound\\s2\\uvod2.mp3", false, true, 8, 0},
     theme2::MakeShapes, "\\screen\\gam022.gif"},
    {2, 3,
     {10, 0xFFF4D8, "Tvary najdeš všude kolem sebe. Klikni na věc, která má tvar, který řeknu.",
      "\\sound\\s2\\uvod3.mp3", false, true, 8, 0},
     theme2::MakeObjects, "\\screen\\gam023.gif"},
    {2, 4,
     {10, 0xC8EBC0, "Pomoz malíři. Přetáhni barvu na tu část obrázku, kterou ti řeknu.", "\\sound\\s2\\uvod4.mp3",
      false, true, 8, 0},
     theme2::MakePainter, "\\screen\\gam024.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme2Games() { return kRows; }

}  // namespace games
