// The four games of theme 5 ("Vyhledávání stejného") as the catalog lists them.
#include "theme5/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction, its clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {5, 1,
     {10, 0xCFE3F7, "Nahoře v rámečku je obrázek. Dole najdi ten, který je úplně stejný.", "\\sound\\s5\\uvod1.mp3",
      false, true, 8, 0},
     theme5::MakeSame, "\\screen\\gam051.gif"},
    {5, 2,
     {10, 0xE4EEC8, "Každý obrázek má svůj stín. Klikni na stín, který k obrázku patří.", "\\sound\\s5\\uvod2.mp3",
      false, true, 8, 0},
     theme5::MakeShadows, "\\screen\\gam052.gif"},
    {5, 3,
     {10, 0xBFE6FF, "Ponožky se pomíchaly. Přetáhni každou ponožku k té, která je úplně stejná.",
      "\\sound\\s5\\uvod3.mp3", false, true, 8, 0},
     theme5::MakeSocks, "\\screen\\gam053.gif"},
    {5, 4,
     {10, 0xD8D0EE, "V rámečku je obrázek. Najdi a klikni na všechny, které jsou úplně stejné.",
      "\\sound\\s5\\uvod4.mp3", false, true, 8, 0},
     theme5::MakeAllSame, "\\screen\\gam054.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme5Games() { return kRows; }

}  // namespace games
