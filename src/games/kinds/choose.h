#pragma once
#include <functional>
#include <span>
#include <vector>

#include "games/game_screen.h"

namespace games::kinds {

// One card of a board: the picture on it and whether it answers the task.
struct Card {
  const char* picture = "";
  ui::Color tint = ui::colors::kWhite;
  ui::Rect place;  // the card, twips inside the play area: what the child clicks
  ui::Rect art;    // the picture, twips inside the card
  bool right = false;
};

// A game where the child clicks the card that the spoken task names: a round of tasks, each
// laying out its own board.
class Choose : public Game {
 public:
  struct Spec {
    std::span<const Task> tasks;
    RoundRules rules;
    ui::Color cardColour;  // the cards' own ground
    // The board of task n, drawn with the program's random numbers.
    std::function<std::vector<Card>(int n, shell::Random& random)> board;
  };

  Choose(GameScreen& screen, Spec spec);

  void ShowTask(int n) override;
  void WrongPauseBegins() override;
  void WrongPauseEnds() override;
  const Task* TaskOf(int n) const override;
  bool Answer(bool right, Hand& hand) override;

  const std::vector<Card>& board() const { return board_; }
  std::vector<ui::Control*> cards, pictures;  // as many as the largest board

 private:
  void CardClick(size_t i);
  void Lay();
  ui::Control& Add(size_t i);

  GameScreen& f_;
  Spec spec_;
  Round& round_;
  std::vector<Card> board_;
  ui::Timer* blink_ = nullptr;
  int blinks_ = 0;
};

// Shuffles the first n numbers with the program's random numbers.
std::vector<int> Shuffled(int n, shell::Random& random);

}  // namespace games::kinds
