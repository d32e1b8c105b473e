#include "pupils/sign_in.h"

#include <algorithm>

#include "shell/sentences.h"
#include "ui/desktop.h"

namespace pupils {

namespace {

using ui::colors::kDarkGreen, ui::colors::kYellow;

// One cell of the grid: a 112-pixel button, whose 96-pixel picture sits inside its bevel, and
// the name beneath it, on two lines where the rows leave room. Eight columns and five rows hold
// a class of forty.
constexpr int kCellWidth = 1800, kRoomiestRow = 2400;
constexpr int kButton = 1680, kNameLine = 300;
constexpr int kGridTop = 1440, kGridBottom = 11400;

// The question written over the pictures, spoken too for the children who cannot read it yet.
constexpr const char* kPrompt = "\\sound\\kdojsi.mp3";

}  // namespace

SignIn::SignIn(ui::Desktop& desktop, shell::Module1& m, std::vector<pupils::Pupil> pupils,
               std::function<void(const pupils::Pupil&)> signedIn)
    : ui::Window(desktop, "frmSignIn"), m_(m), pupils_(std::move(pupils)), signedIn_(std::move(signedIn)) {
  backColor = 0x216009;
  Label1 = &Add(ui::Kind::Label, "Label1", {0, 360, 15360, 900});
  Label1->Text(std::string(shell::FindSentence(kPrompt)->written), kYellow, {"Comic Sans MS", 24, true},
               ui::Align::Center, true);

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
    name.Text(Shortened(pupils_[i].name, nameHeight / kNameLine), 0xFFFFFF, {"Microsoft Sans Serif", 11.25, true}, ui::Align::Center, true);
    pupilName.push_back(&name);
  }
  lWaiting = &Add(ui::Kind::Label, "lWaiting", {240, 11100, 14880, 360});
  lWaiting->Text("", 0xFFFFFF, {"Microsoft Sans Serif", 9.75, false}, ui::Align::Center, true);
  ShowWaiting();
  // No picture has the focus until Tab or an arrow moves there, so that a child pressing keys at
  // random signs in as nobody.
  onKeyDown = [this, columns](int key) {
    if (pupil.empty()) return;
    const int n = static_cast<int>(pupil.size()), at = focused_ < 0 ? -1 : focused_;
    int to = at;
    if (key == ui::keys::kTab || key == ui::keys::kRight) to = at < 0 ? 0 : (at + 1) % n;
    else if (key == ui::keys::kLeft) to = at < 0 ? n - 1 : (at + n - 1) % n;
    else if (key == ui::keys::kDown) to = at < 0 ? 0 : std::min(n - 1, at + columns);
    else if (key == ui::keys::kUp) to = at < 0 ? 0 : at >= columns ? at - columns : at;
    if (to != at) FocusOn(static_cast<size_t>(to));
  };
  onEscape = [this] { m_.QuitProgram(); };
  m_.PlayClip(kPrompt);
}

std::string SignIn::Shortened(const std::string& name, int lines) {
  // A line of a cell holds ten letters of the name's font however wide they are; a longer word
  // is broken, and a name that needs more lines than the cell has is cut with an ellipsis, so
  // that no name reaches into its neighbours.
  constexpr size_t kLetters = 10;
  std::vector<std::vector<std::string>> out(1);
  std::vector<std::string> word;
  auto place = [&] {
    if (word.empty()) return;
    auto* line = &out.back();
    if (!line->empty() && line->size() + 1 + word.size() > kLetters) line = &out.emplace_back();
    if (!line->empty()) line->push_back(" ");
    for (const std::string& letter : word) {
      if (line->size() >= kLetters) line = &out.emplace_back();
      line->push_back(letter);
    }
    word.clear();
  };
  for (size_t i = 0; i < name.size();) {
    size_t end = i + 1;
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
    if (name[i] == ' ')
      place();
    else
      word.push_back(name.substr(i, end - i));
    i = end;
  }
  place();
  const bool cut = static_cast<int>(out.size()) > lines;
  if (cut) {
    out.resize(static_cast<size_t>(std::max(1, lines)));
    auto& last = out.back();
    while (!last.empty() && (last.size() >= kLetters || last.back() == " ")) last.pop_back();
    last.push_back("…");
  }
  std::string text;
  for (const auto& line : out) {
    if (!text.empty()) text += "\n";
    for (const std::string& letter : line) text += letter;
  }
  return text;
}

void SignIn::ShowWaiting() {
  // A sign-in is when results kept on this PC go to the class, if it is back.
  shell::PendingResults& pending = m_.Pending();
  pending.DeliverAll();
  std::string line;
  for (const auto& [number, results] : pending.all()) {
    std::string who = "č. " + std::to_string(number);
    for (const auto& p : pupils_)
      if (p.number == number) who = p.name;
    line += (line.empty() ? "" : "; ") + who + " (" + shell::GamesOf(results) + ")";
  }
  // Said quietly, for the teacher: the child's results are safe on this PC meanwhile.
  lWaiting->caption = line.empty() ? "" : "Čeká na uložení do třídy: " + line;
  lWaiting->visible = !line.empty();
}

std::string SignIn::NameClip(const std::string& picture) { return "\\sound\\pupils\\" + picture + ".mp3"; }

void SignIn::FocusOn(size_t i) {
  // The focused picture wears the menu's colour of a choice, so Enter is seen to press it.
  for (size_t j = 0; j < pupil.size(); ++j) pupil[j]->backColor = j == i ? kYellow : kDarkGreen;
  focused_ = static_cast<int>(i);
  SetFocus(*pupil[i]);
}

void SignIn::PupilClick(int i) {
  const pupils::Pupil chosen = pupils_[static_cast<size_t>(i)];
  m_.StopAllClips();
  m_.PlayClip(NameClip(chosen.picture));
  // This window goes; the handler may show another window in its place.
  desktop().Discard(*this);
  signedIn_(chosen);
}

}  // namespace pupils
