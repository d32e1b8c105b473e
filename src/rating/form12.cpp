#include "rating/form12.h"

namespace rating {

Form12::Form12(ui::Desktop& desktop, shell::Module1& m) : ui::Window(desktop, "form12"), m_(m) {
  backColor = 0x000080;
  for (int t = 1; t <= 10; ++t)
    for (int g = 1; g <= 4; ++g) {
      ui::Control& cell =
          Add(ui::Kind::TextBox, CellName(t, g), {5760 + 360 * (t - 1), 4200 + 360 * (g - 1), 300, 285});
      cell.caption = "0";
      // The cells hold the ratings; the circles show them.
      cell.visible = false;
    }
  onKeyDown = [this](int key) {
    if (key == ui::keys::kEscape) m_.QuitProgram();
  };
}

ui::Control& Form12::Cell(int theme, int game) { return *Find(CellName(theme, game)); }

}  // namespace rating
