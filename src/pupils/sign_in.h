#pragma once
#include <vector>

#include "pupils/pupil_class.h"
#include "shell/module1.h"
#include "ui/window.h"

namespace pupils {

// The first screen on a PC shared by a class: each pupil's picture, large, with the name
// beneath, for children who cannot read yet. A click on a picture (or Enter on the focused one,
// Tab and the arrows moving the focus) says the picture's name and signs that pupil in.
class SignIn : public ui::Window {
 public:
  static constexpr int kColumns = 8;

  SignIn(ui::Desktop& desktop, shell::Module1& m, std::vector<pupils::Pupil> pupils,
         std::function<void(const pupils::Pupil&)> signedIn);

  void PupilClick(int i);
  // The spoken name of a picture, in the program's path form.
  static std::string NameClip(const std::string& picture);
  // The name as its cell shows it on so many lines, cut with an ellipsis where it is longer.
  static std::string Shortened(const std::string& name, int lines);

  ui::Control* Label1 = nullptr;
  // The results that wait on this PC to be saved to the class, and whose they are.
  ui::Control* lWaiting = nullptr;
  std::vector<ui::Control*> pupil;      // the pictures, in the class's order
  std::vector<ui::Control*> pupilName;  // the names beneath them
  const std::vector<pupils::Pupil>& pupils() const { return pupils_; }

 private:
  void FocusOn(size_t i);
  void ShowWaiting();

  shell::Module1& m_;
  std::vector<pupils::Pupil> pupils_;
  std::function<void(const pupils::Pupil&)> signedIn_;
  int focused_ = -1;  // none
};

}  // namespace pupils
