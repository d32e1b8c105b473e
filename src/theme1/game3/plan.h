#pragma once
#include <array>

#include "games/game.h"
#include "ui/geometry.h"

// The plan of game 3: its walls and houses, inside pic3 (twips).
namespace theme1::plan3 {

constexpr int kWalls = 72;
// home(57) onwards are never shown but block the man all the same: most lie along the outer
// sides of the houses, so he enters a house only by its door.
constexpr int kFirstUnseenWall = 57;
inline constexpr std::array<ui::Rect, kWalls> kWallPlaces{{
    {2400, 1080, 5895, 135},  // home(0)
    {2280, 1800, 3015, 135},  // home(1)
    {1320, 0, 135, 2655},  // home(2)
    {2280, 1080, 135, 1575},  // home(3)
    {1440, 8160, 2895, 135},  // home(4)
    {480, 5760, 2415, 135},  // home(5)
    {0, 7560, 1455, 135},  // home(6)
    {1440, 4800, 1695, 135},  // home(7)
    {480, 4800, 135, 975},  // home(8)
    {360, 960, 135, 2535},  // home(9)
    {1440, 6600, 135, 1695},  // home(10)
    {0, 960, 495, 135},  // home(11)
    {360, 3480, 2775, 135},  // home(12)
    {1440, 3600, 135, 1335},  // home(13)
    {0, 4920, 495, 135},  // home(14)
    {6960, 0, 135, 1215},  // home(15)
    {8520, 4920, 135, 1575},  // home(16)
    {7920, 4920, 135, 1575},  // home(17)
    {6120, 7200, 5655, 135},  // home(18)
    {12600, 1200, 135, 2175},  // home(19)
    {12600, 5520, 135, 2895},  // home(20)
    {9360, 4080, 135, 2295},  // home(21)
    {11640, 6240, 135, 2175},  // home(22)
    {12600, 1200, 1455, 135},  // home(23)
    {12600, 5400, 1455, 135},  // home(24)
    {8640, 6360, 2055, 135},  // home(25)
    {12600, 4200, 1455, 135},  // home(26)
    {8160, 1080, 135, 2055},  // home(27)
    {11400, 0, 135, 1695},  // home(28)
    {6840, 3000, 135, 2295},  // home(29)
    {9720, 0, 135, 2535},  // home(30)
    {4320, 3000, 135, 2535},  // home(31)
    {6120, 6240, 135, 2175},  // home(32)
    {10560, 3360, 135, 2055},  // home(33)
    {1440, 6600, 2655, 135},  // home(34)
    {9840, 600, 975, 135},  // home(35)
    {9840, 2400, 1575, 135},  // home(36)
    {10680, 1680, 855, 135},  // home(37)
    {4320, 5280, 3615, 135},  // home(38)
    {4320, 2880, 2655, 135},  // home(39)
    {10560, 5400, 1095, 135},  // home(40)
    {6960, 4080, 2415, 135},  // home(41)
    {9360, 3240, 2175, 135},  // home(42)
    {5040, 6240, 135, 2055},  // home(43)
    {10080, 7320, 135, 1095},  // home(44)
    {7800, 7320, 135, 2295},  // home(45)
    {12600, 4200, 135, 375},  // home(46)
    {11760, 9120, 135, 1935},  // home(47)
    {11760, 9120, 2055, 135},  // home(48)
    {0, 9000, 4095, 130},  // home(49)
    {6360, 9000, 1575, 135},  // home(50)
    {11400, 240, 1095, 135},  // home(51)
    {6000, 8280, 495, 135},  // home(52)
    {11640, 4200, 135, 1335},  // home(53)
    {2280, 120, 4815, 135},  // home(54)
    {2160, -240, 135, 495},  // home(55)
    {12480, 4560, 255, 135},  // home(56)
    {120, 120, 45, 735},  // home(57)
    {0, 120, 1245, 45},  // home(58)
    {4560, 4680, 525, 45},  // home(59)
    {240, 4080, 1125, 45},  // home(60)
    {13680, 4560, 45, 735},  // home(61)
    {240, 8280, 45, 735},  // home(62)
    {14040, 8280, 45, 735},  // home(63)
    {240, 4080, 45, 735},  // home(64)
    {6840, 240, 45, 735},  // home(65)
    {4440, 5160, 1125, 45},  // home(66)
    {6600, 8160, 1125, 45},  // home(67)
    {13080, 8280, 1125, 45},  // home(68)
    {360, 8160, 1125, 45},  // home(69)
    {7560, 8160, 45, 735},  // home(70)
    {13560, 480, 45, 735},  // home(71)
}};

// Strictly between two values.
struct Span {
  int from, to;
  constexpr bool Holds(int v) const { return from < v && v < to; }
};

// A house that a task asks for: the man has entered it when his top-left corner lies strictly
// inside its arrival zone.
struct House : games::Task {
  int dum;  // the house's picture, dum(5) .. dum(12)
  int left, top;
  Span zoneLeft, zoneTop;
  constexpr bool Holds(int manLeft, int manTop) const {
    return zoneLeft.Holds(manLeft) && zoneTop.Holds(manTop);
  }
};
// The man as the game places him at the start of every task.
inline constexpr int kStartLeft = 8160, kManWidth = 240, kManHeight = 375;
constexpr int kHouses = 8;
// task: instruction, clip, picture, place, arrival zone (Left, Top)
inline constexpr std::array<House, kHouses> kHouseTable{{
    {{"\\sound\\s1\\g031.mp3"}, 5, 120, 120, {120, 840}, {120, 600}},
    {{"\\sound\\s1\\g032.mp3"}, 6, 6000, 240, {6000, 6610}, {220, 720}},
    {{"\\sound\\s1\\g033.mp3"}, 7, 12720, 360, {12720, 13320}, {360, 850}},
    {{"\\sound\\s1\\g034.mp3"}, 12, 12840, 4560, {12840, 13560}, {4560, 5050}},
    {{"\\sound\\s1\\g035.mp3"}, 11, 13080, 8280, {13080, 13680}, {8280, 8770}},
    {{"\\sound\\s1\\g036.mp3"}, 10, 6720, 8160, {6720, 7430}, {8160, 8670}},
    {{"\\sound\\s1\\g037.mp3"}, 9, 240, 8160, {240, 850}, {8100, 8780}},
    {{"\\sound\\s1\\g038.mp3"}, 8, 240, 4080, {240, 960}, {4000, 4580}},
}};
constexpr int kHouseWidth = 915, kHouseHeight = 825;
// dum(0), the house in the middle of the plan just above the man's start, is never asked.
constexpr int kMiddleHouseLeft = 7800, kMiddleHouseTop = 4200;


}  // namespace theme1::plan3
