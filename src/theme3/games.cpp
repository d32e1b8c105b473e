// The four games of theme 3 ("Pořadí (první, poslední ...)") as the catalog lists them.
#include "theme3/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {3, 1,
     {10, 0xCDEBFA,
      "\\sound\\s3\\uvod1.mp3", false, true, 8, 0},
     theme3::MakeTrain, "\\screen\\gam031.gif"},
    {3, 2,
     {10, 0xD9F0D0,
      "\\sound\\s3\\uvod2.mp3", false, true, 8, 0},
     theme3::MakeQueue, "\\screen\\gam032.gif"},
    {3, 3,
     {10, 0x2B4C9B,
      "\\sound\\s3\\uvod3.mp3", false, true, 8, 0},
     theme3::MakeStories, "\\screen\\gam033.gif"},
    {3, 4,
     {10, 0xF4E4C8, "\\sound\\s3\\uvod4.mp3", false, true, 8, 0},
     theme3::MakeShelves, "\\screen\\gam034.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme3Games() { return kRows; }

}  // namespace games
