#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "pupils/pupil_class.h"
#include "shell/module1.h"
#include "shell/ratings.h"
#include "ui/window.h"

namespace pupils {

// The teacher's screen: behind a gate that six-year-olds cannot pass (the product of two
// one-digit numbers, or the teacher's own PIN, typed or clicked in), the board of the whole
// class: a row a pupil, the forty games as columns grouped by theme, green for completed, red for
// not, an empty ring for a game not yet played.
//
// The gate cannot be guessed through: each product is as likely as any other, no question has
// for its product an answer already given wrongly until the gate is passed, and after each wrong
// answer the next question waits longer, from two seconds to a minute; past the first minutes'
// tries, so long that an hour takes only a few more (a child trying all lesson long gets
// nowhere by chance). The count of wrong answers is kept
// with the class, so closing and opening the screen again does not shorten the wait.
class ClassBoard : public ui::Window {
 public:
  ClassBoard(ui::Desktop& desktop, shell::Module1& m);

  void DigitClick(int digit);
  void ClearClick();
  void OkClick();
  // One pupil's row chosen, for the buttons beneath the board.
  void SelectPupil(size_t row);
  void ResetClick();
  // Every pupil's ratings to "0", after a confirmation.
  void ResetAllClick();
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
  // Seconds until the gate asks again after a wrong answer; 0 when it asks now.
  int waitLeft() const { return waitLeft_; }
  // The products the gate asks, each once.
  static const std::vector<int>& Products();
  static constexpr int kLongestWaitS = 60;
  // After so many wrong answers, each further one waits this long: kTriesPerHour an hour.
  static constexpr int kQuickTries = 6, kTriesPerHour = 4, kHourlyWaitS = 3600 / kTriesPerHour;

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
    shell::PerCell<ui::Control*> mark{};  // [theme][game]
    bool removed = false;  // hidden, its place given to the rows below
  };
  std::vector<PupilRow> rows;
  ui::Control* cReset = nullptr;   // one pupil's ratings to "0", after a confirmation
  ui::Control* cResetAll = nullptr;  // the whole class's
  // The results that wait on this PC for the class, and whether the class's folder is there.
  ui::Control* lWaiting = nullptr;
  ui::Control* cRemove = nullptr;  // one pupil out of the class, the ratings file kept
  ui::Control* cPicture = nullptr;  // another picture for one pupil
  ui::Control* cAdd = nullptr;
  ui::Control* cExport = nullptr;
  // The teacher's other screens, each opened by a button of its own in the board's top row,
  // right to left beside the export. The program registers them as it starts, so the board
  // names none of them.
  struct Tool {
    std::string name;  // the button's control name
    std::string caption;
    std::function<void(shell::Module1& m, ClassBoard& board)> open;
  };
  static std::vector<Tool>& Tools();
  // Registers a screen once; a second registration of the name replaces the first.
  static void AddTool(Tool tool);
  static void RemoveTool(const std::string& name);
  std::vector<ui::Control*> cTools;  // in the order of Tools()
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
  ui::Timer* tWait = nullptr;       // the wait after a wrong answer, a tick a second
  int selected() const { return selected_; }

 private:
  void NewQuestion();
  void StartWait();
  void WaitTick();
  void ShowAnswer();
  void SaveGate();
  // Puts the rows that are left one below the other, as many as there are within the board.
  void Relayout();
  void BuildBoard();
  void BuildActions();
  void AddRow(const pupils::Pupil& p);
  static std::string CzechProblem(pupils::ClassProblem p);
  void Problem(const std::string& text);
  // Saved with the time of the reset, so that an older result waiting on a PC does not undo it.
  bool ResetRow(PupilRow& row);
  void ShowWaiting();

  shell::Module1& m_;
  int a_ = 0, b_ = 0;
  std::string answer_;       // the digits typed at the gate
  std::string pin_;          // the teacher's PIN as stored; empty: a product is asked
  int missed_ = 0;           // wrong answers since the gate was last passed
  std::vector<int> refused_;  // wrong answers meanwhile, which no question then has
  int waitLeft_ = 0;
  int selected_ = -1;  // a row of `rows`
  bool adding_ = false, renaming_ = false, alsoRatings_ = false;
  std::string typed_;
  enum class Pending { None, Reset, ResetAll, Remove } pending_ = Pending::None;
};

}  // namespace pupils
