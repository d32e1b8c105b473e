// 2.4 Malíř: a drawing of a little house in a meadow and eight paint pots below it; the child
// drags the named paint onto the named part, which takes the colour. The dragging engine plays
// it with its painting rule.
#include <array>

#include "games/kinds/drag.h"
#include "games/kinds/layouts.h"
#include "theme2/colours.h"
#include "theme2/games.h"
#include "theme2/malir_scene.h"

namespace theme2 {

namespace {

using namespace ui::colors;

enum Region { kStrecha, kDvere, kOkno, kKomin, kPlot, kSlunce, kTrava, kKvetina, kRegions };
// The pots along the bottom, left to right.
constexpr Colour kPots[8] = {kZluty, kZeleny, kCerveny, kModry, kHnedy, kCerny, kOranzovy, kFialovy};

struct Row {
  games::Task task;
  Region region;
  Colour colour;
};
const Row kRows[8] = {
    {{"\\sound\\s2\\g4_01.mp3"}, kSlunce, kZluty},
    {{"\\sound\\s2\\g4_02.mp3"}, kTrava, kZeleny},
    {{"\\sound\\s2\\g4_03.mp3"}, kStrecha, kCerveny},
    {{"\\sound\\s2\\g4_04.mp3"}, kOkno, kModry},
    {{"\\sound\\s2\\g4_05.mp3"}, kDvere, kHnedy},
    {{"\\sound\\s2\\g4_06.mp3"}, kKomin, kCerny},
    {{"\\sound\\s2\\g4_07.mp3"}, kPlot, kOranzovy},
    {{"\\sound\\s2\\g4_08.mp3"}, kKvetina, kFialovy},
};

using games::kPx;
// The drawing at the top of the play area, the pots in a row beneath it (twips), each as far
// from its edge of the area.
constexpr int kEdge = 150;
constexpr ui::Rect kScene{(games::kAreaWidth - kSceneWidthPx * kPx) / 2, kEdge, kSceneWidthPx * kPx, kSceneHeightPx * kPx};
constexpr int kPotWidth = 1500, kPotHeight = 1830, kPotTop = games::kAreaHeight - kPotHeight - kEdge;
constexpr int kPotGap = (games::kAreaWidth - 8 * kPotWidth) / 9;

ui::Rect Home(int pot) { return {kPotGap + pot * (kPotWidth + kPotGap), kPotTop, kPotWidth, kPotHeight}; }

// Where a part of the scene lies in the play area (twips).
ui::Rect OnScene(const ui::Rect& at) {
  return {kScene.left + at.left * kPx, kScene.top + at.top * kPx, at.width * kPx, at.height * kPx};
}

// The drawing on its paper, each part judged by its own outline, and the pots: only the pot of
// the paint asked belongs on a part, the part asked.
games::kinds::Drag::Board Board(int n, shell::Random&) {
  games::kinds::Drag::Board board;
  board.scenery.push_back({.picture = "", .place = kScene, .ground = kWhite});
  for (const SceneRegion& region : kMalirRegions) {
    games::kinds::Drag::Picture part{.picture = region.layer, .place = OnScene(region.at)};
    part.outside = [&region](int x, int y) {
      return Distance(region, {double(x - kScene.left) / kPx, double(y - kScene.top) / kPx}) * kPx;
    };
    part.aimX = kScene.left + static_cast<int>(region.aim.x) * kPx;
    part.aimY = kScene.top + static_cast<int>(region.aim.y) * kPx;
    board.places.push_back(part);
  }
  for (int p = 0; p < 8; ++p) {
    const bool asked = kPots[p] == kRows[n].colour;
    board.pieces.push_back({.picture = "pics/t2/hrnec.png", .home = Home(p), .target = asked ? kRows[n].region : -1,
                            .paint = "pics/t2/hrnec_barva.png", .colour = kTint[kPots[p]]});
  }
  board.overlay.push_back({.picture = kMalirOutlines.layer, .place = OnScene(kMalirOutlines.at)});
  return board;
}

const std::array<games::Task, 8> kTasks = games::kinds::Tasks(kRows);

}  // namespace

const games::kinds::Drag::Spec kPainterGame{.tasks = kTasks, .rules = kRules, .board = Board, .recolour = true};

}  // namespace theme2
