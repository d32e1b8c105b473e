#include "games/kinds/choose.h"

#include <algorithm>
#include <string>

#include "shell/log.h"

namespace games::kinds {

namespace {
using namespace ui::colors;
constexpr int kBlinkMs = 200;
}  // namespace

std::vector<int> Shuffled(int n, shell::Random& random) {
  std::vector<int> v(n);
  for (int i = 0; i < n; ++i) v[i] = i;
  for (int i = n - 1; i > 0; --i) {
    const int j = std::clamp(static_cast<int>(random.Next() * (i + 1)), 0, i);
    std::swap(v[i], v[j]);
  }
  return v;
}

Choose::Choose(GameScreen& screen, Spec spec)
    : f_(screen), spec_(std::move(spec)), round_(screen.PlayRound(spec_.rules)) {
  // The right card blinks green through the pause after a wrong answer.
  blink_ = &f_.AddGameTimer("blink", kBlinkMs);
  blink_->onTick = [this] {
    ++blinks_;
    for (size_t i = 0; i < board_.size(); ++i)
      if (board_[i].right) cards[i]->backColor = blinks_ % 2 ? kGreen : spec_.cardColour;
  };
}

ui::Control& Choose::Add(size_t i) {
  ui::Control& area = f_.playArea();
  ui::Control& card = area.Add(ui::Kind::Label, "card", {}, static_cast<int>(i));
  ui::Control& art = area.Add(ui::Kind::Image, "cardPicture", {}, static_cast<int>(i));
  art.stretch = true;
  card.onClick = art.onClick = [this, i] { CardClick(i); };
  cards.push_back(&card);
  pictures.push_back(&art);
  return card;
}

const Task* Choose::TaskOf(int n) const {
  return n >= 0 && n < static_cast<int>(spec_.tasks.size()) ? &spec_.tasks[n] : nullptr;
}

void Choose::ShowTask(int n) {
  board_ = spec_.board(n, *f_.module().services().random);
  Lay();
}

void Choose::Lay() {
  while (cards.size() < board_.size()) Add(cards.size());
  // The board in the log, each card's middle on the canvas with the right one first, so that a
  // run can be followed and replayed from it.
  std::string line = "board";
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < board_.size(); ++i) {
      if (board_[i].right != (pass == 0)) continue;
      int ox, oy;
      f_.playArea().WindowOrigin(ox, oy);
      const ui::Rect& c = board_[i].place;
      line += " " + std::to_string((ox + c.left + c.width / 2) / ui::kTwipsPerPixel) + "," +
              std::to_string((oy + c.top + c.height / 2) / ui::kTwipsPerPixel);
    }
  shell::Log::Event(line);
  for (size_t i = 0; i < cards.size(); ++i) {
    const bool shown = i < board_.size();
    cards[i]->visible = pictures[i]->visible = shown;
    if (!shown) continue;
    const Card& c = board_[i];
    cards[i]->rect = c.place;
    cards[i]->backColor = spec_.cardColour;
    pictures[i]->picture = c.picture;
    pictures[i]->tint = c.tint;
    pictures[i]->rect = {c.place.left + c.art.left, c.place.top + c.art.top, c.art.width, c.art.height};
  }
}

void Choose::CardClick(size_t i) {
  if (!f_.TakesInput() || i >= board_.size()) return;
  // The card chosen turns green for a right answer, the pause shows the right one for a wrong.
  if (board_[i].right) cards[i]->backColor = kGreen;
  round_.Answer(board_[i].right);
}

void Choose::WrongPauseBegins() {
  blinks_ = 0;
  blink_->SetEnabled(true);
}

void Choose::WrongPauseEnds() { blink_->SetEnabled(false); }

bool Choose::Answer(bool right, Hand& hand) {
  if (!f_.TakesInput()) return false;
  for (size_t i = 0; i < board_.size(); ++i)
    if (board_[i].right == right) {
      hand.ClickOn(*cards[i]);
      hand.Wait(f_.round()->rules().wrongPauseMs + 100);
      return true;
    }
  return false;
}

}  // namespace games::kinds
