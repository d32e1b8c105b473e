#pragma once
#include <map>
#include <vector>

#include "record/class_record.h"
#include "shell/module1.h"
#include "ui/window.h"

namespace record {

// The teacher's view of what the pupils practised, opened from the teacher's board behind its
// gate: the whole class (a bar a theme: games played and won, how many pupils played it; the
// tasks the class misses most; its recurring mistakes) or one pupil (each game a row of dots,
// one a run: green won, red lost, grey left; the tasks missed most; the mistakes that recur in
// a teacher's words). Large type and plain bars, to be read on a projector.
class RecordView : public ui::Window {
 public:
  RecordView(ui::Desktop& desktop, shell::Module1& m, ui::Window& back);

  void ShowClass();
  void ShowPupil(size_t i);
  void BackClick();
  const ClassRecord& data() const { return data_; }

  ui::Control* lTitle = nullptr;
  ui::Control* cBack = nullptr;
  ui::Control* cClass = nullptr;
  std::vector<ui::Control*> cPupil;  // one a pupil of the class list, in its order
  ui::Control* fClass = nullptr;     // the class's charts, made when first shown
  std::map<size_t, ui::Control*> fPupil;  // each pupil's, made when first shown

 private:
  void BuildClass();
  void BuildPupil(size_t i);
  void Select(ui::Control* button, ui::Control* frame);

  shell::Module1& m_;
  ui::Window& back_;
  ClassRecord data_;
};

// Reads the class's records and shows the view over the teacher's board.
RecordView& OpenRecordView(shell::Module1& m, ui::Window& from);
// Gives the teacher's board its button "Co procvičují", which opens the view.
void AddToTeachersBoard();

}  // namespace record
