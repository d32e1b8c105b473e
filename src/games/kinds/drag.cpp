#include "games/kinds/drag.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "shell/log.h"

namespace games::kinds {

namespace {
using namespace ui::colors;
constexpr int kSnap = 20 * ui::kTwipsPerPixel;  // a drop this near a place still reaches it
constexpr int kGlideMs = 15, kGlideSteps = 12;
constexpr int kBlinkMs = 200;
constexpr int kLift = 300;  // twips a piece laid on its place stands below its top
constexpr int kStill = 6 * ui::kTwipsPerPixel;  // a piece moved no further counts as clicked
}  // namespace

Drag::Drag(GameScreen& screen, Spec spec) : f_(screen), spec_(std::move(spec)), round_(screen.PlayRound(spec_.rules)) {
  glide_ = &f_.AddGameTimer("glide", kGlideMs);
  glide_->onTick = [this] { GlideTick(); };
  // The place the piece belongs on blinks through the pause after a wrong drop.
  blink_ = &f_.AddGameTimer("blink", kBlinkMs);
  blink_->onTick = [this] {
    ++blinks_;
    for (size_t p = 0; p < board_.pieces.size(); ++p) {
      const int t = board_.pieces[p].target;
      if (placed_[p] || t < 0) continue;
      if (*board_.places[t].picture) places[t]->visible = blinks_ % 2 == 0;
      else rings[t]->visible = blinks_ % 2 == 1;
    }
  };
  if (spec_.doneButton) {
    done = &f_.playArea().Add(ui::Kind::Image, "done", spec_.donePlace);
    done->picture = spec_.doneButton;
    done->stretch = true;
    done->onClick = [this] { DoneClick(); };
  }
}

const Task* Drag::TaskOf(int n) const {
  return n >= 0 && n < static_cast<int>(spec_.tasks.size()) ? &spec_.tasks[n] : nullptr;
}

ui::Control& Drag::AddPiece(size_t p) {
  ui::Control& c = f_.playArea().Add(ui::Kind::Image, "piece", {}, static_cast<int>(p));
  c.stretch = true;
  c.onPress = [this, p](int x, int y) { Press(p, x, y); };
  c.onDrag = [this, p](int x, int y) { Move(p, x, y); };
  c.onRelease = [this, p](int, int) { Drop(p); };
  pieces.push_back(&c);
  return c;
}

void Drag::ShowTask(int n) {
  EndGlide();
  dragged_ = -1;
  board_ = spec_.board(n, *f_.module().services().random);
  placed_.assign(board_.pieces.size(), 0);
  Lay();
}

void Drag::Lay() {
  ui::Control& area = f_.playArea();
  while (scenery.size() < board_.scenery.size())
    scenery.push_back(&area.Add(ui::Kind::Image, "scenery", {}, static_cast<int>(scenery.size())));
  while (places.size() < board_.places.size())
    places.push_back(&area.Add(ui::Kind::Image, "place", {}, static_cast<int>(places.size())));
  while (pieces.size() < board_.pieces.size()) AddPiece(pieces.size());
  while (rings.size() < board_.places.size()) {
    ui::Control& ring = area.Add(ui::Kind::Image, "placeRing", {}, static_cast<int>(rings.size()));
    ring.picture = "pics/t6/ring.png";
    ring.stretch = true;
    rings.push_back(&ring);
  }
  while (overlay.size() < board_.overlay.size()) {
    overlay.push_back(&area.Add(ui::Kind::Image, "overlay", {}, static_cast<int>(overlay.size())));
    // Seen over the pieces, but a press on it takes the piece beneath.
    overlay.back()->enabled = false;
  }
  auto show = [](std::vector<ui::Control*>& controls, const std::vector<Picture>& pictures) {
    for (size_t i = 0; i < controls.size(); ++i) {
      controls[i]->visible = i < pictures.size() && *pictures[i].picture;
      if (i >= pictures.size()) continue;
      controls[i]->picture = pictures[i].picture;
      controls[i]->rect = pictures[i].place;
      controls[i]->stretch = true;
    }
  };
  show(scenery, board_.scenery);
  show(places, board_.places);
  for (size_t i = 0; i < rings.size(); ++i) {
    rings[i]->visible = false;
    if (i < board_.places.size()) {
      const ui::Rect& r = board_.places[i].place;
      rings[i]->rect = {r.left - 120, r.top - 120, r.width + 240, r.height + 240};
    }
  }
  // The pieces in the log, each from its middle to its place's middle, and every place, so that
  // a run can be followed and replayed from it.
  std::string spots = "places";
  for (const Picture& pl : board_.places) {
    int ox, oy;
    area.WindowOrigin(ox, oy);
    spots += " " + std::to_string((ox + pl.place.left + pl.place.width / 2) / ui::kTwipsPerPixel) + "," +
             std::to_string((oy + pl.place.top + pl.place.height / 2) / ui::kTwipsPerPixel);
  }
  shell::Log::Event(spots);
  std::string line = "pieces";
  for (size_t p = 0; p < pieces.size(); ++p) {
    pieces[p]->visible = p < board_.pieces.size();
    if (p >= board_.pieces.size()) continue;
    pieces[p]->picture = board_.pieces[p].picture;
    pieces[p]->rect = board_.pieces[p].home;
    // Pieces are carried above every place.
    pieces[p]->BringToFront();
    int ox, oy;
    area.WindowOrigin(ox, oy);
    const ui::Rect& h = board_.pieces[p].home;
    const int target = board_.pieces[p].target;
    const ui::Rect& t = target >= 0 ? board_.places[target].place : h;
    line += " " + std::to_string((ox + h.left + h.width / 2) / ui::kTwipsPerPixel) + "," +
            std::to_string((oy + h.top + h.height / 2) / ui::kTwipsPerPixel) + ">" +
            std::to_string((ox + t.left + t.width / 2) / ui::kTwipsPerPixel) + "," +
            std::to_string((oy + t.top + t.height / 2) / ui::kTwipsPerPixel);
    if (!Judged()) line += ":" + std::to_string(board_.pieces[p].kind);
  }
  if (!Judged()) line += " want " + std::to_string(board_.wantCount) + ":" + std::to_string(board_.wantKind);
  shell::Log::Event(line);
  // Above the pieces: what covers them, then the done button.
  show(overlay, board_.overlay);
  for (ui::Control* o : overlay) o->BringToFront();
  if (done) done->BringToFront();
}

void Drag::Press(size_t p, int x, int y) {
  if (!f_.TakesInput() || dragged_ >= 0 || p >= board_.pieces.size() || (placed_[p] && Judged())) return;
  if (glide_->enabled()) EndGlide();
  dragged_ = static_cast<int>(p);
  pressX_ = x;
  pressY_ = y;
  moved_ = false;
  int ox, oy;
  f_.playArea().WindowOrigin(ox, oy);
  grabX_ = x - ox - pieces[p]->rect.left;
  grabY_ = y - oy - pieces[p]->rect.top;
  pieces[p]->BringToFront();
}

void Drag::Move(size_t p, int x, int y) {
  if (dragged_ != static_cast<int>(p)) return;
  moved_ |= std::abs(x - pressX_) > kStill || std::abs(y - pressY_) > kStill;
  const ui::Rect& area = f_.playArea().rect;
  ui::Control& c = *pieces[p];
  int ox, oy;
  f_.playArea().WindowOrigin(ox, oy);
  // The piece follows the pointer, its middle held inside the play area.
  c.Move(std::clamp(x - ox - grabX_, -c.rect.width / 2, area.width - c.rect.width / 2),
         std::clamp(y - oy - grabY_, -c.rect.height / 2, area.height - c.rect.height / 2));
}

int Drag::PlaceUnder(size_t p) const {
  const ui::Rect& r = pieces[p]->rect;
  const int cx = r.left + r.width / 2, cy = r.top + r.height / 2;
  for (size_t i = 0; i < board_.places.size(); ++i) {
    const ui::Rect& s = board_.places[i].place;
    if (cx >= s.left - kSnap && cx < s.left + s.width + kSnap && cy >= s.top - kSnap && cy < s.top + s.height + kSnap)
      return static_cast<int>(i);
  }
  return -1;
}

void Drag::Drop(size_t p) {
  if (dragged_ != static_cast<int>(p)) return;
  dragged_ = -1;
  if (!moved_ && board_.pieces[p].clip && !placed_[p]) {
    // A click on a card that says itself: it is heard, and stays where it was.
    const Piece& piece = board_.pieces[p];
    pieces[p]->Move(piece.home.left, piece.home.top);
    f_.module().PlayClip(piece.clip);
    return;
  }
  const int hit = PlaceUnder(p);
  if (!Judged()) {
    // Laid where it was dropped, or taken out again: home.
    placed_[p] = hit >= 0 && f_.TakesInput();
    if (!placed_[p]) return StartGlide(p);
    // Standing in it where it was let go, its top showing above the front of the place.
    const ui::Rect& s = board_.places[hit].place;
    ui::Control& c = *pieces[p];
    c.Move(std::clamp(c.rect.left, s.left, s.left + s.width - c.rect.width), s.top + kLift);
    for (ui::Control* o : overlay) o->BringToFront();
    if (done) done->BringToFront();
    return;
  }
  if (hit < 0 || !f_.TakesInput()) return StartGlide(p);
  const Piece& piece = board_.pieces[p];
  // Laid on the place it was dropped on, standing on its bottom edge and a little above it so
  // both are seen, or in the middle of a zone of the scenery.
  const ui::Rect& s = board_.places[hit].place;
  const int h = pieces[p]->rect.height;
  const int top = *board_.places[hit].picture ? s.top + std::max(kLift, s.height - h - kLift) : s.top + (s.height - h) / 2;
  pieces[p]->Move(s.left + (s.width - pieces[p]->rect.width) / 2, top);
  if (hit != piece.target) {
    wrongPiece_ = static_cast<int>(p);
    return round_.Answer(false);
  }
  placed_[p] = 1;
  for (ui::Control* o : overlay) o->BringToFront();
  if (AllPlaced()) return round_.Answer(true);
  f_.NoteAnswer();
}

// Every piece that belongs somewhere lies on its place.
bool Drag::AllPlaced() const {
  for (size_t p = 0; p < board_.pieces.size(); ++p)
    if (board_.pieces[p].target >= 0 && !placed_[p]) return false;
  return true;
}

void Drag::DoneClick() {
  if (!f_.TakesInput() || dragged_ >= 0) return;
  int count = 0;
  bool onlyWanted = true;
  for (size_t p = 0; p < board_.pieces.size(); ++p)
    if (placed_[p]) {
      ++count;
      onlyWanted &= board_.pieces[p].kind == board_.wantKind;
    }
  round_.Answer(onlyWanted && count == board_.wantCount);
}

void Drag::StartGlide(size_t p) {
  EndGlide();
  gliding_ = static_cast<int>(p);
  glideStep_ = 0;
  glideFromX_ = pieces[p]->rect.left;
  glideFromY_ = pieces[p]->rect.top;
  glide_->SetEnabled(true);
}

void Drag::GlideTick() {
  if (gliding_ < 0 || ++glideStep_ >= kGlideSteps) return EndGlide();
  const ui::Rect& home = board_.pieces[gliding_].home;
  pieces[gliding_]->Move(glideFromX_ + (home.left - glideFromX_) * glideStep_ / kGlideSteps,
                         glideFromY_ + (home.top - glideFromY_) * glideStep_ / kGlideSteps);
}

void Drag::EndGlide() {
  glide_->SetEnabled(false);
  if (gliding_ >= 0 && gliding_ < static_cast<int>(board_.pieces.size()))
    pieces[gliding_]->Move(board_.pieces[gliding_].home.left, board_.pieces[gliding_].home.top);
  gliding_ = -1;
}

void Drag::WrongPauseBegins() {
  blinks_ = 0;
  blink_->SetEnabled(true);
}

void Drag::WrongPauseEnds() {
  blink_->SetEnabled(false);
  for (ui::Control* c : places) c->visible = true;
  for (size_t i = board_.places.size(); i < places.size(); ++i) places[i]->visible = false;
  for (ui::Control* r : rings) r->visible = false;
  if (wrongPiece_ >= 0) StartGlide(wrongPiece_);
  wrongPiece_ = -1;
}

bool Drag::Answer(bool right, Hand& hand) {
  if (!f_.TakesInput() || dragged_ >= 0 || glide_->enabled()) return false;
  int ox, oy;
  f_.playArea().WindowOrigin(ox, oy);
  auto dragTo = [&](size_t p, int place) {
    int fx, fy;
    Hand::Middle(*pieces[p], fx, fy);
    const ui::Rect& s = board_.places[place].place;
    hand.Drag(fx, fy, (ox + s.left + s.width / 2) / ui::kTwipsPerPixel, (oy + s.top + s.height / 2) / ui::kTwipsPerPixel);
    hand.Wait(100);
  };
  if (!Judged()) {
    // The wanted pieces into the first place, one more for a wrong answer, then done.
    int want = board_.wantCount + (right ? 0 : 1);
    // What should not be in it is taken out again.
    for (size_t p = 0; p < board_.pieces.size(); ++p) {
      if (!placed_[p]) continue;
      if (board_.pieces[p].kind == board_.wantKind && want > 0) {
        --want;
        continue;
      }
      int fx, fy;
      Hand::Middle(*pieces[p], fx, fy);
      const ui::Rect& h = board_.pieces[p].home;
      hand.Drag(fx, fy, (ox + h.left + h.width / 2) / ui::kTwipsPerPixel, (oy + h.top + h.height / 2) / ui::kTwipsPerPixel);
      hand.Wait(300);
    }
    for (size_t p = 0; p < board_.pieces.size() && want > 0; ++p)
      if (!placed_[p] && board_.pieces[p].kind == board_.wantKind) {
        dragTo(p, 0);
        --want;
      }
    // Not enough of the wanted kind left for a wrong one: one of another kind.
    for (size_t p = 0; p < board_.pieces.size() && want > 0; ++p)
      if (!placed_[p] && board_.pieces[p].kind != board_.wantKind) {
        dragTo(p, 0);
        --want;
      }
    hand.ClickOn(*done);
    hand.Wait(f_.round()->rules().wrongPauseMs + 100);
    return true;
  }
  for (size_t p = 0; p < board_.pieces.size(); ++p) {
    if (placed_[p] || board_.pieces[p].target < 0) continue;
    int place = board_.pieces[p].target;
    if (!right) {
      if (board_.places.size() < 2) return false;
      place = (place + 1) % static_cast<int>(board_.places.size());
    }
    dragTo(p, place);
    if (!right) break;
  }
  hand.Wait(f_.round()->rules().wrongPauseMs + 100);
  return true;
}

}  // namespace games::kinds
