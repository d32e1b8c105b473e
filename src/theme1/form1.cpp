#include "theme1/form1.h"

namespace theme1 {

Form1::Form1(ui::Desktop& desktop, shell::Module1& m) : ui::Window(desktop, "form1"), m_(m) {
  backColor = 0x000000;
  onKeyDown = [this](int key) {
    if (key == ui::keys::kEscape) m_.QuitProgram();
  };
}

}  // namespace theme1
