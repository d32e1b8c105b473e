#include "games/kinds/drag.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "games/chosen.h"
#include "shell/log.h"

namespace games::kinds {

namespace {
using namespace ui::colors;
constexpr int kSnap = 20 * kPx;  // a drop this near a place still reaches it
constexpr int kGlideMs = 15, kGlideSteps = 12;
constexpr int kPulseMs = 200;
constexpr int kPulse = 6 * kPx;  // how far the mark of the right place swells
constexpr int kRing = 8 * kPx;   // the mark's margin around its place
constexpr int kLift = 300;  // twips a piece laid on its place stands below its top
constexpr int kStill = 6 * kPx;  // a piece moved no further counts as clicked
// Things put into a place of a game with a done button stand side by side, so many to a row,
// each row on top of the one before, so every one of them can be seen and counted.
constexpr int kPerRow = 4;
constexpr int kRaise = 45 * kPx;  // how far a thing too many lifts out of its place

// How far a point lies outside a span (0 inside it).
int Outside(int v, int from, int length) { return v < from ? from - v : v >= from + length ? v - (from + length) + 1 : 0; }

ui::Rect Grown(const ui::Rect& r, int by) { return {r.left - by, r.top - by, r.width + 2 * by, r.height + 2 * by}; }
constexpr int kShownMs = 1800;
// After a wrong paint the place asked shows its paint, a short paler beat in each pulse so the
// eye finds it; a wrong paint on the place asked is seen landing first.
constexpr int kPaintStepMs = 100, kPaintPulseMs = 600, kPaleMs = 100, kWrongPaintSeenMs = 300;
constexpr int kPaintShownMs = 1700;

// The pause after a wrong answer is long enough to see the piece glide to where it belongs, or
// the place asked take its paint, and to take that place in.
RoundRules LongEnoughToSee(RoundRules rules, bool recolour) {
  rules.wrongPauseMs = std::max(rules.wrongPauseMs, recolour ? kWrongPaintSeenMs + kPaintShownMs : kShownMs);
  return rules;
}

// Halfway to white: the paint of the place asked, in the pale beat of its pulse.
ui::Color Pale(ui::Color c) {
  ui::Color out = 0;
  for (int shift : {0, 8, 16}) out |= ((((c >> shift) & 0xFF) + 0xFF) / 2) << shift;
  return out;
}
}  // namespace

Drag::Drag(GameScreen& screen, Spec spec)
    : f_(screen), spec_(std::move(spec)), round_(screen.PlayRound(LongEnoughToSee(spec_.rules, spec_.recolour))) {
  glide_ = &f_.AddGameTimer("glide", kGlideMs);
  glide_->onTick = [this] { GlideTick(); };
  // The mark of the place a wrongly dropped piece belongs on swells and shrinks through the
  // pause, never gone, so the eye is drawn to it and it is seen all the while.
  pulse_ = &f_.AddGameTimer("pulse", kPulseMs);
  pulse_->onTick = [this] {
    ++pulses_;
    for (size_t i = 0; i < board_.places.size(); ++i)
      if (Owner(static_cast<int>(i)) == shown_) rings[i]->rect = Grown(board_.places[i].place, kRing + pulses_ % 2 * kPulse);
  };
  if (spec_.recolour) {
    show_ = &f_.AddGameTimer("showPaint", kPaintStepMs);
    show_->onTick = [this] {
      shownMs_ += kPaintStepMs;
      ShowPaint();
    };
  }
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
  ui::Control& paint = f_.playArea().Add(ui::Kind::Image, "paint", {}, static_cast<int>(p));
  paint.stretch = true;
  ui::Control& grip = f_.playArea().Add(ui::Kind::Label, "grip", {}, static_cast<int>(p));
  grip.transparent = true;
  for (ui::Control* t : {&c, &paint, &grip}) {
    t->onPress = [this, p](int x, int y) { Press(p, x, y); };
    t->onDrag = [this, p](int x, int y) { Move(p, x, y); };
    t->onRelease = [this, p](int x, int y) { Drop(p, x, y); };
  }
  pieces.push_back(&c);
  paints.push_back(&paint);
  grips.push_back(&grip);
  return c;
}

// A piece and its grip: the grip at least kGrip each way, around the piece's middle.
void Drag::Put(size_t p, const ui::Rect& r) {
  pieces[p]->rect = paints[p]->rect = r;
  const int w = std::max(r.width, kGrip), h = std::max(r.height, kGrip);
  grips[p]->rect = {r.left - (w - r.width) / 2, r.top - (h - r.height) / 2, w, h};
}

void Drag::ShowTask(int n) {
  EndGlide();
  dragged_ = -1;
  board_ = spec_.board(n, *f_.module().services().random);
  placed_.assign(board_.pieces.size(), 0);
  order_.assign(board_.pieces.size(), 0);
  wrongPiece_ = shown_ = asked_ = -1;
  for (const Piece& piece : board_.pieces)
    if (asked_ < 0 && piece.target >= 0) {
      asked_ = piece.target;
      askedColour_ = piece.colour;
    }
  Lay();
}

void Drag::Lay() {
  ui::Control& area = f_.playArea();
  while (sheets.size() < board_.scenery.size()) {
    sheets.push_back(&area.Add(ui::Kind::Label, "sheet", {}, static_cast<int>(sheets.size())));
    sheets.back()->enabled = false;
  }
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
  for (size_t i = 0; i < sheets.size(); ++i) {
    sheets[i]->visible = i < board_.scenery.size() && board_.scenery[i].ground;
    if (!sheets[i]->visible) continue;
    sheets[i]->rect = board_.scenery[i].place;
    sheets[i]->backColor = board_.scenery[i].ground;
  }
  show(scenery, board_.scenery);
  show(places, board_.places);
  colours_.resize(places.size(), kWhite);
  for (size_t i = 0; i < places.size(); ++i) places[i]->tint = colours_[i];
  for (size_t i = 0; i < rings.size(); ++i) {
    rings[i]->visible = false;
    if (i < board_.places.size()) rings[i]->rect = Grown(board_.places[i].place, kRing);
  }
  for (ui::Control* g : gaps) g->visible = false;
  // The pieces in the log, each from its middle to where a child aims at its place, and every
  // place, so that a run can be followed and replayed from it.
  std::string spots = "places";
  for (size_t i = 0; i < board_.places.size(); ++i) {
    int x, y;
    Aim(static_cast<int>(i), x, y);
    spots += " " + std::to_string(x) + "," + std::to_string(y);
  }
  shell::Log::Event(spots);
  std::string line = "pieces";
  for (size_t p = 0; p < pieces.size(); ++p) {
    pieces[p]->visible = grips[p]->visible = p < board_.pieces.size();
    paints[p]->visible = false;
    if (p >= board_.pieces.size()) continue;
    paints[p]->visible = board_.pieces[p].paint != nullptr;
    pieces[p]->picture = board_.pieces[p].picture;
    if (board_.pieces[p].paint) paints[p]->picture = board_.pieces[p].paint;
    paints[p]->tint = board_.pieces[p].colour;
    const int target = board_.pieces[p].target;
    const bool laid = board_.pieces[p].laid && target >= 0;
    placed_[p] = laid ? static_cast<char>(target + 1) : 0;
    Put(p, laid ? On(p, target) : board_.pieces[p].home);
    Lift(p);
    int ox, oy;
    area.WindowOrigin(ox, oy);
    const ui::Rect& h = board_.pieces[p].home;
    const int hx = (ox + h.left + h.width / 2) / kPx, hy = (oy + h.top + h.height / 2) / kPx;
    int tx = hx, ty = hy;
    if (target >= 0) Aim(target, tx, ty);
    line += " " + std::to_string(hx) + "," + std::to_string(hy) + ">" + std::to_string(tx) + "," + std::to_string(ty);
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
  Lift(p);
}

// Pieces are carried above every place, each with its paint, under its grip.
void Drag::Lift(size_t p) {
  pieces[p]->BringToFront();
  paints[p]->BringToFront();
  grips[p]->BringToFront();
}

void Drag::Move(size_t p, int x, int y) {
  if (dragged_ != static_cast<int>(p)) return;
  moved_ |= std::abs(x - pressX_) > kStill || std::abs(y - pressY_) > kStill;
  const ui::Rect& area = f_.playArea().rect;
  ui::Control& c = *pieces[p];
  int ox, oy;
  f_.playArea().WindowOrigin(ox, oy);
  // The piece follows the pointer, its middle held inside the play area.
  Put(p, {std::clamp(x - ox - grabX_, -c.rect.width / 2, area.width - c.rect.width / 2),
          std::clamp(y - oy - grabY_, -c.rect.height / 2, area.height - c.rect.height / 2), c.rect.width, c.rect.height});
}

// The area under a point of the play area, or the nearest within kSnap of it; -1 for none.
int Drag::PlaceAt(int x, int y) const {
  int best = -1;
  double bestOff = kSnap;
  for (size_t i = 0; i < board_.places.size(); ++i) {
    const Picture& pl = board_.places[i];
    const ui::Rect& s = pl.place;
    const double off = pl.outside ? pl.outside(x, y) : std::max(Outside(x, s.left, s.width), Outside(y, s.top, s.height));
    if (off <= kSnap && (best < 0 || off < bestOff)) {
      best = static_cast<int>(i);
      bestOff = off;
    }
  }
  return best;
}

// Where a child aims at a place, as a pixel of the window.
void Drag::Aim(int place, int& x, int& y) const {
  const Picture& s = board_.places[place];
  int ox, oy;
  f_.playArea().WindowOrigin(ox, oy);
  x = (ox + (s.aimX >= 0 ? s.aimX : s.place.left + s.place.width / 2)) / kPx;
  y = (oy + (s.aimY >= 0 ? s.aimY : s.place.top + s.place.height / 2)) / kPx;
}

int Drag::Owner(int place) const {
  if (place < 0 || place >= static_cast<int>(board_.places.size())) return -1;
  const int same = board_.places[place].same;
  return same >= 0 ? same : place;
}

// Piece p laid on an area: standing on the area's picture, its bottom edge a little above the
// picture's so both are seen, or in the middle of a zone of the scenery.
ui::Rect Drag::On(size_t p, int place) const {
  const ui::Rect& s = board_.places[place].place;
  const ui::Rect& h = board_.pieces[p].home;
  const int top = *board_.places[place].picture ? s.top + std::max(kLift, s.height - h.height - kLift)
                                                 : s.top + (s.height - h.height) / 2;
  return {s.left + (s.width - h.width) / 2, top, h.width, h.height};
}

// The i-th spot of a place of a game with a done button: side by side, the first row standing
// in the place with its tops above the place's front, later rows on top of it.
ui::Rect Drag::InPlace(int place, int i) const {
  const ui::Rect& s = board_.places[place].place;
  const int cell = s.width / kPerRow;
  const ui::Rect& h = board_.pieces.empty() ? s : board_.pieces.front().home;
  const int w = std::min(h.width, cell), ht = h.height * w / std::max(1, h.width);
  const int row = i / kPerRow, column = i % kPerRow;
  return {s.left + column * cell + (cell - w) / 2, s.top + kLift + cell - ht - row * cell, w, ht};
}

// Whatever lies in a place of a game with a done button, in the order it was put there.
void Drag::LineUp() {
  std::vector<size_t> in;
  for (size_t p = 0; p < board_.pieces.size(); ++p)
    if (placed_[p] && static_cast<int>(p) != dragged_) in.push_back(p);
  std::stable_sort(in.begin(), in.end(), [this](size_t a, size_t b) { return order_[a] < order_[b]; });
  std::vector<int> count(board_.places.size(), 0);
  for (size_t p : in) {
    const int place = Owner(placed_[p] - 1);
    Put(p, InPlace(place, count[place]++));
  }
  for (ui::Control* o : overlay) o->BringToFront();
  if (done) done->BringToFront();
}

// After a wrong count: the things asked for stay, each thing too many lifts out of its spot,
// and the spot of each thing missing stands empty and marked, so the count asked is seen
// against the count given.
void Drag::ShowCount() {
  std::vector<size_t> in;
  for (size_t p = 0; p < board_.pieces.size(); ++p)
    if (placed_[p]) in.push_back(p);
  std::stable_sort(in.begin(), in.end(), [this](size_t a, size_t b) {
    const bool wa = board_.pieces[a].kind == board_.wantKind, wb = board_.pieces[b].kind == board_.wantKind;
    return wa != wb ? wa : order_[a] < order_[b];
  });
  // The ones asked for first, then the empty spots of those missing, then the ones too many.
  int kept = 0, spot = 0;
  for (size_t p : in) {
    const bool wanted = board_.pieces[p].kind == board_.wantKind && kept < board_.wantCount;
    if (wanted) ++kept;
    ui::Rect r = InPlace(0, wanted ? kept - 1 : std::max(board_.wantCount, kept) + spot++);
    if (!wanted) r.top -= kRaise;
    Put(p, r);
    Lift(p);
  }
  for (ui::Control* o : overlay) o->BringToFront();
  for (int k = kept; k < board_.wantCount; ++k) {
    if (gaps.size() <= static_cast<size_t>(k - kept)) {
      ui::Control& g = f_.playArea().Add(ui::Kind::Image, "gap", {}, static_cast<int>(gaps.size()));
      g.picture = "pics/t6/ring.png";
      g.stretch = true;
      g.enabled = false;
      gaps.push_back(&g);
    }
    ui::Control& g = *gaps[k - kept];
    g.rect = InPlace(0, k);
    g.visible = true;
    g.BringToFront();
  }
  if (done) done->BringToFront();
}

void Drag::Drop(size_t p, int x, int y) {
  if (dragged_ != static_cast<int>(p)) return;
  dragged_ = -1;
  const Piece& piece = board_.pieces[p];
  if (!moved_ && piece.clip && !placed_[p]) {
    // A click on a card that says itself: it is heard, and stays where it was.
    Put(p, piece.home);
    f_.module().PlayClip(piece.clip);
    return;
  }
  int ox, oy;
  f_.playArea().WindowOrigin(ox, oy);
  const int hit = PlaceAt(x - ox, y - oy);
  if (spec_.recolour) return Paint(p, hit);
  if (!Judged()) {
    // Put in, or taken out again: home.
    const bool in = hit >= 0 && f_.TakesInput();
    if (in && !placed_[p]) order_[p] = ++puts_;
    placed_[p] = in ? static_cast<char>(hit + 1) : 0;
    LineUp();
    if (!in) StartGlide(p);
    return;
  }
  if (hit < 0 || !f_.TakesInput()) {
    // Let go over no place: not an answer, but not silence either.
    if (hit < 0 && moved_ && f_.TakesInput()) f_.module().PlayClip(kRefused);
    return StartGlide(p);
  }
  Put(p, On(p, hit));
  if (Owner(hit) != piece.target) {
    wrongPiece_ = static_cast<int>(p);
    std::vector<std::string> names;
    for (const Picture& place : board_.places) names.push_back(NameOfPicture(place.picture ? place.picture : ""));
    TellApart(names);
    f_.Chose(names[Owner(hit)], piece.target >= 0 ? names[piece.target] : std::string());
    return round_.Answer(false);
  }
  placed_[p] = static_cast<char>(hit + 1);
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

// The paint goes where the hand is let go, wherever on the pot it was held; the pot glides home.
// A drop on no place is a slip of the hand, not an answer.
void Drag::Paint(size_t p, int place) {
  StartGlide(p);
  if (place < 0 || !f_.TakesInput()) return;
  const Piece& piece = board_.pieces[p];
  places[place]->tint = piece.colour;
  const bool right = Owner(place) == piece.target;
  if (right) colours_[place] = piece.colour;
  wrongOnAsked_ = Owner(place) == asked_;
  if (!right) {
    // The colour and the part, as the teacher reads them: "žlutá: slunce" for "modrá: nebe".
    std::vector<std::string> names;
    for (const Picture& part : board_.places) names.push_back(NameOfPicture(part.picture ? part.picture : ""));
    TellApart(names);
    const std::string expected = asked_ >= 0 ? NameOfColour(askedColour_) + ": " + names[asked_] : std::string();
    f_.Chose(NameOfColour(piece.colour) + ": " + names[Owner(place)], expected);
  }
  round_.Answer(right);
}

// The place asked in its paint through the pause after a miss, pulsing, and no other.
void Drag::ShowPaint() {
  if (asked_ < 0) return;
  const int from = wrongOnAsked_ ? kWrongPaintSeenMs : 0;
  if (shownMs_ < from) return;
  const bool pale = (shownMs_ - from) % kPaintPulseMs >= kPaintPulseMs - kPaleMs;
  places[asked_]->tint = pale ? Pale(askedColour_) : askedColour_;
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
  // Pieces of another kind among those counted make a wrong answer of the right count.
  f_.Chose(NameOfCount(count) + (onlyWanted ? "" : " a jiné"), NameOfCount(board_.wantCount));
  round_.Answer(onlyWanted && count == board_.wantCount);
}

void Drag::StartGlide(size_t p) { StartGlide(p, board_.pieces[p].home); }

void Drag::StartGlide(size_t p, const ui::Rect& to) {
  EndGlide();
  gliding_ = static_cast<int>(p);
  glideStep_ = 0;
  glideFrom_ = pieces[p]->rect;
  glideTo_ = to;
  glide_->SetEnabled(true);
}

void Drag::GlideTick() {
  if (gliding_ < 0 || ++glideStep_ >= kGlideSteps) return EndGlide();
  auto at = [this](int from, int to) { return from + (to - from) * glideStep_ / kGlideSteps; };
  Put(gliding_, {at(glideFrom_.left, glideTo_.left), at(glideFrom_.top, glideTo_.top),
                 at(glideFrom_.width, glideTo_.width), at(glideFrom_.height, glideTo_.height)});
}

void Drag::EndGlide() {
  glide_->SetEnabled(false);
  if (gliding_ >= 0 && gliding_ < static_cast<int>(board_.pieces.size())) Put(gliding_, glideTo_);
  gliding_ = -1;
}

void Drag::WrongPauseBegins() {
  if (spec_.recolour) {
    shownMs_ = 0;
    ShowPaint();
    return show_->SetEnabled(true);
  }
  pulses_ = 0;
  shown_ = wrongPiece_ >= 0 ? board_.pieces[wrongPiece_].target : -1;
  if (!Judged()) return ShowCount();
  if (shown_ < 0) return;
  // Only the place the dropped piece belongs on is marked, and the piece glides onto it.
  for (size_t i = 0; i < board_.places.size(); ++i) {
    rings[i]->visible = Owner(static_cast<int>(i)) == shown_;
    rings[i]->rect = Grown(board_.places[i].place, kRing);
    rings[i]->BringToFront();
  }
  pulse_->SetEnabled(true);
  StartGlide(wrongPiece_, On(wrongPiece_, shown_));
  Lift(wrongPiece_);
}

void Drag::WrongPauseEnds() {
  if (spec_.recolour) {
    // A wrong paint is washed off: every place shows again the paint it had before.
    show_->SetEnabled(false);
    for (size_t i = 0; i < board_.places.size(); ++i) places[i]->tint = colours_[i];
    return;
  }
  pulse_->SetEnabled(false);
  shown_ = -1;
  for (ui::Control* r : rings) r->visible = false;
  for (ui::Control* g : gaps) g->visible = false;
  if (wrongPiece_ >= 0) StartGlide(wrongPiece_);
  wrongPiece_ = -1;
  if (!Judged()) LineUp();
}

bool Drag::Answer(bool right, Hand& hand) {
  if (!f_.TakesInput() || dragged_ >= 0 || glide_->enabled()) return false;
  int ox, oy;
  f_.playArea().WindowOrigin(ox, oy);
  auto dragTo = [&](size_t p, int place) {
    int fx, fy, tx, ty;
    Hand::Middle(*pieces[p], fx, fy);
    Aim(place, tx, ty);
    hand.Drag(fx, fy, tx, ty);
    hand.Wait(100);
  };
  if (spec_.recolour) {
    for (size_t p = 0; p < board_.pieces.size(); ++p) {
      if (board_.pieces[p].target < 0) continue;
      // Wrong: the right paint on another place not yet painted.
      int place = board_.pieces[p].target;
      if (!right)
        for (int r = 0; r < static_cast<int>(board_.places.size()); ++r)
          if (Owner(r) != board_.pieces[p].target && Unpainted(r)) place = r;
      // A child holds a pot by its paint, on the pot's top.
      int fx, fy;
      Hand::Middle(*pieces[p], fx, fy);
      fy -= pieces[p]->rect.height * 3 / 10 / kPx;
      int tx, ty;
      Aim(place, tx, ty);
      hand.Drag(fx, fy, tx, ty);
      break;
    }
    hand.Wait(f_.round()->rules().wrongPauseMs + 100);
    return true;
  }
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
      hand.Drag(fx, fy, (ox + h.left + h.width / 2) / kPx, (oy + h.top + h.height / 2) / kPx);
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
      // The next place along that is not the right one.
      const int n = static_cast<int>(board_.places.size());
      int k = 1;
      while (k < n && Owner((place + k) % n) == board_.pieces[p].target) ++k;
      if (k >= n) return false;
      place = (place + k) % n;
    }
    dragTo(p, place);
    if (!right) break;
  }
  hand.Wait(f_.round()->rules().wrongPauseMs + 100);
  return true;
}

}  // namespace games::kinds
