#include "menu/sign_in.h"

#include <algorithm>

#include "ui/desktop.h"

namespace menu {

namespace {

using ui::colors::kDarkGreen, ui::colors::kYellow;

// One cell of the grid: a 112-pixel button, whose 96-pixel picture sits inside its bevel, and
// the name beneath it, on two lines where the rows leave room. Eight columns and five rows hold
// a class of forty.
constexpr int kCellWidth = 1800, kRoomiestRow = 2400;
constexpr int kButton = 1680, kNameLine = 300;
constexpr int kGridTop = 1440, kGridBottom = 11400;

}  // namespace

SignIn::SignIn(ui::Desktop& desktop, shell::Module1& m, std::vector<shell::Pupil> pupils,
               std::function<void(const shell::Pupil&)> signedIn)
    : ui::Window(desktop, "frmSignIn"), m_(m), pupils_(std::move(pupils)), signedIn_(std::move(signedIn)) {
  backColor = 0x216009;
  Label1 = &Add(ui::Kind::Label, "Label1", {0, 360, 15360, 900});
  Label1->Text("Kdo jsi? Klikni na svůj obrázek.", kYellow, {"Comic Sans MS", 24, true}, ui::Align::Center, true);

  const int count = static_cast<int>(pupils_.size());
  const int columns = std::clamp(count, 1, kColumns);
  const int rows = std::max(1, (count + kColumns - 1) / kColumns);
  const int rowHeight = std::min(kRoomiestRow, (kGridBottom - kGridTop) / rows);
  const int nameHeight = rowHeight - kButton - 45 >= 2 * kNameLine ? 2 * kNameLine : kNameLine;
  const int left = (15360 - columns * kCellWidth) / 2;
  for (int i = 0; i < count; ++i) {
    const int x = left + (i % kColumns) * kCellWidth, y = kGridTop + (i / kColumns) * rowHeight;
    ui::Control& b = Add(ui::Kind::Button, "pupil", {x + (kCellWidth - kButton) / 2, y, kButton, kButton}, i);
    b.picture = "pupils/" + pupils_[i].picture + ".png";
    b.backColor = kDarkGreen;
    b.onClick = [this, i] { PupilClick(i); };
    pupil.push_back(&b);
    ui::Control& name = Add(ui::Kind::Label, "pupilName", {x, y + kButton + 45, kCellWidth, nameHeight}, i);
    name.Text(pupils_[i].name, 0xFFFFFF, {"Microsoft Sans Serif", 11.25, true}, ui::Align::Center, true);
    pupilName.push_back(&name);
  }
  onKeyDown = [this](int key) {
    if (key == ui::keys::kTab && !pupil.empty()) FocusOn((focused_ + 1) % pupil.size());
  };
  onEscape = [this] { m_.QuitProgram(); };
  if (!pupil.empty()) FocusOn(0);
}

std::string SignIn::NameClip(const std::string& picture) { return "\\sound\\pupils\\" + picture + ".mp3"; }

void SignIn::FocusOn(size_t i) {
  // The focused picture wears the menu's colour of a choice, so Enter is seen to press it.
  for (size_t j = 0; j < pupil.size(); ++j) pupil[j]->backColor = j == i ? kYellow : kDarkGreen;
  focused_ = i;
  SetFocus(*pupil[i]);
}

void SignIn::PupilClick(int i) {
  const shell::Pupil chosen = pupils_[static_cast<size_t>(i)];
  m_.StopAllClips();
  m_.PlayClip(NameClip(chosen.picture));
  // This window goes; the handler may show another window in its place.
  desktop().Discard(*this);
  signedIn_(chosen);
}

}  // namespace menu
