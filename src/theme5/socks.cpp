// 5.3 Ponožky do páru: socks hang on a washing line and one lies in the basket below; the child
// drags it onto the sock that is exactly the same.
#include <string>

#include "games/kinds/drag.h"
#include "games/kinds/layouts.h"
#include "theme5/games.h"

namespace theme5 {

namespace {

using games::kinds::Kept;
using games::kinds::Pick;

// A sock is drawn in a body colour, with a pattern and a heel and toe (media/pics/t5/sock_<body>_<pattern>_<heel>.png).
constexpr const char* kBodies[] = {"red", "blue", "green", "yellow", "orange", "purple"};
constexpr const char* kPatterns[] = {"plain", "stripes", "dots", "checks"};
constexpr const char* kHeels[] = {"same", "white", "dark"};

struct Sock {
  const char* body;
  const char* pattern;
  const char* heel;
};

const char* Picture(const Sock& s) {
  return Kept(std::string("pics/t5/sock_") + s.body + "_" + s.pattern + "_" + s.heel + ".png");
}

constexpr games::Task kTask{"\\sound\\s5\\g3.mp3"};
const games::Task kTasks[8] = {kTask, kTask, kTask, kTask, kTask, kTask, kTask, kTask};

// The socks of task n on the line: they differ in colour (easy), in pattern (middle), and in
// the heel or the number of stripes (hard, five of them).
std::vector<Sock> Line(int n, shell::Random& random) {
  std::vector<Sock> socks;
  if (n < 3) {
    const std::vector<int> bodies = games::kinds::Shuffled(6, random);
    const char* pattern = kPatterns[Pick(4, random)];
    for (int i = 0; i < 4; ++i) socks.push_back({kBodies[bodies[i]], pattern, "same"});
  } else if (n < 6) {
    const char* body = kBodies[Pick(6, random)];
    for (const char* pattern : kPatterns) socks.push_back({body, pattern, "same"});
  } else {
    const char* body = kBodies[Pick(6, random)];
    const std::vector<int> kinds = games::kinds::Shuffled(6, random);
    for (int i = 0; i < 5; ++i) socks.push_back({body, kinds[i] % 2 ? "stripes3" : "stripes", kHeels[kinds[i] / 2]});
  }
  return socks;
}

using games::kPx;
constexpr int kSockWidth = 120 * kPx, kSockHeight = 170 * kPx;
constexpr ui::Rect kRope{(games::kinds::kAreaWidth - games::kinds::kSceneWidthPx * kPx) / 2, 40 * kPx,
                         games::kinds::kSceneWidthPx * kPx, 60 * kPx};
constexpr ui::Rect kBasket{(games::kinds::kAreaWidth - 200 * kPx) / 2, games::kinds::kAreaHeight - 150 * kPx, 200 * kPx,
                           140 * kPx};
constexpr ui::Rect kLoose{(games::kinds::kAreaWidth - kSockWidth) / 2, kBasket.top - 130 * kPx, kSockWidth, kSockHeight};

games::kinds::Drag::Board Board(int n, shell::Random& random) {
  const std::vector<Sock> socks = Line(n, random);
  const int count = static_cast<int>(socks.size());
  const int gap = (kRope.width - count * kSockWidth) / (count + 1);
  games::kinds::Drag::Board board;
  board.scenery = {{"pics/t5/line.png", kRope}, {"pics/t5/basket.png", kBasket}};
  for (int i = 0; i < count; ++i)
    board.places.push_back({Picture(socks[i]), {kRope.left + gap + i * (kSockWidth + gap), 70 * kPx, kSockWidth, kSockHeight}});
  const int twin = Pick(count, random);
  board.pieces.push_back({Picture(socks[twin]), kLoose, twin});
  return board;
}

}  // namespace

const games::kinds::Drag::Spec kSocksGame{kTasks, kRules, Board};

}  // namespace theme5
