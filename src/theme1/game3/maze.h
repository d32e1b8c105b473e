#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "games/play_area.h"
#include "theme1/game3/plan.h"
#include "ui/geometry.h"

namespace theme1::plan3 {

// The ways through the walls to each house from every place the man can stand on: his steps
// are 70 twips from the start, so the places form a grid. Found once, backwards from each
// house, as the game walks and judges.
class Maze {
 public:
  Maze() {
    for (int i = 0; i < kColumns; ++i)
      for (int j = 0; j < kRows; ++j) wall_[i][j] = InWall(Left(i), Top(j));
    for (int h = 0; h < kHouses; ++h) Search(h);
  }
  // The direction (up, down, left, right) towards house h from where the man stands; nothing
  // off the grid or with no way.
  std::optional<int> Towards(int h, int left, int top) const {
    const int i = (left - kFirstLeft) / kStep, j = top / kStep;
    if (left != Left(i) || top != Top(j) || i < 0 || i >= kColumns || j < 0 || j >= kRows) return std::nullopt;
    const int d = way_[h][i][j];
    if (d < 0) return std::nullopt;
    return d;
  }

 private:
  static constexpr int kStep = 70, kFirstLeft = kStartLeft % kStep;
  static constexpr int kColumns = (games::kAreaWidth - kFirstLeft) / kStep + 1, kRows = games::kAreaHeight / kStep + 1;
  static constexpr int kDx[4] = {0, 0, -1, 1}, kDy[4] = {-1, 1, 0, 0};  // up, down, left, right
  static int Left(int i) { return kFirstLeft + kStep * i; }
  static int Top(int j) { return kStep * j; }
  static bool InWall(int left, int top) {
    for (const ui::Rect& w : kWallPlaces)
      if (left < w.left + w.width && w.left < left + kManWidth && top < w.top + w.height &&
          w.top < top + kManHeight)
        return true;
    return false;
  }
  // As the game judges an edge: on the place before the step.
  static bool AtEdge(int i, int j, int d) {
    const int l = Left(i), t = Top(j), edge = 100;
    return d == 0 ? t - edge <= 0 : d == 1 ? t >= games::kAreaHeight - kManHeight - edge
         : d == 2 ? l - edge <= 0 : l >= games::kAreaWidth - kManWidth - edge;
  }
  static int HouseAt(int i, int j) {
    for (int h = 0; h < kHouses; ++h)
      if (kHouseTable[h].Holds(Left(i), Top(j))) return h;
    return -1;
  }
  // Backwards from the house: a place leads there when one step from it does.
  void Search(int h) {
    auto& way = way_[h];
    for (auto& column : way) column.fill(-1);
    std::deque<std::pair<int, int>> queue;
    for (int i = 0; i < kColumns; ++i)
      for (int j = 0; j < kRows; ++j)
        if (HouseAt(i, j) == h) queue.emplace_back(i, j);
    std::vector<std::vector<bool>> reached(kColumns, std::vector<bool>(kRows, false));
    for (const auto& [i, j] : queue) reached[i][j] = true;
    while (!queue.empty()) {
      const auto [bi, bj] = queue.front();
      queue.pop_front();
      for (int d = 0; d < 4; ++d) {
        const int ai = bi - kDx[d], aj = bj - kDy[d];
        if (ai < 0 || ai >= kColumns || aj < 0 || aj >= kRows || reached[ai][aj]) continue;
        if (wall_[bi][bj] || AtEdge(ai, aj, d) || HouseAt(ai, aj) >= 0) continue;
        reached[ai][aj] = true;
        way[ai][aj] = d;
        queue.emplace_back(ai, aj);
      }
    }
  }

  std::array<std::array<bool, kRows>, kColumns> wall_{};
  std::array<std::array<std::array<std::int8_t, kRows>, kColumns>, kHouses> way_{};
};

}  // namespace theme1::plan3
