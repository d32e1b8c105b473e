#pragma once
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "games/game_screen.h"

namespace games::kinds {

// The moments of a task in which a card lies on the board.
enum Phase { kShowPhase = 1, kAskPhase = 2, kBothPhases = kShowPhase | kAskPhase };

// One card of a board: the picture on it and whether it answers the task.
struct Card {
  const char* picture = "";
  ui::Color tint = ui::colors::kWhite;
  ui::Rect place;  // the card, twips inside the play area: what the child clicks
  ui::Rect art;    // the picture, twips inside the card
  bool right = false;
  bool clickable = true;  // a sample in its frame, or a row only looked at, is not an answer
  int phases = kBothPhases;
  // In the ask phase the card lies face down with this back; it turns up when chosen.
  const char* cover = nullptr;
  ui::Color ground = 0;  // the card's own ground; 0 for the game's card colour
  // No ground of its own: a picture standing on the scene, or with no picture a hot spot of
  // the scene; a right one chosen, or shown after a wrong answer, is ringed.
  bool transparent = false;
  // Pictures a right card shows in turn while the correction is spoken after a wrong answer,
  // spread evenly over the clip, e.g. its circles lit one a syllable.
  std::vector<const char*> spoken;
  // A right card that only widens another's answer, e.g. the barrel an animal hides behind,
  // is taken as right but not ringed: the ring is the animal's.
  bool ringed = true;
};

// A game where the child clicks the card that the spoken task names: a round of tasks, each
// laying out its own board. A task may first show its board for a while (clicks are not taken
// meanwhile), then hide it behind a curtain or turn it face down, and only then ask.
class Choose : public Game {
 public:
  struct Preview {
    Task show;  // written and spoken while the board is shown
    std::function<int(int n)> showMs;  // how long task n's board is shown
    int curtainMs = 0;                 // then a curtain hides everything this long (0: none)
  };
  struct Spec {
    std::span<const Task> tasks;
    RoundRules rules;
    ui::Color cardColour;  // the cards' own ground
    // The board of task n, drawn with the program's random numbers.
    std::function<std::vector<Card>(int n, shell::Random& random)> board;
    // Every right card is to be found: each found one gets a ring, the task is right when the
    // last is found and wrong at the first wrong card.
    bool answerAll = false;
    std::optional<Preview> preview;
    // Each task has this many versions, e.g. either word of a pair asked: the table holds
    // rules.tasks * variants rows, task n's versions in a row; one is drawn each time the
    // task is given (a task asked again may come in another), and the board is laid for
    // that row.
    int variants = 1;
  };

  Choose(GameScreen& screen, Spec spec);

  void ShowTask(int n) override;
  void WrongPauseBegins() override;
  void WrongPauseEnds() override;
  const Task* TaskOf(int n) const override;
  bool Answer(bool right, Hand& hand) override;

  const std::vector<Card>& board() const { return board_; }
  bool asking() const { return phase_ == kAsk; }
  std::vector<ui::Control*> cards, pictures, rings;  // as many as the largest board
  ui::Control* curtain = nullptr;

 private:
  enum Stage { kShow, kCurtain, kAsk };
  void CardClick(size_t i);
  void Lay();
  void PreviewTick();
  void TurnUp(size_t i);
  void Pulse();
  void SpeakStep();
  ui::Control& Add(size_t i);
  bool Shown(const Card& c) const;
  // A point of card i on the canvas (pixels) where a click reaches it, not a card over it.
  bool PointOn(size_t i, int& x, int& y) const;

  GameScreen& f_;
  Spec spec_;
  Round& round_;
  std::vector<Card> board_;
  std::vector<char> found_;
  int variant_ = 0;  // the version of the task given now
  Stage phase_ = kAsk;
  ui::Timer* pulse_ = nullptr;
  ui::Timer* step_ = nullptr;
  ui::Timer* preview_ = nullptr;
  int pulses_ = 0;
  size_t steps_ = 0;  // pictures of the spoken steps shown so far
};

// Shuffles the first n numbers with the program's random numbers.
std::vector<int> Shuffled(int n, shell::Random& random);
// A number from 0 to n - 1 drawn with the program's random numbers.
int Pick(int n, shell::Random& random);

}  // namespace games::kinds
