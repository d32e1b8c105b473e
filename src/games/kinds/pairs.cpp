/*
 * A memory game of cards laid face down in pairs. The constructor lays the grid of cards and a row
 * of bars, one per move. Start deals the faces in a shuffled order, and clicks count only after
 * it. CardClick turns cards up and judges each second card, through first_, second_, up_ and
 * moves_. TurnBack, fired by a timer, turns a wrong pair down again. Answer plays a right or wrong
 * move for a hand.
 */
#include "games/kinds/pairs.h"

#include <string>

#include "games/kinds/choose.h"
#include "games/play_area.h"
#include "shell/log.h"

namespace games::kinds {

namespace {
using namespace ui::colors;
// The grid of cards and, beneath it, the row of bars (twips inside the play area).
constexpr int kCard = 2100, kArt = 1920, kGapX = 900, kGapY = 450, kTop = 225;
constexpr int kBarWidth = 420, kBarGap = 180, kBarHeight = 540, kBarTop = 8400;
}  // namespace

Pairs::Pairs(GameScreen& screen, Spec spec) : f_(screen), spec_(std::move(spec)) {
  ui::Control& area = f_.playArea();
  const int count = 2 * spec_.pairs;
  const int columns = spec_.columns;
  // Centres the grid: the width of all columns plus the gaps between them is taken from the area's
  // width and halved.
  const int left = (kAreaWidth - columns * kCard - (columns - 1) * kGapX) / 2;
  for (int i = 0; i < count; ++i) {
    // Cards fill row by row: with 4 columns, card 5 sits in column 1 of row 1.
    const ui::Rect place{left + i % columns * (kCard + kGapX), kTop + i / columns * (kCard + kGapY), kCard, kCard};
    ui::Control& card = area.Add(ui::Kind::Label, "pairCard", place, i);
    card.backColor = spec_.cardColour;
    ui::Control& face = area.Add(ui::Kind::Image, "pairFace", {place.left + (kCard - kArt) / 2, place.top + (kCard - kArt) / 2, kArt, kArt}, i);
    face.stretch = true;
    face.picture = spec_.back;
    card.onClick = face.onClick = [this, i] { CardClick(i); };
    cards.push_back(&card);
    faces.push_back(&face);
  }
  // Centres the bars, whose row is moves × (width + gap) less one trailing gap.
  const int barsLeft = (kAreaWidth - spec_.moves * (kBarWidth + kBarGap) + kBarGap) / 2;
  for (int i = 0; i < spec_.moves; ++i) {
    ui::Control& bar = area.Add(ui::Kind::Label, "moveBar", {barsLeft + i * (kBarWidth + kBarGap), kBarTop, kBarWidth, kBarHeight}, i);
    bar.backColor = kMoveLeft;
    bar.border = true;
    bars.push_back(&bar);
  }
  up_.assign(count, 0);
  found_.assign(count, 0);
  turnBack_ = &f_.AddGameTimer("turnBack", spec_.turnBackMs);
  turnBack_->onTick = [this] { TurnBack(); };
}

void Pairs::Start() {
  std::vector<Face> faces = spec_.deal(*f_.module().services().random);
  const std::vector<int> order = Shuffled(static_cast<int>(faces.size()), *f_.module().services().random);
  dealt_.assign(faces.size(), Face{});
  // Face i goes to the card at slot order[i], so the order of the deal does not show on the board.
  for (size_t i = 0; i < faces.size(); ++i) dealt_[order[i]] = faces[i];
  started_ = true;
  // The deal in the log, the two cards of each pair side by side, so that a run can be followed.
  std::string line = "pairs";
  for (int p = 0; p < spec_.pairs; ++p)
    for (size_t i = 0; i < dealt_.size(); ++i)
      if (dealt_[i].pair == p) {
        int x, y;
        Hand::Middle(*cards[i], x, y);
        line += " " + std::to_string(x) + "," + std::to_string(y);
      }
  shell::Log::Event(line);
}

void Pairs::Show(size_t i, bool up) {
  up_[i] = up;
  faces[i]->picture = up ? dealt_[i].picture : spec_.back;
}

void Pairs::CardClick(size_t i) {
  // A card already up cannot be clicked again, and that includes the cards of found pairs.
  if (!started_ || !f_.TakesInput() || i >= dealt_.size() || up_[i]) return;
  Show(i, true);
  f_.module().PlayClip(dealt_[i].clip);
  if (first_ < 0) {
    first_ = static_cast<int>(i);
    return;
  }
  second_ = static_cast<int>(i);
  f_.NoteAnswer();
  // Every second card spends one move and greys its bar.
  bars[moves_++]->backColor = kMoveSpent;
  if (dealt_[first_].pair == dealt_[second_].pair) {
    found_[first_] = found_[second_] = 1;
    cards[first_]->backColor = cards[second_]->backColor = kGreen;
    f_.ColourMarker(++pairsFound_, true);
    first_ = second_ = -1;
    // A win is checked before the moves run out, so a match on the last move still wins.
    if (pairsFound_ == spec_.pairs) return f_.Won();
    if (moves_ >= spec_.moves) return f_.Lost();
    return;
  }
  // The two stay up for a while so the child can see them, then turn back.
  f_.input().Close(Hold::Showing);
  turnBack_->SetEnabled(true);
}

void Pairs::TurnBack() {
  turnBack_->SetEnabled(false);
  f_.input().Release(Hold::Showing);
  if (first_ >= 0) Show(first_, false);
  if (second_ >= 0) Show(second_, false);
  first_ = second_ = -1;
  // A loss on the last move waits until the two cards are face down again.
  if (moves_ >= spec_.moves) f_.Lost();
}

bool Pairs::Answer(bool right, Hand& hand) {
  if (!started_ || !f_.TakesInput()) return false;
  // Two face-down cards of one pair, or of two pairs.
  int a = first_, b = -1;
  // Starts from the card already turned up, if any; otherwise from the first face-down card.
  for (size_t i = 0; i < dealt_.size() && a < 0; ++i)
    if (!up_[i]) a = static_cast<int>(i);
  for (size_t i = 0; i < dealt_.size() && b < 0; ++i)
    if (!up_[i] && static_cast<int>(i) != a && (dealt_[i].pair == dealt_[a].pair) == right) b = static_cast<int>(i);
  if (a < 0 || b < 0) return false;
  if (first_ < 0) hand.ClickOn(*cards[a]);
  hand.Wait(300);
  hand.ClickOn(*cards[b]);
  // Waits past the turn-back timer so a wrong pair is face down before the next move.
  hand.Wait(spec_.turnBackMs + 100);
  return true;
}

}  // namespace games::kinds
