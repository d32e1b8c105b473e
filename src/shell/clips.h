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
inline constexpr const char* kGameWon = "\\sound\\goodapl.mp3";
inline constexpr const char* kWrongAnswer = "\\sound\\false.mp3";
// A soft short tone after a right answer, in the games of themes 2 to 10.
inline constexpr const char* kRightAnswer = "\\sound\\spravne.mp3";
// A soft low tone that glides down: a piece let go over no place goes back home. It is no
// answer, so it mixes with the speech rather than cutting it.
inline constexpr const char* kDropRefused = "\\sound\\zpet.mp3";
inline constexpr const char* kTryAgain = "\\sound\\gznovu.mp3";

}  // namespace clips
