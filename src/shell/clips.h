#pragma once

// Every clip the program plays, as the program names them (below the program folder).
namespace clips {

inline constexpr const char* kOpening = "\\sound\\vstup.mp3";
// The help tour, button by button: start, help, repeat, new game, back to the menu, rating, end.
inline constexpr const char* kHelpTour[7] = {
    "\\sound\\read\\spustit.mp3", "\\sound\\read\\napov.mp3", "\\sound\\read\\opak.mp3",
    "\\sound\\read\\hraznovu.mp3", "\\sound\\read\\vybrat.mp3", "\\sound\\read\\hodno.mp3",
    "\\sound\\read\\konec.mp3",
};
// Spoken introductions of games 1 to 4 (index 0 unused).
inline constexpr const char* kIntroduction[5] = {
    "", "\\sound\\s1\\g01uvod1.mp3", "\\sound\\s1\\g01uvod2.mp3", "\\sound\\s1\\g01uvod3.mp3",
    "\\sound\\s1\\g01uvod4.mp3",
};
// Spoken tasks: game 1 has eight, game 2 four, game 3 eight (one per house).
inline constexpr const char* kGame1Task[8] = {
    "\\sound\\s1\\g011.mp3", "\\sound\\s1\\g012.mp3", "\\sound\\s1\\g013.mp3", "\\sound\\s1\\g014.mp3",
    "\\sound\\s1\\g015.mp3", "\\sound\\s1\\g016.mp3", "\\sound\\s1\\g017.mp3", "\\sound\\s1\\g018.mp3",
};
inline constexpr const char* kGame2Task[4] = {
    "\\sound\\s1\\g021.mp3", "\\sound\\s1\\g022.mp3", "\\sound\\s1\\g023.mp3", "\\sound\\s1\\g024.mp3",
};
inline constexpr const char* kGame3Task[8] = {
    "\\sound\\s1\\g031.mp3", "\\sound\\s1\\g032.mp3", "\\sound\\s1\\g033.mp3", "\\sound\\s1\\g034.mp3",
    "\\sound\\s1\\g035.mp3", "\\sound\\s1\\g036.mp3", "\\sound\\s1\\g037.mp3", "\\sound\\s1\\g038.mp3",
};
inline constexpr const char* kGameWon = "\\sound\\goodapl.mp3";
inline constexpr const char* kWrongAnswer = "\\sound\\false.mp3";
inline constexpr const char* kTryAgain = "\\sound\\gznovu.mp3";

}  // namespace clips
