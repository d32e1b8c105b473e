/*
 * Turns a control's middle, measured in twips from the window origin, into a window pixel and
 * clicks the hand there.
 */
#include "games/game.h"

#include "ui/control.h"

namespace games {

void Hand::Middle(const ui::Control& c, int& x, int& y) {
  int ox, oy;
  c.WindowOrigin(ox, oy);
  // Halving in twips comes before dividing, so the middle is found before it is rounded down to a
  // whole pixel.
  x = (ox + c.rect.width / 2) / ui::kTwipsPerPixel;
  y = (oy + c.rect.height / 2) / ui::kTwipsPerPixel;
}

void Hand::ClickOn(const ui::Control& c) {
  int x, y;
  Middle(c, x, y);
  Click(x, y);
}

}  // namespace games
