#pragma once
#include <functional>
#include <vector>

#include "games/game_screen.h"

namespace games::kinds {

// Pexeso: cards lie face down; a move turns two. Two of a pair stay face up, any other two turn
// back after a while. One marker for each pair, green when it is found; the moves are counted
// on a row of white bars, one greying at each move. The game is won with every pair found within
// the moves, and lost when they are spent. A miss is no fault and marks nothing red: a spent move
// is grey, so a lost game reads as moves used up, not as answers wrong.
class Pairs : public Game {
 public:
  struct Face {
    const char* picture;
    const char* clip;  // spoken when the card is turned
    int pair;          // cards of one pair share it
  };
  struct Spec {
    int pairs = 6;
    int moves = 18;
    int turnBackMs = 1200;
    int columns = 4;
    const char* back;
    ui::Color cardColour;
    // The faces of a run, two for each pair, in any order: they are shuffled onto the grid.
    std::function<std::vector<Face>(shell::Random& random)> deal;
  };

  // A move still to play, and one spent.
  static constexpr ui::Color kMoveLeft = 0xFFFFFF, kMoveSpent = 0x909090;

  Pairs(GameScreen& screen, Spec spec);

  void Start() override;
  bool Answer(bool right, Hand& hand) override;

  std::vector<ui::Control*> cards, faces, bars;
  const std::vector<Face>& dealt() const { return dealt_; }
  bool faceUp(size_t i) const { return up_[i] != 0; }
  int moves() const { return moves_; }

 private:
  void CardClick(size_t i);
  void TurnBack();
  void Show(size_t i, bool up);

  GameScreen& f_;
  Spec spec_;
  std::vector<Face> dealt_;
  std::vector<char> up_, found_;
  int first_ = -1;
  int second_ = -1;
  int moves_ = 0, pairsFound_ = 0;
  bool started_ = false;
  ui::Timer* turnBack_ = nullptr;
};

}  // namespace games::kinds
