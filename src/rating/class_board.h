#pragma once
#include <array>
#include <string>
#include <vector>

#include "shell/module1.h"
#include "shell/pupil_class.h"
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
  // One pupil's row chosen, for the buttons beneath the board.
  void SelectPupil(size_t row);
  void ResetClick();
  void RemoveClick();
  void YesClick();
  // The pictures no other pupil has, to choose the chosen pupil's new one from.
  void PictureClick();
  // A new pupil's name, or the chosen pupil's, typed in; a new pupil then gets a picture.
  void NameClick(bool rename);
  void Type(const std::string& text);
  void Backspace();
  void NameOkClick();
  // The class's ratings as CSV into the teacher's home folder.
  void ExportClick();
  void NewPictureClick(int i);
  void NoClick();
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
  ui::Control* cReset = nullptr;   // one pupil's ratings to "0", after a confirmation
  ui::Control* cRemove = nullptr;  // one pupil out of the class, the ratings file kept
  ui::Control* cPicture = nullptr;  // another picture for one pupil
  ui::Control* cAdd = nullptr;
  ui::Control* cExport = nullptr;
  ui::Control* cRename = nullptr;
  ui::Control* fName = nullptr;
  ui::Control* lNameField = nullptr;
  ui::Control* lNameProblem = nullptr;
  ui::Control* cNameOk = nullptr;
  ui::Control* cNameBack = nullptr;
  ui::Control* lEmpty = nullptr;
  ui::Control* fPictures = nullptr;
  std::vector<ui::Control*> freePicture;  // in fPictures, by the index of kPupilPictures
  ui::Control* fConfirm = nullptr;
  ui::Control* lConfirm = nullptr;
  ui::Control* cAno = nullptr;
  ui::Control* cNe = nullptr;
  ui::Control* cAlsoRatings = nullptr;  // on removal: delete the ratings too, chosen on purpose
  ui::Control* lProblem = nullptr;
  ui::Control* Command4 = nullptr;  // end
  int selected() const { return selected_; }

 private:
  void NewQuestion();
  void BuildBoard();
  void BuildActions();
  void AddRow(const shell::Pupil& p);
  static std::string CzechProblem(shell::ClassProblem p);
  void Problem(const std::string& text);

  shell::Module1& m_;
  int a_ = 0, b_ = 0;
  int selected_ = -1;  // a row of `rows`
  bool adding_ = false, renaming_ = false, alsoRatings_ = false;
  std::string typed_;
  enum class Pending { None, Reset, Remove } pending_ = Pending::None;
};

}  // namespace rating
