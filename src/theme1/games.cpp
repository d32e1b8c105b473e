// The four games of theme 1 ("Orientace v rovině") as the catalog lists them.
#include "games/catalog.h"
#include "theme1/game1.h"
#include "theme1/game2.h"
#include "theme1/game3/game3.h"
#include "theme1/game4.h"

namespace games {

namespace {

template <class G>
std::unique_ptr<Game> Make(GameScreen& screen) {
  return std::make_unique<G>(screen);
}

// theme, game; markers, play area, introduction clip, repeats it, Start focuses
// Back, beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {1, 1,
     {10, 0x91FBFB, "\\sound\\s1\\g01uvod1.mp3",
      false, true, 8, 0},
     Make<theme1::Game1>, "\\screen\\gam011.gif"},
    {1, 2,
     {6, 0x000000,
      "\\sound\\s1\\g01uvod2.mp3", true, false, 12, 12},
     Make<theme1::Game2>, "\\screen\\gam012.gif"},
    {1, 3,
     {10, 0x808000,
      "\\sound\\s1\\g01uvod3.mp3", true, false, 18, 16},
     Make<theme1::Game3>, "\\screen\\gam013.gif"},
    {1, 4,
     {24, 0xDB15C7,
      "\\sound\\s1\\g01uvod4.mp3", true, true, 22, 22},
     Make<theme1::Game4>, "\\screen\\gam014.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme1Games() { return kRows; }

}  // namespace games
