/*
 * A teacher's window in two stages. The constructor builds the gate panel, a hidden board frame
 * and an end button. The gate holds a multiplication question, a ten-key pad, Clear and OK. Keys
 * 0–9 and Enter call the same DigitClick and OkClick as the buttons, until the board is open. A
 * right answer hides the gate, and BuildBoard fills the board from the class list and each pupil's
 * ratings; a wrong one shows lWrong and asks a new question.
 */
#include "rating/class_board.h"

#include "shell/pupil_class.h"
#include "ui/desktop.h"

namespace rating {

namespace {

using ui::colors::kGreen, ui::colors::kOrange, ui::colors::kRed, ui::colors::kYellow;

constexpr ui::Color kNavy = 0x000080, kPanel = 0x0000C0, kFace = 0x8080FF;

// The board's columns: a small picture and the name, then four marks a theme with a gap
// between the themes; one row a pupil, thirty rows within the screen.
constexpr int kPictureLeft = 240, kPictureSize = 270, kNameLeft = 600, kNameWidth = 2580;
constexpr int kMarksLeft = 3240, kMarkPitch = 270, kMark = 240, kThemeGap = 90;
constexpr int kHeaderTop = 960, kRowsTop = 1440, kRowPitch = 300;

// Theme and game both count from 1, and each theme takes four mark pitches plus a gap, 1170 twips.
// Theme 2, game 3 gives 3240 + 1170 + 540 = 4950. Theme 10, game 4 starts at 14580 and ends at
// 14820, inside the 15360-wide board.
int MarkLeft(int theme, int game) {
  return kMarksLeft + (theme - 1) * (4 * kMarkPitch + kThemeGap) + (game - 1) * kMarkPitch;
}

}  // namespace

ClassBoard::ClassBoard(ui::Desktop& desktop, shell::Module1& m) : ui::Window(desktop, "frmTeacher"), m_(m) {
  backColor = kNavy;
  fGate = &Add(ui::Kind::Frame, "fGate", {4080, 2400, 7200, 4080});
  fGate->backColor = kPanel;
  lQuestion = &fGate->Add(ui::Kind::Label, "lQuestion", {240, 240, 6720, 600});
  lAnswer = &fGate->Add(ui::Kind::Label, "lAnswer", {2400, 960, 2400, 600});
  lAnswer->Text("", kNavy, {"Microsoft Sans Serif", 20, true}, ui::Align::Center);
  lAnswer->backColor = 0xFFFFFF;
  lWrong = &fGate->Add(ui::Kind::Label, "lWrong", {240, 1680, 6720, 450});
  lWrong->Text("To není správně. Tady je jiný příklad.", 0xFF80FF, {"Microsoft Sans Serif", 12, true},
               ui::Align::Center, true);
  lWrong->visible = false;
  for (int d = 0; d <= 9; ++d) {
    ui::Control& k = fGate->Add(ui::Kind::Button, "key", {270 + 660 * d, 2280, 600, 600}, d);
    k.caption = std::to_string(d);
    k.backColor = kFace;
    k.font = {"Microsoft Sans Serif", 18, true};
    k.onClick = [this, d] { DigitClick(d); };
    key[d] = &k;
  }
  cClear = &fGate->Add(ui::Kind::Button, "cClear", {270, 3120, 3180, 600});
  cClear->caption = "Smazat";
  cOk = &fGate->Add(ui::Kind::Button, "cOk", {3750, 3120, 3180, 600});
  cOk->caption = "OK";
  for (ui::Control* b : {cClear, cOk}) {
    b->backColor = kFace;
    b->font = {"Microsoft Sans Serif", 14, true};
  }
  cClear->onClick = [this] { ClearClick(); };
  cOk->onClick = [this] { OkClick(); };

  fBoard = &Add(ui::Kind::Frame, "fBoard", {0, 0, 15360, 11520});
  fBoard->backColor = kNavy;
  fBoard->visible = false;

  Command4 = &Add(ui::Kind::Button, "Command4", {13920, 10560, 1215, 780});
  Command4->backColor = kFace;
  Command4->picture = "controls/bell.png";
  Command4->onClick = [this] { m_.QuitProgram(); };

  // Once the board shows, typed digits no longer reach the hidden gate.
  onKeyDown = [this](int code) {
    if (open()) return;
    if (code >= '0' && code <= '9') DigitClick(code - '0');
    if (code == ui::keys::kEnter) OkClick();
  };
  onEscape = [this] { m_.QuitProgram(); };
  NewQuestion();
}

void ClassBoard::NewQuestion() {
  // Two to nine: a product a six-year-old neither knows nor guesses.
  auto digit = [this] { return 2 + static_cast<int>(m_.services().random->Next() * 8); };
  // With factors of two to nine the product is at most 81, which fits within the two-digit limit
  // in DigitClick.
  a_ = digit();
  b_ = digit();
  lQuestion->Text("Pro učitele: kolik je " + std::to_string(a_) + " × " + std::to_string(b_) + "?", kYellow,
                  {"Comic Sans MS", 18, true}, ui::Align::Center, true);
  lAnswer->caption.clear();
}

void ClassBoard::DigitClick(int digit) {
  if (lAnswer->caption.size() < 2) lAnswer->caption += static_cast<char>('0' + digit);
}

void ClassBoard::ClearClick() { lAnswer->caption.clear(); }

void ClassBoard::OkClick() {
  if (lAnswer->caption.empty()) return;
  // The comparison is of text, and to_string writes no leading zero. For 2 × 2 the answer "04" is
  // rejected and the question replaced.
  if (lAnswer->caption != std::to_string(a_ * b_)) {
    lWrong->visible = true;
    NewQuestion();
    return;
  }
  // The board is built only here, after a right answer, once the gate is hidden.
  fGate->visible = false;
  BuildBoard();
  fBoard->visible = true;
}

void ClassBoard::BuildBoard() {
  ui::Control& title = fBoard->Add(ui::Kind::Label, "lTitle", {0, 240, 15360, 600});
  title.Text("Hodnocení třídy", kYellow, {"Comic Sans MS", 20, true}, ui::Align::Center, true);
  for (int t = 1; t <= 10; ++t) {
    ui::Control& n = fBoard->Add(ui::Kind::Label, "lTheme", {MarkLeft(t, 1), kHeaderTop, 4 * kMarkPitch - 30, 360}, t);
    n.Text(std::to_string(t), kNavy, {"Times New Roman", 14, true}, ui::Align::Center);
    n.backColor = kOrange;
  }
  shell::ClassFiles* files = m_.services().pupils;
  std::vector<shell::Pupil> pupils;
  // No class files, an unreadable list or an empty one all lead to the message below. So files is
  // non-null wherever it is used further down.
  if (files) {
    shell::ClassList list(files->List());
    if (list.Read()) pupils = list.pupils();
  }
  if (pupils.empty()) {
    ui::Control& none = fBoard->Add(ui::Kind::Label, "lEmpty", {0, kRowsTop, 15360, 600});
    none.Text("Třída zatím nemá žádné žáky (tulimora --add-pupil JMÉNO --picture OBRÁZEK).", 0xFFFFFF,
              {"Microsoft Sans Serif", 12, true}, ui::Align::Center, true);
    return;
  }
  int r = 0;
  for (const auto& p : pupils) {
    // Each row starts 300 twips below the one before: the first at 1440, the thirtieth at 10140.
    const int top = kRowsTop + kRowPitch * r++;
    PupilRow row{p.number, nullptr, nullptr, {}};
    row.picture = &fBoard->Add(ui::Kind::Image, "imgPupil", {kPictureLeft, top, kPictureSize, kPictureSize}, p.number);
    row.picture->picture = "pupils/" + p.picture + ".png";
    row.picture->stretch = true;
    row.name = &fBoard->Add(ui::Kind::Label, "lPupil", {kNameLeft, top + 15, kNameWidth, kPictureSize}, p.number);
    row.name->Text(p.name, 0xFFFFFF, {"Microsoft Sans Serif", 9.75, true}, ui::Align::Left, true);
    auto cells = files->Ratings(p.number).ReadSection(shell::kAppTitle, shell::SettingsSection());
    for (int t = 1; t <= 10; ++t)
      for (int g = 1; g <= 4; ++g) {
        ui::Control& mark = fBoard->Add(ui::Kind::Shape, "mark" + std::to_string(t) + std::to_string(g),
                                        {MarkLeft(t, g), top + 15, kMark, kMark}, p.number);
        mark.shape = ui::ShapeForm::Circle;
        mark.border = true;
        mark.foreColor = 0xC0C0C0;
        std::string value;
        // Keys are "t", then the theme, then the game, so theme 10, game 1 reads "t101". "1" fills
        // green and "0" red. A missing or other value, or no section at all, leaves navy, the
        // empty ring of a game not played.
        if (cells)
          if (auto it = cells->find("t" + std::to_string(t) + std::to_string(g)); it != cells->end()) value = it->second;
        mark.fillColor = value == "1" ? kGreen : value == "0" ? kRed : kNavy;
        // mark is indexed from 1, like the loops, so row and column 0 stay empty.
        row.mark[t][g] = &mark;
      }
    rows.push_back(row);
  }
}

}  // namespace rating
