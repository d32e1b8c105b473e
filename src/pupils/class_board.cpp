/*
 * A teacher's screen that opens behind a gate. First a multiplication question must be answered,
 * or the class's PIN when one is set. Wrong answers make the gate wait longer and longer. The
 * count of misses and the refused products are written to the class list's teacher section, so
 * closing the screen does not reset them. A right answer hides the gate and builds the board:
 * action buttons, then one row a pupil with a picture, a name and a mark for each game of each
 * theme. Rows are hidden, never erased, when a pupil is removed, and Relayout packs the rows still
 * shown.
 */
#include "pupils/class_board.h"

#include "pupils/class_commands.h"
#include "pupils/pupil_class.h"
#include "pupils/pupil_pictures.h"
#include "shell/language.h"
#include "shell/log.h"
#include "shell/pending_results.h"
#include "shell/ratings.h"
#include "ui/desktop.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <set>
#include <utility>

namespace pupils {

namespace {

using ui::colors::kGreen, ui::colors::kOrange, ui::colors::kRed, ui::colors::kYellow;

constexpr ui::Color kNavy = 0x000080, kPanel = 0x0000C0, kFace = 0x8080FF;

// The board's columns: a small picture and the name, then four marks a theme with a gap
// between the themes; one row a pupil, thirty rows within the screen.
constexpr int kPictureLeft = 240, kPictureSize = 270, kNameLeft = 600, kNameWidth = 2580;
constexpr int kMarksLeft = 3240, kMarkPitch = 270, kMark = 240, kThemeGap = 90;
constexpr int kHeaderTop = 960, kRowsTop = 1440, kRowPitch = 300, kRowsBottom = 10020;
constexpr ui::Color kUnread = 0x808080;

// Up to a minute the wait is shown in seconds, beyond it in minutes rounded up: 61 s shows 2 min,
// and 3600 s shows 60 min.
std::string WaitCaption(int seconds) {
  if (seconds <= 60) return "Další otázka za " + std::to_string(seconds) + " s.";
  return "Další otázka za " + std::to_string((seconds + 59) / 60) + " min.";
}

// Theme and game count from 1. Each theme takes kGamesPerTheme marks at kMarkPitch plus one
// kThemeGap, so game 1 of theme 2 starts one such width right of kMarksLeft.
int MarkLeft(int theme, int game) {
  return kMarksLeft + (theme - 1) * (shell::kGamesPerTheme * kMarkPitch + kThemeGap) + (game - 1) * kMarkPitch;
}

}  // namespace

// Builds only the gate and the hidden board frame; the board's contents are added once the gate is
// passed.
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
  // Key d sits at 270 + 660·d, so keys 0 to 9 run left to right in one row; each key also carries
  // its digit as index.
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

  // Each tick takes one from waitLeft_, which WaitCaption shows as seconds; the timer runs only
  // between StartWait and the end of the wait.
  tWait = &AddTimer("tWait", 1000);
  tWait->onTick = [this] { WaitTick(); };

  // Digits come as text, from the top row and the numeric keypad alike.
  onTextInput = [this](const std::string& text) {
    // When open() is true, all text goes to the name field. Otherwise only digits reach the gate,
    // and every other character is dropped.
    if (open()) return Type(text);
    for (char ch : text)
      if (ch >= '0' && ch <= '9') DigitClick(ch - '0');
  };
  onKeyDown = [this](int code) {
    if (open()) {
      if (code == ui::keys::kBackspace) Backspace();
      if (code == ui::keys::kEnter && fName->visible) NameOkClick();
      return;
    }
    // Enter answers, whichever key has the focus; the window then presses OK.
    if (code == ui::keys::kEnter) SetFocus(*cOk);
  };
  onEscape = [this] {
    // Esc leaves a half-typed name, not the program.
    if (fBoard->visible && fName->visible) {
      fName->visible = false;
      return;
    }
    m_.QuitProgram();
  };

  // Without a class service there is no PIN, no count of misses and no refused product, so the
  // gate asks a multiplication and starts with no wait.
  if (shell::ClassFiles* files = m_.services().pupils) {
    pupils::ClassList list(*files);
    if (list.Read()) pin_ = list.teacherPin();
    if (auto gate = files->List().ReadSection(shell::kAppTitle, kTeacherSection)) {
      // The stored count is clamped to 0..1000, whatever the file holds.
      if (auto it = gate->find("missed"); it != gate->end()) missed_ = std::clamp(WholeNumber(it->second), 0, 1000);
      if (auto it = gate->find("refused"); it != gate->end())
        for (size_t at = 0; at < it->second.size();) {
          // For the last piece find gives npos, which min turns into the string's end, so the loop
          // stops after it.
          const size_t end = std::min(it->second.find(' ', at), it->second.size());
          if (int n = WholeNumber(it->second.substr(at, end - at)); n > 0) refused_.push_back(n);
          at = end + 1;
        }
    }
  }
  lQuestion->Text("", kYellow, {"Comic Sans MS", 18, true}, ui::Align::Center, true);
  // Wrong answers given before the screen was closed still make the gate wait.
  if (missed_ > 0)
    StartWait();
  else
    NewQuestion();
}

// The distinct products of two factors from 2 to 9, in the set's ascending order (4, 6, 8, 9, 10,
// ... 81). The sorted order is what lets OkClick use binary_search on them.
const std::vector<int>& ClassBoard::Products() {
  static const std::vector<int> products = [] {
    std::set<int> all;
    for (int a = 2; a <= 9; ++a)
      for (int b = 2; b <= 9; ++b) all.insert(a * b);
    return std::vector<int>(all.begin(), all.end());
  }();
  return products;
}

void ClassBoard::NewQuestion() {
  answer_.clear();
  ShowAnswer();
  for (ui::Control* k : key) k->enabled = true;
  cClear->enabled = cOk->enabled = true;
  // With a PIN the prompt is fixed and no product is drawn.
  if (!pin_.empty()) {
    lQuestion->caption = "Pro učitele: zadejte svůj PIN.";
    return;
  }
  // Each product as likely as another, so that no answer given again and again is likelier to
  // be right; none that was given as a wrong answer is asked, so that such an answer never is.
  std::vector<int> products;
  for (int p : Products())
    if (std::find(refused_.begin(), refused_.end(), p) == refused_.end()) products.push_back(p);
  // If every product had been refused, all are offered again rather than none.
  if (products.empty()) products = Products();
  // Scales Next() by n and truncates; min caps the result at n - 1, so an index of n never comes
  // out. For example, n = 5 with Next() at 0.5 gives 2.
  auto draw = [this](size_t n) {
    return std::min(n - 1, static_cast<size_t>(m_.services().random->Next() * static_cast<double>(n)));
  };
  const int product = products[draw(products.size())];
  // A product is drawn first and then one of its factor pairs within 2..9, so 12 may be asked as 2
  // × 6, 6 × 2, 3 × 4 or 4 × 3. Every listed product has at least one such pair, so factors is
  // never empty.
  std::vector<std::pair<int, int>> factors;
  for (int a = 2; a <= 9; ++a)
    if (product % a == 0 && product / a >= 2 && product / a <= 9) factors.emplace_back(a, product / a);
  std::tie(a_, b_) = factors[draw(factors.size())];
  lQuestion->caption = "Pro učitele: kolik je " + std::to_string(a_) + " × " + std::to_string(b_) + "?";
}

void ClassBoard::ShowAnswer() {
  // While a PIN is asked, each typed digit shows as one star.
  lAnswer->caption = pin_.empty() ? answer_ : std::string(answer_.size(), '*');
}

void ClassBoard::DigitClick(int digit) {
  if (waitLeft_ > 0) return;
  // Two digits hold any product up to 81; a PIN may take up to kLongestPin. Further digits are
  // ignored.
  const size_t longest = pin_.empty() ? 2 : static_cast<size_t>(pupils::kLongestPin);
  if (answer_.size() < longest) answer_ += static_cast<char>('0' + digit);
  ShowAnswer();
}

void ClassBoard::ClearClick() {
  answer_.clear();
  ShowAnswer();
}

void ClassBoard::SaveGate() {
  shell::ClassFiles* files = m_.services().pupils;
  if (!files) return;
  std::string refused;
  for (int p : refused_) refused += (refused.empty() ? "" : " ") + std::to_string(p);
  files->List().WriteSection(shell::kAppTitle, kTeacherSection,
                             {{"missed", std::to_string(missed_)}, {"refused", refused}});
}

void ClassBoard::StartWait() {
  // Two seconds after the first wrong answer, doubling up to a minute; then a few tries an
  // hour, so that guessing through a minute's waits cannot be repeated minute after minute.
  waitLeft_ = missed_ > kQuickTries ? kHourlyWaitS : std::min(kLongestWaitS, 1 << std::min(missed_, 6));
  // The keys are disabled, and DigitClick and OkClick also check waitLeft_, so neither clicks nor
  // typed digits get through during the wait.
  for (ui::Control* k : key) k->enabled = false;
  cClear->enabled = cOk->enabled = false;
  answer_.clear();
  ShowAnswer();
  lWrong->visible = true;
  lQuestion->caption = WaitCaption(waitLeft_);
  tWait->SetEnabled(true);
}

void ClassBoard::WaitTick() {
  // At zero the timer stops and NewQuestion shows a fresh question, or the PIN prompt again.
  if (--waitLeft_ > 0) {
    lQuestion->caption = WaitCaption(waitLeft_);
    return;
  }
  tWait->SetEnabled(false);
  NewQuestion();
}

void ClassBoard::OkClick() {
  if (answer_.empty() || waitLeft_ > 0) return;
  // A question's answer must equal the product's text exactly, so "07" never matches 7; a PIN is
  // left to PinMatches.
  const bool right = pin_.empty() ? answer_ == std::to_string(a_ * b_) : pupils::PinMatches(pin_, answer_);
  if (!right) {
    ++missed_;
    // The answer given is never right again until the gate is passed: repeating it gets nowhere.
    const int given = WholeNumber(answer_);
    // Only products are refused: a wrong 7 counts as a miss but is not stored, since no question
    // has 7 as its answer. With a PIN, nothing is stored here.
    if (pin_.empty() && std::find(refused_.begin(), refused_.end(), given) == refused_.end() &&
        std::binary_search(Products().begin(), Products().end(), given))
      refused_.push_back(given);
    shell::Log::Event("gate wrong answer " + std::to_string(missed_));
    // Saved before the wait starts, so a screen closed during the wait still waits when it opens
    // again.
    SaveGate();
    StartWait();
    return;
  }
  // A right answer clears the misses and refused products, writing the section only when there was
  // something to clear.
  if (missed_ > 0 || !refused_.empty()) {
    missed_ = 0;
    refused_.clear();
    SaveGate();
  }
  lWrong->visible = false;
  fGate->visible = false;
  // The actions first: the board's lines of problems go under them.
  BuildActions();
  BuildBoard();
  fBoard->visible = true;
}

// One static list shared by every ClassBoard; a board shows the tools registered before its gate
// is passed.
std::vector<ClassBoard::Tool>& ClassBoard::Tools() {
  static std::vector<Tool> tools;
  return tools;
}

void ClassBoard::AddTool(Tool tool) {
  // A tool with a name already listed replaces the old one in its place, so registering twice
  // keeps a single button.
  for (Tool& t : Tools())
    if (t.name == tool.name) {
      t = std::move(tool);
      return;
    }
  Tools().push_back(std::move(tool));
}

void ClassBoard::RemoveTool(const std::string& name) {
  std::erase_if(Tools(), [&](const Tool& t) { return t.name == name; });
}

// Builds the board's fixed controls and frames. Only cAdd and cResetAll start enabled; the
// per-pupil buttons wait for SelectPupil.
void ClassBoard::BuildActions() {
  cAdd = &fBoard->Add(ui::Kind::Button, "cAdd", {240, 10560, 2520, 600});
  cAdd->caption = "Přidat žáka";
  cRename = &fBoard->Add(ui::Kind::Button, "cRename", {2880, 10560, 2520, 600});
  cRename->caption = "Přejmenovat žáka";
  cPicture = &fBoard->Add(ui::Kind::Button, "cPicture", {5520, 10560, 2520, 600});
  cPicture->caption = "Změnit obrázek";
  cReset = &fBoard->Add(ui::Kind::Button, "cReset", {8160, 10560, 2520, 600});
  cReset->caption = "Vynulovat hodnocení";
  cRemove = &fBoard->Add(ui::Kind::Button, "cRemove", {10800, 10560, 2520, 600});
  cRemove->caption = "Odebrat ze třídy";
  cResetAll = &fBoard->Add(ui::Kind::Button, "cResetAll", {240, 240, 3120, 540});
  cResetAll->caption = "Vynulovat celou třídu";
  for (ui::Control* b : {cAdd, cRename, cReset, cRemove, cPicture, cResetAll}) {
    b->backColor = kFace;
    b->font = {"Microsoft Sans Serif", 9.75, true};
    b->enabled = b == cAdd || b == cResetAll;
  }
  cResetAll->onClick = [this] { ResetAllClick(); };
  cAdd->onClick = [this] { NameClick(false); };
  cExport = &fBoard->Add(ui::Kind::Button, "cExport", {12600, 240, 2520, 540});
  cExport->caption = "Uložit do CSV";
  cExport->backColor = kFace;
  cExport->font = {"Microsoft Sans Serif", 9.75, true};
  cExport->onClick = [this] { ExportClick(); };
  int left = cExport->rect.left;
  // Tool buttons go leftwards from cExport, 2640 apart, in the order they were added. BuildBoard
  // then fits the title between cResetAll and the last of them.
  for (const Tool& tool : Tools()) {
    left -= 2640;
    ui::Control& b = fBoard->Add(ui::Kind::Button, tool.name, {left, 240, 2520, 540});
    b.caption = tool.caption;
    b.backColor = kFace;
    b.font = cExport->font;
    // The tool's open is copied into the button, so a later RemoveTool does not take it from a
    // button already built.
    b.onClick = [this, open = tool.open] { open(m_, *this); };
    cTools.push_back(&b);
  }
  cRename->onClick = [this] { NameClick(true); };
  cReset->onClick = [this] { ResetClick(); };
  cRemove->onClick = [this] { RemoveClick(); };
  cPicture->onClick = [this] { PictureClick(); };
  lProblem = &fBoard->Add(ui::Kind::Label, "lProblem", {240, 10080, 13440, 400});
  lProblem->Text("", 0xFF80FF, {"Microsoft Sans Serif", 9.75, true}, ui::Align::Left, true);
  lWaiting = &fBoard->Add(ui::Kind::Label, "lWaiting", {240, 11190, 14880, 330});
  lWaiting->Text("", kYellow, {"Microsoft Sans Serif", 9.75, true}, ui::Align::Left, true);

  // Eight pictures a row, each as large as on the sign-in screen.
  fPictures = &fBoard->Add(ui::Kind::Frame, "fPictures", {480, 1440, 14400, 8700});
  fPictures->backColor = kPanel;
  fPictures->border = true;
  fPictures->visible = false;
  for (size_t i = 0; i < pupils::kPupilPictures.size(); ++i) {
    // Eight to a row: picture 9 lands in the second row, second column, at left 240 + 1740 and top
    // 240 + 2100.
    const int left = 240 + static_cast<int>(i % 8) * 1740, top = 240 + static_cast<int>(i / 8) * 2100;
    ui::Control& p = fPictures->Add(ui::Kind::Button, "freePicture", {left + 30, top, 1680, 1680}, static_cast<int>(i));
    p.picture = "pupils/" + std::string(pupils::kPupilPictures[i].id) + ".png";
    p.backColor = 0x008000;
    p.onClick = [this, i] { NewPictureClick(static_cast<int>(i)); };
    ui::Control& n = fPictures->Add(ui::Kind::Label, "freeName", {left, top + 1725, 1740, 330}, static_cast<int>(i));
    n.Text(std::string(pupils::kPupilPictures[i].name), 0xFFFFFF, {"Microsoft Sans Serif", 9.75, true},
           ui::Align::Center, true);
    freePicture.push_back(&p);
  }

  fConfirm = &fBoard->Add(ui::Kind::Frame, "fConfirm", {4080, 3600, 7200, 2880});
  fConfirm->backColor = kPanel;
  fConfirm->border = true;
  fConfirm->visible = false;
  lConfirm = &fConfirm->Add(ui::Kind::Label, "lConfirm", {240, 240, 6720, 1200});
  lConfirm->Text("", kYellow, {"Microsoft Sans Serif", 12, true}, ui::Align::Center, true);
  cAno = &fConfirm->Add(ui::Kind::Button, "cAno", {720, 1680, 2400, 720});
  cAno->caption = "Ano";
  cNe = &fConfirm->Add(ui::Kind::Button, "cNe", {4080, 1680, 2400, 720});
  cNe->caption = "Ne";
  for (ui::Control* b : {cAno, cNe}) {
    b->backColor = kFace;
    b->font = {"Microsoft Sans Serif", 14, true};
  }
  cAno->onClick = [this] { YesClick(); };
  cAlsoRatings = &fConfirm->Add(ui::Kind::Button, "cAlsoRatings", {720, 1080, 5760, 480});
  cAlsoRatings->backColor = kFace;
  cAlsoRatings->font = {"Microsoft Sans Serif", 9.75, true};
  cAlsoRatings->onClick = [this] {
    alsoRatings_ = !alsoRatings_;
    // A switch: its words say what it does, its state follows them and shows in its colour.
    cAlsoRatings->caption = alsoRatings_ ? "Smazat i hodnocení žáka: ano" : "Smazat i hodnocení žáka: ne";
    cAlsoRatings->backColor = alsoRatings_ ? kRed : kFace;
  };

  fName = &fBoard->Add(ui::Kind::Frame, "fName", {3600, 3000, 8160, 3120});
  fName->backColor = kPanel;
  fName->border = true;
  fName->visible = false;
  ui::Control& title = fName->Add(ui::Kind::Label, "lNameTitle", {240, 240, 7680, 450});
  title.Text("Jméno žáka (jak se zobrazí při přihlášení):", kYellow, {"Microsoft Sans Serif", 12, true},
             ui::Align::Left, true);
  // A text box takes the focus, so a blank typed in the name presses no button.
  lNameField = &fName->Add(ui::Kind::TextBox, "lNameField", {240, 840, 7680, 600});
  lNameField->Text("", kNavy, {"Microsoft Sans Serif", 16, true}, ui::Align::Left);
  lNameField->backColor = 0xFFFFFF;
  lNameProblem = &fName->Add(ui::Kind::Label, "lNameProblem", {240, 1500, 7680, 450});
  lNameProblem->Text("", 0xFF80FF, {"Microsoft Sans Serif", 9.75, true}, ui::Align::Left, true);
  cNameOk = &fName->Add(ui::Kind::Button, "cNameOk", {240, 2160, 3720, 720});
  cNameBack = &fName->Add(ui::Kind::Button, "cNameBack", {4200, 2160, 3720, 720});
  cNameBack->caption = "Zpět";
  for (ui::Control* b : {cNameOk, cNameBack}) {
    b->backColor = kFace;
    b->font = {"Microsoft Sans Serif", 12, true};
  }
  cNameOk->onClick = [this] { NameOkClick(); };
  cNameBack->onClick = [this] { fName->visible = false; };
  cNe->onClick = [this] { NoClick(); };
}

// Ignored while any frame covers the board, for an index past the rows, and for a removed row,
// whose name is hidden. Selecting one row paints its name yellow and the rest white.
void ClassBoard::SelectPupil(size_t row) {
  if (fConfirm->visible || fPictures->visible || fName->visible || row >= rows.size() || !rows[row].name->visible) return;
  for (size_t r = 0; r < rows.size(); ++r) rows[r].name->foreColor = r == row ? kYellow : 0xFFFFFF;
  selected_ = static_cast<int>(row);
  cReset->enabled = cRemove->enabled = cPicture->enabled = cRename->enabled = true;
  lProblem->caption.clear();
}

void ClassBoard::ResetClick() {
  if (selected_ < 0) return;
  pending_ = Pending::Reset;
  lConfirm->caption = "Opravdu vynulovat všechna hodnocení: " + rows[selected_].name->caption + "?";
  cAlsoRatings->visible = false;
  fConfirm->visible = true;
  SetFocus(*cNe);
}

void ClassBoard::ResetAllClick() {
  if (fConfirm->visible || fPictures->visible || fName->visible) return;
  // Only rows not removed are counted, both for the question and for its Czech plural; with none
  // there is nothing to ask.
  const auto shown = std::count_if(rows.begin(), rows.end(), [](const PupilRow& r) { return !r.removed; });
  if (shown == 0) return;
  pending_ = Pending::ResetAll;
  lConfirm->caption = "Opravdu vynulovat hodnocení celé třídy (" + std::to_string(shown) + " " + shell::CzechPlural(shown, "žák", "žáci", "žáků") + ")?";
  cAlsoRatings->visible = false;
  fConfirm->visible = true;
  SetFocus(*cNe);
}

// Writes "0" with the current time for every game of every theme through MergeResults, and turns
// the row's marks red only when that write succeeded.
bool ClassBoard::ResetRow(PupilRow& row) {
  shell::Results zeros;
  const auto now = static_cast<std::int64_t>(std::time(nullptr));
  for (int t = 1; t <= shell::kThemeCount; ++t)
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) zeros[shell::RatingKey(t, g)] = {"0", now};
  std::string why;
  if (!shell::MergeResults(m_.services().pupils->Ratings(row.number), zeros, why)) {
    shell::Log::Warn("warning: the ratings of pupil " + std::to_string(row.number) + " cannot be reset: " + why);
    return false;
  }
  for (int t = 1; t <= shell::kThemeCount; ++t)
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) row.mark[t][g]->fillColor = kRed;
  return true;
}

void ClassBoard::RemoveClick() {
  if (selected_ < 0) return;
  pending_ = Pending::Remove;
  // The name stands alone after a colon: "žáka Anička" would be wrong for a girl.
  lConfirm->caption = "Opravdu odebrat ze třídy: " + rows[selected_].name->caption + "?";
  // Kept unless the teacher asks otherwise here, each time afresh.
  alsoRatings_ = true;
  // The switch's own handler flips alsoRatings_ to false and sets its caption and colour to match,
  // so the frame never shows a state left from an earlier removal.
  cAlsoRatings->onClick();
  cAlsoRatings->visible = true;
  fConfirm->visible = true;
  SetFocus(*cNe);
}

void ClassBoard::PictureClick() {
  shell::ClassFiles* files = m_.services().pupils;
  // Serves both a new pupil (adding_, with number 0) and the selected one.
  if ((selected_ < 0 && !adding_) || !files) return;
  pupils::ClassList list(*files);
  if (!list.Read()) return Problem("Seznam třídy nelze přečíst.");
  // A picture is offered when nobody else has it; the pupil's own is shown chosen.
  const int number = adding_ ? 0 : rows[static_cast<size_t>(selected_)].number;
  for (size_t i = 0; i < freePicture.size(); ++i) {
    const std::string_view id = pupils::kPupilPictures[i].id;
    bool taken = false, own = false;
    for (const auto& p : list.pupils())
      if (p.picture == id) (p.number == number ? own : taken) = true;
    freePicture[i]->enabled = !taken;
    freePicture[i]->backColor = own ? kYellow : 0x008000;
  }
  fPictures->visible = true;
}

void ClassBoard::NewPictureClick(int i) {
  fPictures->visible = false;
  shell::ClassFiles* files = m_.services().pupils;
  const std::string id(pupils::kPupilPictures[static_cast<size_t>(i)].id);
  // exchange clears adding_ whichever way this goes, so the next picture click changes the
  // selected pupil's picture instead of adding again.
  if (std::exchange(adding_, false) && files) {
    pupils::ClassList list(*files);
    int number = 0;
    if (auto outcome = list.Add(typed_, id, &number); !outcome) return Problem(CzechProblem(outcome.problem));
    if (const pupils::Pupil* p = list.Find(number)) AddRow(*p);
    Relayout();
    // The new row is the last in rows, so it is selected once Relayout has put it in place.
    SelectPupil(rows.size() - 1);
    return;
  }
  if (selected_ < 0 || !files) return;
  PupilRow& row = rows[static_cast<size_t>(selected_)];
  pupils::ClassList list(*files);
  if (auto outcome = list.ChangePicture(row.number, id); !outcome)
    return Problem(CzechProblem(outcome.problem));
  row.picture->picture = "pupils/" + id + ".png";
}

std::string ClassBoard::CzechProblem(pupils::ClassProblem p) {
  switch (p) {
    case pupils::ClassProblem::BadName: return "Jméno musí mít 1 až 40 znaků, bez řídicích znaků.";
    case pupils::ClassProblem::PictureTaken: return "Tento obrázek už má jiný žák.";
    case pupils::ClassProblem::UnknownPicture: return "Takový obrázek neexistuje.";
    case pupils::ClassProblem::NoSuchPupil: return "Tento žák už ve třídě není.";
    case pupils::ClassProblem::ClassFull: return "Třída už je plná.";
    case pupils::ClassProblem::Busy: return "Třídu právě mění jiný program; zkuste to za chvíli znovu.";
    // Every other problem means the list could not be written.
    default: return "Seznam třídy nelze uložit; nic se nezměnilo.";
  }
}

void ClassBoard::NameClick(bool rename) {
  if (fConfirm->visible || fPictures->visible || (rename && selected_ < 0)) return;
  renaming_ = rename;
  // Renaming starts from the shown name and adding from nothing; the trailing "_" is only a cursor
  // drawn in the field, while typed_ holds the name itself.
  typed_ = rename ? rows[static_cast<size_t>(selected_)].name->caption : "";
  lNameField->caption = typed_ + "_";
  lNameProblem->caption.clear();
  cNameOk->caption = rename ? "Uložit jméno" : "Dál: vybrat obrázek";
  fName->visible = true;
  SetFocus(*lNameField);
}

void ClassBoard::Type(const std::string& text) {
  // The keyboard gives the gate's digits as text too; only the name frame takes text.
  if (!fName || !fName->visible) return;
  // Typing stops where a name must end, whatever is pasted or held down.
  int room = pupils::kLongestName - pupils::CharacterCount(typed_);
  for (size_t at = 0; at < text.size() && room > 0; --room) {
    size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    typed_.append(text, at, end - at);
    at = end;
  }
  lNameField->caption = typed_ + "_";
}

void ClassBoard::Backspace() {
  if (!fName || !fName->visible || typed_.empty()) return;
  // One letter, however many bytes it takes.
  size_t at = typed_.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(typed_[at]) & 0xC0) == 0x80) --at;
  typed_.erase(at);
  lNameField->caption = typed_ + "_";
}

void ClassBoard::NameOkClick() {
  // The name is judged in its tidied form; a rejected name keeps the frame open with the reason
  // under the field.
  if (!pupils::NameProblem(pupils::TidyName(typed_)).empty()) {
    lNameProblem->caption = CzechProblem(pupils::ClassProblem::BadName);
    SetFocus(*lNameField);
    return;
  }
  fName->visible = false;
  shell::ClassFiles* files = m_.services().pupils;
  if (!files) return;
  if (!renaming_) {
    // A new pupil's name waits in typed_ while the picture is chosen; NewPictureClick adds the
    // pupil with both.
    adding_ = true;
    PictureClick();
    return;
  }
  if (selected_ < 0) return;
  PupilRow& row = rows[static_cast<size_t>(selected_)];
  pupils::ClassList list(*files);
  if (auto outcome = list.Rename(row.number, typed_); !outcome) return Problem(CzechProblem(outcome.problem));
  row.name->caption = pupils::TidyName(typed_);
}

void ClassBoard::ExportClick() {
  shell::ClassFiles* files = m_.services().pupils;
  if (!files || fConfirm->visible || fPictures->visible || fName->visible) return;
  pupils::ClassList list(*files);
  if (!list.Read()) return Problem("Seznam třídy nelze přečíst.");
  std::vector<pupils::Pupil> unreadable;
  const std::string csv = pupils::RatingsCsv(list.pupils(), *files, &unreadable);
  // Nothing is saved when any pupil's ratings cannot be read, so an export never silently lacks a
  // pupil; the message names each one.
  if (!unreadable.empty()) {
    std::string names;
    for (const auto& p : unreadable) names += (names.empty() ? "" : ", ") + p.name;
    return Problem("Nelze přečíst hodnocení: " + names + "; soubor nebyl uložen.");
  }
  std::string why;
  const std::string file = files->SaveExport(csv, why);
  // lProblem also carries the success message with the file's name.
  Problem(file.empty() ? "Soubor nelze uložit: " + why : "Hodnocení třídy je uloženo do souboru " + file);
}

void ClassBoard::NoClick() {
  fConfirm->visible = false;
  pending_ = Pending::None;
}

void ClassBoard::Problem(const std::string& text) { lProblem->caption = text; }

void ClassBoard::YesClick() {
  fConfirm->visible = false;
  // exchange reads and clears pending_ in one step, so every path out of here leaves
  // Pending::None.
  const Pending what = std::exchange(pending_, Pending::None);
  shell::ClassFiles* files = m_.services().pupils;
  if (!files) return;
  // Resets check first that the class folder can be reached, so a reset of the whole class does
  // not fail row by row.
  if ((what == Pending::Reset || what == Pending::ResetAll) && !files->Reachable())
    return Problem("Složka třídy teď není dostupná; nic se nezměnilo.");
  if (what == Pending::ResetAll) {
    int failed = 0;
    // Each row is tried even after one fails, and the message counts the failures with the Czech
    // plural.
    for (auto& row : rows)
      if (!row.removed && !ResetRow(row)) ++failed;
    if (failed > 0)
      Problem("Hodnocení " + std::to_string(failed) + " " + shell::CzechPlural(failed, "žáka", "žáků", "žáků") +
              " nelze uložit; " + (failed == 1 ? "jeho" : "jejich") + " hodnocení se nezměnilo.");
    ShowWaiting();
    return;
  }
  if (selected_ < 0) return;
  PupilRow& row = rows[static_cast<size_t>(selected_)];
  if (what == Pending::Reset) {
    if (!ResetRow(row)) return Problem("Hodnocení nelze uložit; nic se nezměnilo.");
    ShowWaiting();
  } else if (what == Pending::Remove) {
    pupils::ClassList list(*files);
    if (auto outcome = list.Remove(row.number); !outcome)
      return Problem(outcome.problem == pupils::ClassProblem::NoSuchPupil ? "Tento žák už ve třídě není."
                                                                           : "Seznam třídy nelze uložit; nic se nezměnilo.");
    if (alsoRatings_ && !files->DeleteRatings(row.number))
      Problem("Odebráno ze třídy, ale hodnocení nelze smazat.");
    // The row stays in rows, hidden and marked removed, because the click handlers of later rows
    // hold their positions in rows; Relayout then closes the gap.
    row.picture->visible = row.name->visible = false;
    for (int t = 1; t <= shell::kThemeCount; ++t)
      for (int g = 1; g <= shell::kGamesPerTheme; ++g) row.mark[t][g]->visible = false;
    row.removed = true;
    Relayout();
    selected_ = -1;
    cReset->enabled = cRemove->enabled = cPicture->enabled = cRename->enabled = false;
  }
}

void ClassBoard::BuildBoard() {
  // The title stands between the buttons of the top row, however many screens have theirs.
  const int titleLeft = cResetAll->rect.left + cResetAll->rect.width;
  // With no tools the title reaches up to cExport; otherwise it stops at the leftmost tool button.
  const int titleRight = cTools.empty() ? cExport->rect.left : cTools.back()->rect.left;
  ui::Control& title = fBoard->Add(ui::Kind::Label, "lTitle", {titleLeft, 240, titleRight - titleLeft, 600});
  title.Text("Hodnocení třídy", kYellow, {"Comic Sans MS", 20, true}, ui::Align::Center, true);
  for (int t = 1; t <= shell::kThemeCount; ++t) {
    ui::Control& n = fBoard->Add(ui::Kind::Label, "lTheme", {MarkLeft(t, 1), kHeaderTop, shell::kGamesPerTheme * kMarkPitch - 30, 360}, t);
    n.Text(std::to_string(t), kNavy, {"Times New Roman", 14, true}, ui::Align::Center);
    n.backColor = kOrange;
  }
  shell::ClassFiles* files = m_.services().pupils;
  std::vector<pupils::Pupil> pupils;
  size_t passedOver = 0;
  if (files) {
    pupils::ClassList list(*files);
    if (list.Read()) pupils = list.pupils();
    // Lines of the list that could not be used are only counted here, and reported after the rows.
    passedOver = list.problems().size();
  }
  lEmpty = &fBoard->Add(ui::Kind::Label, "lEmpty", {0, kRowsTop, 15360, 600});
  lEmpty->Text("Třída zatím nemá žádné žáky.", 0xFFFFFF, {"Microsoft Sans Serif", 12, true}, ui::Align::Center, true);
  lEmpty->visible = pupils.empty();
  // What waits on this PC goes to the class now if it can; the rest is shown with the class's.
  m_.Pending().DeliverAll();
  for (const auto& p : pupils) AddRow(p);
  Relayout();
  ShowWaiting();
  if (passedOver > 0)
    Problem("Seznam třídy je poškozený: některé jeho řádky nelze použít. Kopie souboru je uložena vedle něj.");
}

void ClassBoard::ShowWaiting() {
  shell::PendingResults& pending = m_.Pending();
  std::string line;
  // A pupil number with no row keeps the form "č. <number>".
  for (const auto& [number, results] : pending.all()) {
    std::string who = "č. " + std::to_string(number);
    for (const auto& row : rows)
      if (row.number == number) who = row.name->caption;
    line += (line.empty() ? "" : "; ") + who + " (" + shell::GamesOf(results) + ")";
  }
  const bool reachable = pending.Reachable();
  // A class that cannot be read is not an empty one.
  if (!reachable) lEmpty->visible = false;
  if (!reachable)
    lWaiting->caption = "Složka třídy teď není dostupná." +
                        (line.empty() ? std::string(" Výsledky her se uloží v tomto počítači, než bude zase dostupná.")
                                      : " Výsledky čekají v tomto počítači: " + line);
  else
    lWaiting->caption = line.empty() ? "" : "Výsledky čekají na uložení do třídy: " + line;
  lWaiting->visible = !lWaiting->caption.empty();
}

void ClassBoard::Relayout() {
  std::vector<PupilRow*> shown;
  for (auto& row : rows)
    if (!row.removed) shown.push_back(&row);
  // Forty rows fit between the header and the buttons, each the smaller the more there are.
  const int n = std::max<int>(1, static_cast<int>(shown.size()));
  // Up to 28 rows fit at kRowPitch. With 40 rows the pitch is (10020 − 1440) / 40 = 214, pictures
  // min(270, 199) = 199 and marks min(240, 169) = 169. max(1, …) keeps an empty class from
  // dividing by zero.
  const int pitch = std::min(kRowPitch, (kRowsBottom - kRowsTop) / n);
  const int picture = std::min(kPictureSize, pitch - 15), mark = std::min(kMark, pitch - 45);
  for (size_t i = 0; i < shown.size(); ++i) {
    PupilRow& row = *shown[i];
    const int top = kRowsTop + pitch * static_cast<int>(i);
    row.picture->Move(kPictureLeft, top, picture, picture);
    row.name->Move(kNameLeft, top + 15, kNameWidth, picture);
    for (int t = 1; t <= shell::kThemeCount; ++t)
      for (int g = 1; g <= shell::kGamesPerTheme; ++g) row.mark[t][g]->Move(MarkLeft(t, g), top + 15, mark, mark);
  }
  lEmpty->visible = shown.empty();
}

void ClassBoard::AddRow(const pupils::Pupil& p) {
  shell::ClassFiles& files = *m_.services().pupils;
  // Rows are first placed at full pitch below the earlier ones; Relayout, which each caller runs
  // afterwards, moves them into place.
  const int top = kRowsTop + kRowPitch * static_cast<int>(rows.size());
  PupilRow row{p.number, nullptr, nullptr, {}};
  row.picture = &fBoard->Add(ui::Kind::Image, "imgPupil", {kPictureLeft, top, kPictureSize, kPictureSize}, p.number);
  row.picture->picture = "pupils/" + p.picture + ".png";
  row.picture->stretch = true;
  row.name = &fBoard->Add(ui::Kind::Label, "lPupil", {kNameLeft, top + 15, kNameWidth, kPictureSize}, p.number);
  row.name->Text(p.name, 0xFFFFFF, {"Microsoft Sans Serif", 9.75, true}, ui::Align::Left, true);
  // The position in rows is stable because rows only ever grow; removed rows stay in it.
  const size_t index = rows.size();
  row.picture->onClick = row.name->onClick = [this, index] { SelectPupil(index); };
  shell::Ratings cells;
  const bool readable = cells.Load(files.Ratings(p.number));
  // Results still waiting on this PC override what the file holds, so the marks show the newest
  // values.
  for (const auto& [key, result] : m_.Pending().Of(p.number))
    if (int t = 0, g = 0; shell::CellOfKey(key, t, g)) cells.Set(t, g, result.value);
  if (!readable) Problem("Nelze přečíst hodnocení: " + p.name + "; kroužky jsou proto šedé.");
  for (int t = 1; t <= shell::kThemeCount; ++t)
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) {
      ui::Control& mark = fBoard->Add(ui::Kind::Shape, "mark" + std::to_string(t) + std::to_string(g),
                                      {MarkLeft(t, g), top + 15, kMark, kMark}, p.number);
      mark.shape = ui::ShapeForm::Circle;
      mark.border = true;
      mark.foreColor = 0xC0C0C0;
      const std::string& value = cells.Get(t, g);
      // Grey when the ratings cannot be read, green for "1", red for "0", and navy for anything
      // else, including a game with no result.
      mark.fillColor = !readable ? kUnread : value == "1" ? kGreen : value == "0" ? kRed : kNavy;
      row.mark[t][g] = &mark;
    }
  rows.push_back(row);
  lEmpty->visible = false;
}

}  // namespace pupils
