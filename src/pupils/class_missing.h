#pragma once
#include <functional>
#include <string>

#include "shell/module1.h"
#include "ui/window.h"

namespace pupils {

// Said at start when the class folder the PC is set up for cannot be reached (a share not
// mounted, a folder renamed, a file in its place): the teacher reads why, and the program goes
// on without the class once the button is pressed, or Enter.
class ClassMissing : public ui::Window {
 public:
  ClassMissing(ui::Desktop& desktop, shell::Module1& m, const std::string& folder, bool isFile,
               std::function<void()> goOn);

  void GoOnClick();

  ui::Control* Label1 = nullptr;
  ui::Control* Label2 = nullptr;
  ui::Control* cGoOn = nullptr;

 private:
  shell::Module1& m_;
  std::function<void()> goOn_;
};

}  // namespace pupils
