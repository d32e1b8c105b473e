// The four games of theme 4 ("Orientace v prostoru (nad, před, vedle, u, za ...)") as the
// catalog lists them.
#include "theme4/games.h"

#include "games/catalog.h"

namespace games {

namespace {

// theme, game; markers, play area, introduction, its clip, repeats it, Start focuses Back,
// beeps from, repeats the task from; how it is made; its preview
const CatalogRow kRows[] = {
    {4, 1,
     {10, 0xE6EEF8, "Kotě si hraje s krabicí. Poslouchej, kde má být, a klikni na ten obrázek.", "\\sound\\s4\\uvod1.mp3",
      false, true, 8, 0},
     theme4::MakeKitten, "\\screen\\gam041.gif"},
    {4, 2,
     {10, 0xF0E6D2, "V pokoji je nepořádek. Přetáhni každou věc tam, kam ti řeknu.", "\\sound\\s4\\uvod2.mp3", false,
      true, 8, 0},
     theme4::MakeRoom, "\\screen\\gam042.gif"},
    {4, 3,
     {10, 0xD6EBCB, "Podívej se na zahradu. Poslouchej a klikni na to, co řeknu.", "\\sound\\s4\\uvod3.mp3", false,
      true, 8, 0},
     theme4::MakeGarden, "\\screen\\gam043.gif"},
    {4, 4,
     {10, 0xDCE9D2, "Zvířátka si hrají na schovávanou. Poslouchej, kam se schovala, a klikni na to místo.",
      "\\sound\\s4\\uvod4.mp3", false, true, 8, 0},
     theme4::MakeHiding, "\\screen\\gam044.gif"},
};

}  // namespace

std::span<const CatalogRow> Theme4Games() { return kRows; }

}  // namespace games
