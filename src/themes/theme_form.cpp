#include "themes/theme_form.h"

#include <string>

#include "shell/theme_names.h"

namespace themes {

namespace {

// Design height of each theme's window (twips); all are 16005 wide.
constexpr int kWindowHeights[11] = {0, 0, 11520, 13005, 11520, 15000, 11520, 15000, 13995, 11520, 15000};

// The caption without the blanks that only shape the menu's button.
std::string PlainName(const std::string& caption) {
  std::string out;
  for (char ch : caption) {
    if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

ThemeForm::ThemeForm(ui::Desktop& desktop, shell::Module1& m, int theme)
    : ui::Window(desktop, "form" + std::to_string(theme)), m_(m), theme_(theme) {
  backColor = shell::kThemeColours[theme];
  rect = {0, 0, 16005, kWindowHeights[theme]};
  foreColor = 0xFFFF00;
  fillColor = 0xFFFFFF;

  ui::Control& picture = Add(ui::Kind::Image, "themePicture", {6960, 1800, 1440, 1440});
  picture.picture = shell::LargeThemePicture(theme);

  ui::Control& title = Add(ui::Kind::Label, "lTitle", {1200, 3600, 12960, 1500});
  title.Text(std::to_string(theme) + ". " + PlainName(shell::kThemeCaptions[theme]),
      foreColor, {"Comic Sans MS", 36, true}, ui::Align::Center, true);

  ui::Control& note = Add(ui::Kind::Label, "lNote", {1200, 5400, 12960, 1200});
  note.Text("Hry tohoto tématu se připravují. Klikni na modrou šipku a vyber si jinou hru.",
      foreColor, {"Comic Sans MS", 18, true}, ui::Align::Center, true);

  // The same button as the game screen's way back to the menu, where the game screen has it.
  Command5 = &Add(ui::Kind::Button, "Command5", {12480, 10680, 615, 615});
  Command5->backColor = 0xFF00FF;
  Command5->picture = "controls/back.png";
  Command5->onClick = [this] { m_.ReturnToMenu(*this); };
  SetFocus(*Command5);

  // A child who presses Esc here is taken back to the menu, not out of the program.
  onEscape = [this] { m_.ReturnToMenu(*this); };
}

}  // namespace themes
