// The games of the screen: what the frame knows of each, and how each is made.
#include "theme1/games.h"

#include "theme1/game1.h"
#include "theme1/game2.h"
#include "theme1/game3/game3.h"
#include "theme1/game4.h"

namespace theme1 {

namespace {

using namespace ui::colors;

// markers, play area, introduction, its clip, repeats it, Start focuses Back, beeps from,
// repeats the task from
const GameSheet kSheets[5] = {
    {0, kBlack, "", "", false, false, 0, 0},
    {10, 0x91FBFB, "Vyber správný obrázek a klikni na něj podle pokynů.", "\\sound\\s1\\g01uvod1.mp3",
     false, true, 8, 0},
    {6, 0x000000,
     "Po spuštění hry se hlava  přesune na místo, kam klikneš. Vyhýbej se červeným čtvercům!",
     "\\sound\\s1\\g01uvod2.mp3", true, false, 12, 12},
    {10, 0x808000,
     "Panáček se pohybuje pomocí šipek, zastavíš ho červenou stopkou. Oranžovými tlačítky vpravo "
     "nastavuješ jeho rychlost.",
     "\\sound\\s1\\g01uvod3.mp3", true, false, 18, 16},
    {24, 0xDB15C7,
     "Žluté míče posílej do krabice vlevo, modré do krabice uprostřed a červené do krabice vpravo."
     "               Směr se nastavuje pomocí tlačítek se šipkami.",
     "\\sound\\s1\\g01uvod4.mp3", true, true, 22, 22},
};

}  // namespace

const GameSheet& SheetOf(int game) { return kSheets[game >= 1 && game <= 4 ? game : 0]; }

std::unique_ptr<Game> MakeGame(int game, Form1& screen) {
  switch (game) {
    case 1: return std::make_unique<Game1>(screen);
    case 2: return std::make_unique<Game2>(screen);
    case 3: return std::make_unique<Game3>(screen);
    case 4: return std::make_unique<Game4>(screen);
    default: return nullptr;  // games still to come: the frame runs without them
  }
}

}  // namespace theme1
