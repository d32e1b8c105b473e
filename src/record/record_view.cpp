/*
 * A teacher's window showing what the pupils practise: a column of pupil buttons beside one chart
 * frame at a time, either the whole class's or a single pupil's. The constructor reads the class
 * list and every record once into data_. Each frame is built on its first selection and then kept,
 * and Select hides all frames but the chosen one and highlights its button. AddToTeachersBoard
 * puts a button on the class board that opens this window through OpenRecordView.
 */
#include "shell/ratings.h"
#include "record/record_view.h"

#include "pupils/class_board.h"

#include <algorithm>

#include "ui/desktop.h"

namespace record {

namespace {

constexpr ui::Color kNavy = 0x000080, kFace = 0x8080FF, kChosen = 0xFFFF80, kWhite = 0xFFFFFF;
constexpr ui::Color kPlayed = 0x4080FF, kWon = 0x00C000, kLost = 0xFF3030, kLeft = 0xA0A0A0, kTrack = 0x202060;
constexpr ui::Color kMissed = 0xFF8040, kConfused = 0xFFFF40;
const ui::Font kTitleFont{"Microsoft Sans Serif", 18, true};
const ui::Font kHeadFont{"Microsoft Sans Serif", 12, true};
const ui::Font kTextFont{"Microsoft Sans Serif", 10, true};
const ui::Font kButtonFont{"Microsoft Sans Serif", 9.75, true};
// The charts lie right of the pupils' buttons.
constexpr ui::Rect kContent{3360, 960, 11760, 10440};
constexpr int kButtonsLeft = 240, kButtonsTop = 960, kButtonWidth = 1440, kButtonHeight = 420, kButtonPitch = 450;
constexpr size_t kShownMisses = 5, kShownConfusions = 4;

ui::Control& Caption(ui::Control& parent, const std::string& name, ui::Rect r, const std::string& text,
                  const ui::Font& font, ui::Color colour = kWhite, ui::Align align = ui::Align::Left) {
  ui::Control& l = parent.Add(ui::Kind::Label, name, r);
  l.Text(text, colour, font, align, true);
  return l;
}

void Bar(ui::Control& parent, const std::string& name, ui::Rect r, ui::Color colour) {
  if (r.width <= 0) return;
  ui::Control& b = parent.Add(ui::Kind::Shape, name, r);
  b.fillColor = colour;
}

void Dot(ui::Control& parent, ui::Rect r, ui::Color colour) {
  ui::Control& d = parent.Add(ui::Kind::Shape, "dot", r);
  d.shape = ui::ShapeForm::Circle;
  d.fillColor = colour;
}

// Any character other than W or L, including X, gets the grey of a game left unfinished.
ui::Color OutcomeColour(char c) { return c == 'W' ? kWon : c == 'L' ? kLost : kLeft; }

std::string Times(int n) { return std::to_string(n) + "×"; }

// Rounds half up: 2 of 3 gives (200 + 1) / 3 = 67; no answers give 0.
int Percent(int part, int whole) { return whole > 0 ? (part * 100 + whole / 2) / whole : 0; }

// The rows of the tasks missed most, each with a bar as long as its misses.
int MissedRows(ui::Control& f, int top, const std::vector<TaskMisses>& missed, bool withTheme) {
  // The first entry sets the full 1440-wide bar and the others scale to it, with 60 as the
  // shortest, so 2 misses against 8 give 360. Returns the top below the last row, for the caller
  // to continue from.
  const int most = missed.empty() ? 1 : missed.front().misses;
  for (size_t i = 0; i < missed.size() && i < kShownMisses; ++i, top += 390) {
    const TaskMisses& t = missed[i];
    Bar(f, "missBar", {240, top + 60, std::max(60, 1440 * t.misses / most), 240}, kMissed);
    Caption(f, "missCount", {1800, top, 1800, 360}, Times(t.misses) + " z " + std::to_string(t.answers), kTextFont);
    const std::string where = withTheme ? std::to_string(t.theme) + "." + std::to_string(t.game) + "  " : "";
    Caption(f, "missTask", {3600, top, 8040, 360}, where + TaskName(t), kTextFont);
  }
  // An empty list still takes one row.
  if (missed.empty()) Caption(f, "missNone", {240, top, 11000, 360}, "Žádné chyby.", kTextFont), top += 390;
  return top;
}

// Shows at most kShownConfusions rows, 450 apart, and returns the top below them.
int ConfusionRows(ui::Control& f, int top, const std::vector<Confusion>& confusions) {
  for (size_t i = 0; i < confusions.size() && i < kShownConfusions; ++i, top += 450)
    Caption(f, "confusion", {240, top, 11000, 420}, confusions[i].words + "  (" + Times(confusions[i].count) + ")",
         kHeadFont, kConfused);
  if (confusions.empty()) Caption(f, "confusionNone", {240, top, 11000, 360}, "Žádná záměna se neopakuje.", kTextFont), top += 390;
  return top;
}

}  // namespace

RecordView::RecordView(ui::Desktop& desktop, shell::Module1& m, ui::Window& back)
    : ui::Window(desktop, "frmRecord"), m_(m), back_(back) {
  backColor = kNavy;
  lTitle = &Caption(*this, "lTitle", {240, 150, 12000, 660}, "Co žáci procvičují", kTitleFont);
  cBack = &Add(ui::Kind::Button, "cBack", {13200, 150, 1920, 600});
  cBack->caption = "Zpět";
  cBack->onClick = [this] { BackClick(); };
  onEscape = [this] { BackClick(); };
  cClass = &Add(ui::Kind::Button, "cClass", {kButtonsLeft, kButtonsTop, 2 * kButtonWidth, kButtonHeight});
  cClass->caption = "Celá třída";
  // Without the class files or the record sink, or when the list cannot be read, data_ stays empty
  // and only the class frame is shown, with zero counts.
  if (shell::ClassFiles* files = m_.services().pupils; files && m_.services().record) {
    pupils::ClassList list(*files);
    if (list.Read()) data_ = ReadClass(list.pupils(), *m_.services().record);
  }
  for (size_t i = 0; i < data_.pupils.size(); ++i) {
    // Two buttons to a row; row starts at 1 because the class button, two buttons wide, fills the
    // first row. Index 4 lands in column 0, row 3.
    const int col = static_cast<int>(i % 2), row = static_cast<int>(i / 2) + 1;
    ui::Control& b = Add(ui::Kind::Button, "cPupil",
                         {kButtonsLeft + col * kButtonWidth, kButtonsTop + row * kButtonPitch, kButtonWidth - 60, kButtonHeight},
                         static_cast<int>(i));
    b.caption = data_.pupils[i].pupil.name;
    b.onClick = [this, i] { ShowPupil(i); };
    cPupil.push_back(&b);
  }
  for (ui::Control* b : cPupil) b->backColor = kFace, b->font = kButtonFont;
  for (ui::Control* b : {cBack, cClass}) b->backColor = kFace, b->font = kButtonFont;
  cClass->onClick = [this] { ShowClass(); };
  // The class frame is the first one shown, so it is built here.
  ShowClass();
}

// Resets every button's colour and hides every frame built so far before showing the chosen one,
// so exactly one frame is visible.
void RecordView::Select(ui::Control* button, ui::Control* frame) {
  for (ui::Control* b : cPupil) b->backColor = kFace;
  cClass->backColor = kFace;
  button->backColor = kChosen;
  if (fClass) fClass->visible = false;
  for (auto& [i, f] : fPupil) f->visible = false;
  frame->visible = true;
}

void RecordView::ShowClass() {
  if (!fClass) BuildClass();
  Select(cClass, fClass);
  lTitle->caption = "Co žáci procvičují: celá třída";
}

void RecordView::ShowPupil(size_t i) {
  // An index outside the pupils is ignored; otherwise the frame is built once and reused on later
  // clicks.
  if (i >= data_.pupils.size()) return;
  if (!fPupil.count(i)) BuildPupil(i);
  Select(cPupil[i], fPupil[i]);
  lTitle->caption = "Co procvičuje: " + data_.pupils[i].pupil.name;
}

void RecordView::BackClick() {
  desktop().Show(back_);
  desktop().Discard(*this);
}

void RecordView::BuildClass() {
  ui::Control& f = Add(ui::Kind::Frame, "fClass", kContent);
  f.backColor = kNavy;
  fClass = &f;
  const ClassSummary& c = data_.whole;
  const int pupils = static_cast<int>(data_.pupils.size());
  Caption(f, "lThemes", {240, 0, 11000, 420}, "Deset témat: hry hrané (modře) a vyhrané (zeleně)", kHeadFont);
  // most stays at least 1 so no bar width divides by zero; the busiest theme fills kBarWidth.
  int most = 1;
  for (int t = 1; t <= shell::kThemeCount; ++t) most = std::max(most, c.themes[t].plays);
  constexpr int kBarLeft = 3900, kBarWidth = 4200;
  int top = 480;
  for (int t = 1; t <= shell::kThemeCount; ++t, top += 480) {
    const ThemeOfClass& k = c.themes[t];
    Caption(f, "lTheme", {240, top, 3600, 420}, std::to_string(t) + " " + ThemeName(t), kTextFont, kWhite);
    // Three bars overlap on one place: the dark track, then played over it, then won over that.
    // Bar skips zero widths, so an unplayed theme shows only its track.
    Bar(f, "track", {kBarLeft, top + 60, kBarWidth, 300}, kTrack);
    Bar(f, "played", {kBarLeft, top + 60, kBarWidth * k.plays / most, 300}, kPlayed);
    Bar(f, "won", {kBarLeft, top + 60, kBarWidth * k.wins / most, 300}, kWon);
    Caption(f, "lCounts", {8280, top, 3360, 420},
         Times(k.plays) + ", vyhráno " + Times(k.wins) + ", žáků " + std::to_string(k.pupils) + " z " + std::to_string(pupils),
         kTextFont);
  }
  top += 120;
  Caption(f, "lMissed", {240, top, 11000, 420}, "Úkoly, které třída nejčastěji chybuje", kHeadFont);
  top = MissedRows(f, top + 480, c.missed, true);
  Caption(f, "lConfusions", {240, top + 120, 11000, 420}, "Opakované záměny", kHeadFont);
  ConfusionRows(f, top + 600, c.confusions);
}

void RecordView::BuildPupil(size_t i) {
  ui::Control& f = Add(ui::Kind::Frame, "fPupil", kContent, static_cast<int>(i));
  f.backColor = kNavy;
  fPupil[i] = &f;
  const PupilRecord& r = data_.pupils[i];
  const PupilSummary& p = r.summary;
  std::string head;
  // An unreadable record is named as such before the no-games case is tried, since its log is
  // empty too.
  if (!r.readable)
    head = "Záznam žáka nelze přečíst.";
  else if (p.answers == 0 && p.games.empty())
    head = "Zatím nic nehrál(a).";
  else
    head = "Odpovědí " + std::to_string(p.answers) + ", z toho správně " + std::to_string(Percent(p.right, p.answers)) +
           " %; hraje od " + DateText(p.first) + " do " + DateText(p.last);
  Caption(f, "lSummary", {240, 0, 11400, 420}, head, kTextFont);
  // Each game: its last runs as dots, how often it was played and when last.
  constexpr int kThemeWidth = 3000, kCellWidth = 2130, kRow = 420, kDot = 180, kDotPitch = 195;
  int top = 480;
  for (int g = 1; g <= shell::kGamesPerTheme; ++g)
    Caption(f, "lGame", {240 + kThemeWidth + (g - 1) * kCellWidth, top, kCellWidth, 360}, "hra " + std::to_string(g), kTextFont);
  top += 360;
  for (int t = 1; t <= shell::kThemeCount; ++t, top += kRow) {
    Caption(f, "lTheme", {240, top, kThemeWidth, kRow}, std::to_string(t) + " " + ThemeName(t), kTextFont);
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) {
      const int left = 240 + kThemeWidth + (g - 1) * kCellWidth;
      auto it = p.games.find({t, g});
      // A game never played shows a single dark dot.
      if (it == p.games.end() || it->second.plays == 0) {
        Dot(f, {left, top + 120, kDot, kDot}, kTrack);
        continue;
      }
      const GamePlays& k = it->second;
      // recent is oldest first, so the dots run left to right with the newest rightmost; eight
      // dots end at 7 × 195 + 180 = 1545, short of the play count at left + 1600.
      for (size_t d = 0; d < k.recent.size(); ++d)
        Dot(f, {left + static_cast<int>(d) * kDotPitch, top + 120, kDot, kDot}, OutcomeColour(k.recent[d]));
      Caption(f, "lPlays", {left + 1600, top, kCellWidth - 1600, kRow}, Times(k.plays), kTextFont);
    }
  }
  // The legend sits on the row after the last theme, where top ended.
  Caption(f, "lLegend", {240, top, 11400, 360},
       "Tečka = jedna hra: zelená vyhraná, červená prohraná, šedá nedohraná (nejnovější vpravo)", kTextFont, kLeft);
  top += 480;
  Caption(f, "lMissed", {240, top, 11000, 420}, "Nejčastěji chybuje", kHeadFont);
  top = MissedRows(f, top + 480, p.missed, true);
  Caption(f, "lConfusions", {240, top + 120, 11000, 420}, "Opakovaně zaměňuje", kHeadFont);
  ConfusionRows(f, top + 600, p.confusions);
}

// Registers the tool with the class board; the lambda opens the view with the board as the window
// to return to.
void AddToTeachersBoard() {
  pupils::ClassBoard::AddTool({"cRecord", "Co procvičují",
                               [](shell::Module1& m, pupils::ClassBoard& board) { OpenRecordView(m, board); }});
}

// The desktop creates the view and holds it; BackClick later discards it.
RecordView& OpenRecordView(shell::Module1& m, ui::Window& from) {
  RecordView& v = m.desktop().Create<RecordView>(m, from);
  m.desktop().Show(v);
  return v;
}

}  // namespace record
