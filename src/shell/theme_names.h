#pragma once
#include <cstdint>
#include <string>

namespace shell {

// The captions of the theme buttons, as the menu shows them: the blanks in those of themes 1
// and 4 put the part in parentheses on a second line.
inline const char* const kThemeCaptions[11] = {
    "",
    "          Orientace v rovině             (nahoře - dole - vlevo ...)",
    "Barvy a tvary",
    "Pořadí (první, poslední ...)",
    "       Orientace v prostoru              (nad, před, vedle, u, za ...)",
    "Vyhledávání stejného",
    "Postřeh, paměť",
    "Větší, menší, méně, více",
    "Logické řady, části do celku",
    "Poznávání hlásek",
    "Slabiky, písmena",
};

// The colour of each theme's windows; theme 1's game screen is black.
inline constexpr std::uint32_t kThemeColours[11] = {
    0x000000, 0x000000, 0x67066F, 0x000080, 0x000080, 0x000080,
    0x216009, 0x000080, 0x000080, 0x000080, 0x5B1A38,
};

// The picture of each theme (32 x 32), beside its button and on the rating board.
inline std::string ThemePicture(int theme) {
  return std::string("controls/theme") + (theme < 10 ? "0" : "") + std::to_string(theme) + ".png";
}

}  // namespace shell
