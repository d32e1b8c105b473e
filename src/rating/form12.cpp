/*
 * Draws the program's ratings inside picSet as a grid of circles, one per game of each theme. The
 * constructor builds the theme table, the button column, the reset confirmation and the hidden
 * text boxes per cell. Only then does it subscribe to ratings.onChange and call Refresh, which
 * reads every control just made. The destructor clears that subscription. A reset goes from
 * cnulovat to picka to cAno to ResetRatings, which itself refuses for a pupil of a class.
 */
#include "rating/form12.h"

#include "shell/theme_names.h"

namespace rating {

namespace {

using ui::colors::kGreen, ui::colors::kOrange, ui::colors::kRed;

// One row of the table: its number label, its picture and how the picture is drawn.
struct Row {
  const char* numberLabel;
  const char* image;
  int size;       // twips, square
  bool stretch;
  const char* orangeSquare;  // a label beneath the picture, or nullptr
};

// Indexed by theme number 1..10. Entry 0 is empty, so kRows[n] needs no offset.
const Row kRows[shell::kThemeCount + 1] = {
    {},
    {"Label3", "Image2", 495, true, nullptr},
    {"Label1", "Image3", 495, true, nullptr},
    {"Label8", "Image4", 495, true, "Label11"},
    {"Label10", "Image5", 495, true, nullptr},
    {"Label4", "Image6", 495, true, nullptr},
    {"Label7", "Image7", 495, true, nullptr},
    {"Label14", "Image8", 480, false, "Label21"},
    {"Label16", "Image9", 480, false, nullptr},
    {"Label18", "Image10", 480, true, nullptr},
    {"Label20", "Image11", 480, true, nullptr},
};

// Circle left edges for games 1..4. They are 480 twips apart while each circle is 495 wide, so
// neighbours overlap by 15 twips.
constexpr int kCircleLeft[shell::kGamesPerTheme + 1] = {0, 1920, 2400, 2880, 3360};

}  // namespace

Form12::Form12(ui::Desktop& desktop, shell::Module1& m) : ui::Window(desktop, "form12"), m_(m) {
  backColor = 0x000080;
  picSet = &Add(ui::Kind::PictureBox, "picSet", {3840, 2040, 7455, 7455});
  picSet->backColor = 0x0000C0;
  BuildTable();
  BuildButtons();
  BuildConfirmation();
  for (int t = 1; t <= shell::kThemeCount; ++t)
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) {
      // Cells sit 360 twips apart, starting at (5760, 4200). Theme 10, game 4 lands at (9000,
      // 5280).
      ui::Control& cell =
          Add(ui::Kind::TextBox, CellName(t, g), {5760 + 360 * (t - 1), 4200 + 360 * (g - 1), 300, 285});
      // The cells show the model's values, for whoever reads the board's text; the circles
      // show them to the child.
      cell.visible = false;
      cells_[t][g] = &cell;
    }
  lUnreadable = &picSet->Add(ui::Kind::Label, "lUnreadable", {240, 6720, 6975, 600});
  lUnreadable->Text("Hodnocení teď nejde přečíst; hraj dál, nic se neztratí.", ui::colors::kYellow,
                    {"Microsoft Sans Serif", 9.75, true}, ui::Align::Center, true);
  lUnreadable->visible = false;
  m_.ratings.onChange = [this] { Refresh(); };
  Refresh();
  onActivate = [this] { Activate(); };
  onEscape = [this] { m_.QuitProgram(); };
}

void Form12::BuildTable() {
  Frame1 = &picSet->Add(ui::Kind::Frame, "Frame1", {240, 240, 4455, 6375});
  Frame1->backColor = 0x8080FF;
  for (int n = 1; n <= shell::kThemeCount; ++n) {
    const Row& row = kRows[n];
    // Rows are 600 twips apart. Theme 10 begins at 5640, and its 495-twip picture ends at 6135,
    // inside the 6375-high frame.
    const int top = 240 + 600 * (n - 1);
    ui::Control& number = Frame1->Add(ui::Kind::Label, row.numberLabel, {600, top, 615, 495});
    number.Text(std::to_string(n), 0x000080, {"Times New Roman", 21.75, true}, ui::Align::Center);
    number.backColor = kOrange;
    if (row.orangeSquare) {
      ui::Control& square = Frame1->Add(ui::Kind::Label, row.orangeSquare, {1320, top, 495, 495});
      square.backColor = kOrange;
    }
    ui::Control& image = Frame1->Add(ui::Kind::Image, row.image, {1320, top, row.size, row.size});
    image.picture = shell::ThemePicture(n);
    image.stretch = row.stretch;
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) {
      // All four circles of theme n share the name "sh" + n and differ only in their index g.
      ui::Control& c = Frame1->Add(ui::Kind::Shape, "sh" + std::to_string(n), {kCircleLeft[g], top, 495, 495}, g);
      c.shape = ui::ShapeForm::Circle;
      c.fillColor = kRed;
      c.border = true;  // a thin dark ring keeps neighbouring circles apart
      circles_[n][g] = &c;
    }
  }
}

void Form12::BuildButtons() {
  Frame3 = &picSet->Add(ui::Kind::Frame, "Frame3", {4920, 3390, 2295, 3255});
  Frame3->backColor = 0x0000FF;
  auto button = [this](const char* name, int top, const char* picture) {
    ui::Control& b = Frame3->Add(ui::Kind::Button, name, {240, top, 1815, 855});
    b.backColor = 0x8080FF;
    b.picture = picture;
    return &b;
  };
  cnulovat = button("cnulovat", 240, "controls/reset.png");
  cnulovat->onClick = [this] { picka->visible = true; };
  Command2 = button("Command2", 1200, "controls/cross.png");
  Command2->onClick = [this] { desktop().Hide(*this); };
  Command4 = button("Command4", 2160, "controls/bellred.png");
  Command4->onClick = [this] { m_.QuitProgram(); };
}

void Form12::BuildConfirmation() {
  picka = &picSet->Add(ui::Kind::Frame, "picka", {4480, 240, 2895, 3255});
  picka->backColor = 0x0000FF;
  picka->visible = false;
  ui::Control& l5 = picka->Add(ui::Kind::Label, "Label5", {480, 240, 1815, 855});
  l5.Text("! ! !", kOrange, {"Times New Roman", 36, true}, ui::Align::Center, true);
  ui::Control& l2 = picka->Add(ui::Kind::Label, "Label2", {100, 1080, 2775, 855});
  l2.Text("Opravdu vynulovat hodnocení?",
      ui::colors::kYellow, {"Microsoft Sans Serif", 14.25, true}, ui::Align::Center, true);
  cNe = &picka->Add(ui::Kind::Button, "cNe", {840, 1920, 1095, 585});
  cNe->caption = "NE";
  cNe->backColor = kRed;
  cNe->font = {"Times New Roman", 18, true};
  cNe->onClick = [this] { picka->visible = false; };
  cAno = &picka->Add(ui::Kind::Button, "cAno", {840, 2640, 1095, 480});
  cAno->caption = "ANO";
  cAno->backColor = kGreen;
  cAno->font = {"Times New Roman", 18, true};
  cAno->onClick = [this] {
    picka->visible = false;
    ResetRatings();
  };
}

// Without this, a ratings change after the window is gone would call Refresh on freed controls.
Form12::~Form12() { m_.ratings.onChange = nullptr; }

void Form12::Refresh() {
  for (int t = 1; t <= shell::kThemeCount; ++t)
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) {
      const std::string& value = m_.ratings.Get(t, g);
      // The same string feeds the hidden cell and the circle colour. Only "1" is green; "0", an
      // empty value or anything else is red.
      cells_[t][g]->caption = value;
      // A game not played yet is red, as one not completed.
      circles_[t][g]->fillColor = value == "1" ? kGreen : kRed;
    }
  lUnreadable->visible = !m_.ratings.readable();
  // A pupil's record is the class's, which the teacher keeps: only the teacher's screen resets it.
  cnulovat->visible = !InClass();
  // picka may already be open when a class pupil's board is refreshed, so it is closed too, not
  // only the button hidden.
  if (InClass()) picka->visible = false;
}

// Needs both a pupil number above zero and a class-files service. With either missing, the board
// offers the reset.
bool Form12::InClass() const { return m_.CurrentPupil > 0 && m_.services().pupils; }

void Form12::Activate() {
  m_.LoadRatings();
  Refresh();
  // Puts the panel and the confirmation back at the places the constructor gave them.
  picSet->Move(3840, 2040, 7455, 7455);
  picka->Move(4480, 240);
}

void Form12::ResetRatings() {
  // Checked here as well, because cAno's handler calls this directly, whatever Refresh has hidden.
  if (InClass()) return;
  m_.ratings.SetAll("0");
  m_.SaveRatings();
}

}  // namespace rating
