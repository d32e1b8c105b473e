#pragma once
#include <array>
#include <string>
#include <vector>

#include "shell/module1.h"
#include "ui/window.h"

namespace rating {

// The teacher's screen: behind a gate that six-year-olds cannot pass (the product of two
// one-digit numbers, typed or clicked in), the board of the whole class: a row a pupil, the
// forty games as columns grouped by theme, green for completed, red for not, an empty ring for
// a game not yet played.
class ClassBoard : public ui::Window {
 public:
  ClassBoard(ui::Desktop& desktop, shell::Module1& m);

  void DigitClick(int digit);
  void ClearClick();
  void OkClick();
  bool open() const { return fBoard->visible; }
  int a() const { return a_; }
  int b() const { return b_; }

  // Gate.
  ui::Control* fGate = nullptr;
  ui::Control* lQuestion = nullptr;
  ui::Control* lAnswer = nullptr;
  ui::Control* lWrong = nullptr;
  std::array<ui::Control*, 10> key{};
  ui::Control* cClear = nullptr;
  ui::Control* cOk = nullptr;
  // Board.
  ui::Control* fBoard = nullptr;
  struct PupilRow {
    int number;
    ui::Control* picture;
    ui::Control* name;
    std::array<std::array<ui::Control*, 5>, 11> mark{};  // [theme][game]
  };
  std::vector<PupilRow> rows;
  ui::Control* Command4 = nullptr;  // end

 private:
  void NewQuestion();
  void BuildBoard();

  shell::Module1& m_;
  int a_ = 0, b_ = 0;
};

}  // namespace rating
