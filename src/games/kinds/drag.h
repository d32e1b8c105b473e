#pragma once
#include <functional>
#include <span>
#include <vector>

#include "games/game_screen.h"
#include "games/play_area.h"
#include "shell/clips.h"

namespace games::kinds {

// A game where the child drags pieces onto the places the spoken task names: a round of tasks,
// each laying out its own board. A drop lands where the pointer is let go, not where the middle
// of the piece happens to be: a child holds a piece by any part of it. A piece dropped on its
// place stays there; dropped on another place it answers wrong, glides to the place it belongs
// on, which alone is marked through the pause, and goes home after it; dropped on no place it
// glides home with a soft sound and costs nothing (a slip of the hand is not an answer). The
// task is right once every piece of it lies on its place. A game that paints keeps its pieces:
// a pot dropped on a place gives it its paint and glides home (see Spec::recolour).
class Drag : public Game {
 public:
  struct Picture {
    const char* picture = "";
    ui::Rect place;  // twips inside the play area
    // Another area of the place with this index: a drop here counts as a drop there (the
    // doll beside the chair may stand at either side of it).
    int same = -1;
    // A sheet of this colour beneath the picture, e.g. the paper of a drawing; 0 for none.
    ui::Color ground = 0;
    // The place's own shape where its rectangle is too coarse: how far a point of the play area
    // (twips) lies outside it, 0 on or inside it.
    std::function<double(int x, int y)> outside;
    // Where a child aims at the place (twips inside the play area); its middle when not given.
    int aimX = -1, aimY = -1;
  };
  struct Piece {
    const char* picture = "";
    ui::Rect home;  // where it waits, twips inside the play area
    int target;     // the index of the place it belongs on; -1 for one that belongs nowhere
    int kind = 0;   // what it is, for a game judged by a done button
    // Spoken when the piece is clicked without being moved (a syllable card says itself); such a
    // click is not an answer.
    const char* clip = nullptr;
    // Lies on its place from the start, e.g. the first picture of a cycle, which has no first
    // of its own.
    bool laid = false;
    // Drawn over the piece in its colour, e.g. the paint in a pot.
    const char* paint = nullptr;
    ui::Color colour = ui::colors::kWhite;
  };
  struct Board {
    std::vector<Picture> scenery;  // drawn beneath everything, not taking part
    // Where pieces may be dropped, each drawn with its picture; one with no picture is a zone
    // of the scenery.
    std::vector<Picture> places;
    std::vector<Piece> pieces;
    std::vector<Picture> overlay;  // drawn above the pieces, e.g. the front of a box
    // A game judged by the done button: right when the pieces laid on places are exactly
    // wantCount of wantKind.
    int wantKind = -1, wantCount = 0;
  };
  struct Spec {
    std::span<const Task> tasks;
    RoundRules rules;
    std::function<Board(int n, shell::Random& random)> board;
    // With a done button, pieces laid on places stay there uncounted and can be taken out
    // again; the button judges the whole.
    const char* doneButton = nullptr;
    ui::Rect donePlace{};
    // A drop on a place paints it in the piece's colour instead of laying the piece there: the
    // piece glides home either way. A wrong paint is washed off after the pause, through which
    // the place asked shows its right paint; a place painted right keeps its paint.
    bool recolour = false;
  };

  Drag(GameScreen& screen, Spec spec);

  void ShowTask(int n) override;
  void WrongPauseBegins() override;
  void WrongPauseEnds() override;
  const Task* TaskOf(int n) const override;
  bool Answer(bool right, Hand& hand) override;

  const Board& board() const { return board_; }
  bool Recolours() const { return spec_.recolour; }
  std::vector<ui::Control*> sheets, scenery, places, pieces, overlay, rings;  // as many as the largest board
  std::vector<ui::Control*> paints;  // over each piece, its paint
  // Over each piece and at least kGrip wide and high, whatever its picture: what the hand takes.
  std::vector<ui::Control*> grips;
  // With a done button: the empty spots of what is missing, marked after a count too small.
  std::vector<ui::Control*> gaps;
  ui::Control* done = nullptr;
  static constexpr int kGrip = 64 * kPx;
  // Sounded when a drop lands on no place and the piece glides back.
  static constexpr const char* kRefused = clips::kDropRefused;

 private:
  void Lay();
  void Press(size_t p, int x, int y);
  void Move(size_t p, int x, int y);
  void Drop(size_t p, int x, int y);
  void DoneClick();
  bool Judged() const { return spec_.doneButton == nullptr; }
  bool AllPlaced() const;
  int PlaceAt(int x, int y) const;
  int Owner(int place) const;
  void Aim(int place, int& x, int& y) const;
  ui::Rect On(size_t p, int place) const;
  void Put(size_t p, const ui::Rect& r);
  void LineUp();
  ui::Rect InPlace(int place, int i) const;
  void ShowCount();
  void StartGlide(size_t p);
  void StartGlide(size_t p, const ui::Rect& to);
  void GlideTick();
  void EndGlide();
  ui::Control& AddPiece(size_t p);
  void Lift(size_t p);
  void Paint(size_t p, int place);
  void ShowPaint();
  bool Unpainted(int place) const { return colours_[place] == ui::colors::kWhite; }

  GameScreen& f_;
  Spec spec_;
  Round& round_;
  Board board_;
  std::vector<char> placed_;  // 1 + the area a piece lies on; 0 while it does not
  std::vector<int> order_;    // when each piece was put where it lies, for lining them up
  int puts_ = 0;
  ui::Timer* glide_ = nullptr;
  ui::Timer* pulse_ = nullptr;
  int pulses_ = 0;
  int shown_ = -1;  // the place marked through the pause after a wrong drop
  int dragged_ = -1, grabX_ = 0, grabY_ = 0;
  int pressX_ = 0, pressY_ = 0;
  bool moved_ = false;  // the piece held has been moved since the press
  int gliding_ = -1, glideStep_ = 0;
  ui::Rect glideFrom_{}, glideTo_{};
  int wrongPiece_ = -1;  // goes home when the pause is over
  // A game that paints: each place's paint, white until painted right; the place asked, and
  // the paint it asks for; how long the right paint has been shown through the pause.
  std::vector<ui::Color> colours_;
  int asked_ = -1;
  ui::Color askedColour_ = ui::colors::kWhite;
  bool wrongOnAsked_ = false;
  ui::Timer* show_ = nullptr;
  int shownMs_ = 0;
};

}  // namespace games::kinds
