#include "games/kinds/choose.h"

#include <algorithm>
#include <string>

#include "games/chosen.h"
#include "games/play_area.h"
#include "shell/log.h"

namespace games::kinds {

namespace {
using namespace ui::colors;
constexpr int kPulseMs = 400;
constexpr const char* kRing = "pics/t6/ring.png";
constexpr int kRingMargin = 120;  // twips the ring stands out around its card
constexpr int kPulseGrowth = 60;  // twips the ring swells by as it pulses
constexpr ui::Color kCurtain = 0x8B1A1A;
}  // namespace

std::vector<int> Shuffled(int n, shell::Random& random) {
  std::vector<int> v(n);
  for (int i = 0; i < n; ++i) v[i] = i;
  for (int i = n - 1; i > 0; --i) std::swap(v[i], v[Pick(i + 1, random)]);
  return v;
}

int Pick(int n, shell::Random& random) { return std::clamp(static_cast<int>(random.Next() * n), 0, n - 1); }

Choose::Choose(GameScreen& screen, Spec spec)
    : f_(screen), spec_(std::move(spec)), round_(screen.PlayRound(spec_.rules)) {
  // Through the pause after a wrong answer the right card stays ringed, its ring swelling and
  // shrinking gently: a child looks up from the card missed and must still find it marked.
  pulse_ = &f_.AddGameTimer("pulse", kPulseMs);
  pulse_->onTick = [this] { Pulse(); };
  step_ = &f_.AddGameTimer("spokenStep", spec_.rules.clipAfterToneMs);
  step_->onTick = [this] { SpeakStep(); };
  if (spec_.preview) {
    preview_ = &f_.AddGameTimer("preview", 1000);
    preview_->onTick = [this] { PreviewTick(); };
    // The curtain lies above every card.
    curtain = &f_.playArea().Add(ui::Kind::Label, "curtain", {0, 0, kAreaWidth, kAreaHeight});
    curtain->backColor = kCurtain;
    curtain->visible = false;
  }
}

ui::Control& Choose::Add(size_t i) {
  ui::Control& area = f_.playArea();
  ui::Control& card = area.Add(ui::Kind::Label, "card", {}, static_cast<int>(i));
  ui::Control& art = area.Add(ui::Kind::Image, "cardPicture", {}, static_cast<int>(i));
  art.stretch = true;
  ui::Control& ring = area.Add(ui::Kind::Image, "cardRing", {}, static_cast<int>(i));
  ring.stretch = true;
  ring.picture = kRing;
  ring.visible = false;
  card.onClick = art.onClick = ring.onClick = [this, i] { CardClick(i); };
  cards.push_back(&card);
  pictures.push_back(&art);
  rings.push_back(&ring);
  if (curtain) curtain->BringToFront();
  return card;
}

const Task* Choose::TaskOf(int n) const {
  if (phase_ != kAsk) return &spec_.preview->show;
  const int row = n * spec_.variants + variant_;
  return n >= 0 && row < static_cast<int>(spec_.tasks.size()) ? &spec_.tasks[row] : nullptr;
}

bool Choose::Shown(const Card& c) const { return (c.phases & (phase_ == kAsk ? kAskPhase : kShowPhase)) != 0; }

void Choose::ShowTask(int n) {
  shell::Random& random = *f_.module().services().random;
  variant_ = spec_.variants > 1 ? Pick(spec_.variants, random) : 0;
  board_ = spec_.board(n * spec_.variants + variant_, random);
  found_.assign(board_.size(), 0);
  if (spec_.preview) {
    phase_ = kShow;
    f_.input().Close(Hold::Showing);
    preview_->SetInterval(spec_.preview->showMs(n));
    preview_->SetEnabled(true);
  }
  Lay();
}

// The show phase is over: a curtain falls for a while, or the cards turn face down at once;
// then the board is laid for the question, which is written and spoken.
void Choose::PreviewTick() {
  if (phase_ == kShow && spec_.preview->curtainMs > 0) {
    phase_ = kCurtain;
    curtain->visible = true;
    preview_->SetInterval(spec_.preview->curtainMs);
    return;
  }
  preview_->SetEnabled(false);
  curtain->visible = false;
  phase_ = kAsk;
  f_.input().Release(Hold::Showing);
  Lay();
  f_.SpeakTask(round_.current());
}

void Choose::Lay() {
  while (cards.size() < board_.size()) Add(cards.size());
  // The board in the log, each card's middle on the canvas, the right ones first and a bar
  // before the others, so that a run can be followed and replayed from it.
  std::string line = phase_ == kShow ? "show" : "board";
  std::vector<size_t> order[2];
  for (size_t i = 0; i < board_.size(); ++i)
    if (board_[i].clickable && Shown(board_[i])) order[board_[i].right ? 0 : 1].push_back(i);
  for (size_t i = 0; i < cards.size(); ++i) {
    const bool shown = i < board_.size() && Shown(board_[i]);
    cards[i]->visible = pictures[i]->visible = shown;
    rings[i]->visible = false;
    if (!shown) continue;
    const Card& c = board_[i];
    cards[i]->rect = c.place;
    cards[i]->backColor = c.ground ? c.ground : spec_.cardColour;
    cards[i]->transparent = c.transparent;
    pictures[i]->picture = phase_ == kAsk && c.cover ? c.cover : c.picture;
    pictures[i]->visible = !pictures[i]->picture.empty();
    pictures[i]->tint = c.tint;
    pictures[i]->rect = {c.place.left + c.art.left, c.place.top + c.art.top, c.art.width, c.art.height};
    rings[i]->rect = {c.place.left - kRingMargin, c.place.top - kRingMargin, c.place.width + 2 * kRingMargin,
                      c.place.height + 2 * kRingMargin};
  }
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) line += " |";
    for (size_t i : order[pass]) {
      int x, y;
      if (PointOn(i, x, y)) line += " " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  shell::Log::Event(line);
}

bool Choose::PointOn(size_t i, int& x, int& y) const {
  int ox, oy;
  f_.playArea().WindowOrigin(ox, oy);
  const ui::Rect& c = board_[i].place;
  // The middle first, then points across the card, for a card partly under others.
  constexpr int kSteps = 8;
  for (int k = -1; k < (kSteps - 1) * (kSteps - 1); ++k) {
    const int fx = k < 0 ? kSteps / 2 : 1 + k % (kSteps - 1), fy = k < 0 ? kSteps / 2 : 1 + k / (kSteps - 1);
    x = (ox + c.left + c.width * fx / kSteps) / kPx;
    y = (oy + c.top + c.height * fy / kSteps) / kPx;
    const ui::Control* hit = f_.module().desktop().HitTest(x, y);
    if (hit && hit->parent() == &f_.playArea() && static_cast<size_t>(hit->index) == i &&
        (hit == cards[i] || hit == pictures[i] || hit == rings[i]))
      return true;
  }
  return false;
}

void Choose::TurnUp(size_t i) {
  pictures[i]->picture = board_[i].picture;
  pictures[i]->visible = !pictures[i]->picture.empty();
}

void Choose::CardClick(size_t i) {
  if (!f_.TakesInput() || i >= board_.size()) return;
  const Card& c = board_[i];
  if (!c.clickable || !Shown(c) || found_[i]) return;
  TurnUp(i);
  // The record keeps what was chosen beside the answer meant.
  std::vector<std::string> names;
  // A sample shown beside the cards is no answer, and no card is named after it.
  for (const Card& k : board_) names.push_back(k.clickable ? NameOfCard(k.picture ? k.picture : "", k.tint) : "vzor");
  TellApart(names);
  std::string meant;
  for (size_t k = 0; k < board_.size() && meant.empty(); ++k)
    if (board_[k].right && board_[k].ringed) meant = names[k];
  f_.Chose(names[i], meant);
  if (spec_.answerAll) {
    if (!c.right) return round_.Answer(false);
    // Each one found is ringed; the task is right with the last.
    found_[i] = 1;
    rings[i]->visible = true;
    for (size_t k = 0; k < board_.size(); ++k)
      if (board_[k].right && !found_[k]) return f_.NoteAnswer();
    return round_.Answer(true);
  }
  // The card chosen turns green (a card on the scene is ringed) for a right answer; the pause
  // shows the right one for a wrong. Where several cards make one answer, e.g. a hiding
  // animal and what it hides behind, every one of them turns up.
  if (c.right) {
    for (size_t k = 0; k < board_.size(); ++k) {
      if (!board_[k].right || !Shown(board_[k])) continue;
      TurnUp(k);
      if (c.transparent && board_[k].ringed) rings[k]->visible = true;
    }
    if (!c.transparent) cards[i]->backColor = kGreen;
  }
  round_.Answer(c.right);
}

void Choose::WrongPauseBegins() {
  for (size_t i = 0; i < board_.size(); ++i) {
    if (!board_[i].right || !Shown(board_[i]) || found_[i]) continue;
    TurnUp(i);
    rings[i]->visible = board_[i].ringed;
    if (!board_[i].transparent) cards[i]->backColor = kGreen;
  }
  pulses_ = 0;
  pulse_->SetEnabled(true);
  // The spoken steps start with the correction, once the wrong-answer tone is over.
  steps_ = 0;
  step_->SetInterval(f_.round()->rules().clipAfterToneMs);
  step_->SetEnabled(true);
}

void Choose::Pulse() {
  const int grow = ++pulses_ % 2 ? kPulseGrowth : 0;
  for (size_t i = 0; i < board_.size(); ++i) {
    if (!board_[i].right || !Shown(board_[i]) || found_[i]) continue;
    const ui::Rect& c = board_[i].place;
    rings[i]->rect = {c.left - kRingMargin - grow, c.top - kRingMargin - grow, c.width + 2 * (kRingMargin + grow),
                      c.height + 2 * (kRingMargin + grow)};
  }
}

void Choose::SpeakStep() {
  const Task* task = TaskOf(round_.current());
  const int clipMs = task && task->correction ? f_.module().ClipMs(task->correction) : 0;
  size_t count = 0;
  for (const Card& c : board_)
    if (c.right) count = std::max(count, c.spoken.size());
  // A clip of unknown length shows the last step at once.
  if (clipMs <= 0 && count > 0) steps_ = count - 1;
  for (size_t i = 0; i < board_.size(); ++i) {
    if (!board_[i].right || steps_ >= board_[i].spoken.size()) continue;
    pictures[i]->picture = board_[i].spoken[steps_];
    pictures[i]->visible = true;
  }
  if (++steps_ >= count) return step_->SetEnabled(false);
  step_->SetInterval(std::max(1, clipMs / static_cast<int>(count)));
}

void Choose::WrongPauseEnds() {
  pulse_->SetEnabled(false);
  step_->SetEnabled(false);
}

bool Choose::Answer(bool right, Hand& hand) {
  if (!f_.TakesInput()) return false;
  int clicks = 0;
  for (size_t i = 0; i < board_.size(); ++i) {
    const Card& c = board_[i];
    int x, y;
    if (c.right != right || !c.clickable || !Shown(c) || found_[i] || !PointOn(i, x, y)) continue;
    hand.Click(x, y);
    ++clicks;
    // All right ones are found for a right answer; one wrong card is enough for a wrong one.
    if (!spec_.answerAll || !right) break;
    hand.Wait(100);
  }
  if (clicks == 0) return false;
  hand.Wait(f_.round()->rules().wrongPauseMs + 100);
  return true;
}

}  // namespace games::kinds
