#pragma once
#include <utility>
#include <vector>

#include "games/kinds/layouts.h"

namespace theme5 {

// The sentences send the child to the picture "v rámečku": it stands in a picture frame, a
// wide wooden border with a golden edge, so that it reads as the sample and never as a card.
inline constexpr ui::Color kFrameWood = 0x8A5A2E, kFrameGold = games::kinds::kSampleFrame, kSampleGround = 0xFFFDF5;
inline constexpr int kFrameWidth = 240, kGoldWidth = 90;  // twips round the sample

// The board with its first card, the sample, set in a frame: the frame's two cards come first so
// that the sample lies on them.
inline std::vector<games::kinds::Card> Framed(std::vector<games::kinds::Card> board) {
  games::kinds::Card& sample = board.front();
  sample.ground = kSampleGround;
  std::vector<games::kinds::Card> framed;
  for (const auto& [width, ground] : {std::pair{kFrameWidth, kFrameWood}, std::pair{kGoldWidth, kFrameGold}}) {
    games::kinds::Card edge;
    edge.picture = "";
    edge.place = {sample.place.left - width, sample.place.top - width, sample.place.width + 2 * width,
                  sample.place.height + 2 * width};
    edge.clickable = false;
    edge.ground = ground;
    framed.push_back(edge);
  }
  framed.insert(framed.end(), board.begin(), board.end());
  return framed;
}

}  // namespace theme5
