// The four games of theme 6 ("Postřeh, paměť") as the catalog lists them.
#include "theme6/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {6, 1,
     {theme6::kTiming.pexesoPairs, 0xBFE3B4,
      "\\sound\\s6\\uvod1.mp3", true, true, 8, 0},
     theme6::MakePexeso, "\\screen\\gam061.gif"},
    {6, 2,
     {10, 0xF2E6C8, "\\sound\\s6\\uvod2.mp3", false,
      true, 8, 0},
     theme6::MakeWhatVanished, "\\screen\\gam062.gif"},
    {6, 3,
     {10, 0xCDE7F0, "\\sound\\s6\\uvod3.mp3", false, true, 8, 0},
     theme6::MakeWhereWasIt, "\\screen\\gam063.gif"},
    {6, 4,
     {10, 0xE6E0F2, "\\sound\\s6\\uvod4.mp3", false, true, 8, 0},
     theme6::MakeDifferences, "\\screen\\gam064.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme6Games() { return kRows; }

}  // namespace games
