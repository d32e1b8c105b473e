// 2.4 Malíř: a drawing of a little house in a meadow and eight paint pots below it; the child
// drags the named paint onto the named part, which takes the colour.
#include <algorithm>
#include <array>

#include "games/play_area.h"
#include "theme2/colours.h"
#include "theme2/games.h"
#include "theme2/malir_scene.h"

namespace theme2 {

namespace {

using namespace ui::colors;

enum Region { kStrecha, kDvere, kOkno, kKomin, kPlot, kSlunce, kTrava, kKvetina, kRegions };
// The pots along the bottom, left to right.
constexpr Colour kPots[8] = {kZluty, kZeleny, kCerveny, kModry, kHnedy, kCerny, kOranzovy, kFialovy};

struct Row {
  games::Task task;
  Region region;
  Colour colour;
};
const Row kRows[8] = {
    {{"Namaluj slunce žlutě.", "\\sound\\s2\\g4_01.mp3"}, kSlunce, kZluty},
    {{"Namaluj trávu zeleně.", "\\sound\\s2\\g4_02.mp3"}, kTrava, kZeleny},
    {{"Namaluj střechu červeně.", "\\sound\\s2\\g4_03.mp3"}, kStrecha, kCerveny},
    {{"Namaluj okno modře.", "\\sound\\s2\\g4_04.mp3"}, kOkno, kModry},
    {{"Namaluj dveře hnědě.", "\\sound\\s2\\g4_05.mp3"}, kDvere, kHnedy},
    {{"Namaluj komín černě.", "\\sound\\s2\\g4_06.mp3"}, kKomin, kCerny},
    {{"Namaluj plot oranžově.", "\\sound\\s2\\g4_07.mp3"}, kPlot, kOranzovy},
    {{"Namaluj květinu fialově.", "\\sound\\s2\\g4_08.mp3"}, kKvetina, kFialovy},
};

using games::kPx;
// The drawing at the top of the play area, the pots in a row beneath it (twips).
constexpr ui::Rect kScene{(games::kAreaWidth - kSceneWidthPx * kPx) / 2, 150, kSceneWidthPx * kPx, kSceneHeightPx * kPx};
constexpr int kPotWidth = 1500, kPotHeight = 1830, kPotTop = games::kAreaHeight - kPotHeight - 150;
constexpr int kPotGap = (games::kAreaWidth - 8 * kPotWidth) / 9;
constexpr double kReachPx = 20;  // a release with the pointer this near a part still reaches it
constexpr int kGlideMs = 15, kGlideSteps = 12;
// After a miss the part asked shows its paint, a short paler beat in each pulse so the eye finds
// it; a wrong paint on the part asked is seen landing first.
constexpr int kShowStepMs = 100, kPulseMs = 600, kPaleMs = 100, kWrongPaintSeenMs = 300;
constexpr int kShowAnswerMs = 1700;

// The pause after a miss is long enough to take in the answer shown in it.
games::RoundRules PainterRules() {
  games::RoundRules r = kRules;
  r.wrongPauseMs = std::max(r.wrongPauseMs, kWrongPaintSeenMs + kShowAnswerMs);
  return r;
}

ui::Rect Home(int pot) { return {kPotGap + pot * (kPotWidth + kPotGap), kPotTop, kPotWidth, kPotHeight}; }

// Where a part of the scene lies in the play area (twips).
ui::Rect OnScene(const ui::Rect& at) {
  return {kScene.left + at.left * kPx, kScene.top + at.top * kPx, at.width * kPx, at.height * kPx};
}

// Halfway to white: the paint of a part asked, in the pale beat of its pulse.
ui::Color Pale(ui::Color c) {
  ui::Color out = 0;
  for (int shift : {0, 8, 16}) out |= ((((c >> shift) & 0xFF) + 0xFF) / 2) << shift;
  return out;
}

class Painter : public games::Game {
 public:
  explicit Painter(games::GameScreen& screen) : f_(screen), round_(screen.PlayRound(PainterRules())) {
    ui::Control& area = f_.playArea();
    ui::Control& paper = area.Add(ui::Kind::Shape, "malirPozadi", kScene);
    paper.fillColor = kWhite;
    for (int r = 0; r < kRegions; ++r) {
      parts_[r] = &area.Add(ui::Kind::Image, "malirCast", OnScene(kMalirRegions[r].at), r);
      parts_[r]->picture = kMalirRegions[r].layer;
    }
    ui::Control& outline = area.Add(ui::Kind::Image, "malirObrys", OnScene(kMalirOutlines.at));
    outline.picture = kMalirOutlines.layer;
    for (int p = 0; p < 8; ++p) {
      pots_[p] = &area.Add(ui::Kind::Image, "hrnec", Home(p), p);
      pots_[p]->picture = "pics/t2/hrnec.png";
      pots_[p]->stretch = true;
      paints_[p] = &area.Add(ui::Kind::Image, "barva", Home(p), p);
      paints_[p]->picture = "pics/t2/hrnec_barva.png";
      paints_[p]->stretch = true;
      paints_[p]->tint = kTint[kPots[p]];
      for (ui::Control* c : {pots_[p], paints_[p]}) {
        c->onPress = [this, p](int x, int y) { Press(p, x, y); };
        c->onDrag = [this, p](int x, int y) { Drag(p, x, y); };
        c->onRelease = [this, p](int x, int y) { Drop(p, x, y); };
      }
    }
    colours_.fill(kWhite);
    glide_ = &f_.AddGameTimer("glide", kGlideMs);
    glide_->onTick = [this] { GlideTick(); };
    show_ = &f_.AddGameTimer("showAnswer", kShowStepMs);
    show_->onTick = [this] {
      shownMs_ += kShowStepMs;
      ShowAnswer();
    };
  }

  const games::Task* TaskOf(int n) const override { return n >= 0 && n < 8 ? &kRows[n].task : nullptr; }

  void WrongPauseBegins() override {
    shownMs_ = 0;
    ShowAnswer();
    show_->SetEnabled(true);
  }
  // A wrong paint is washed off: every part shows again the paint it had before.
  void WrongPauseEnds() override {
    show_->SetEnabled(false);
    for (int r = 0; r < kRegions; ++r) parts_[r]->tint = colours_[r];
  }

  bool Answer(bool right, games::Hand& hand) override {
    if (!f_.TakesInput() || dragged_ >= 0 || glide_->enabled()) return false;
    const Row& row = kRows[round_.current()];
    const int pot = static_cast<int>(std::find(kPots, kPots + 8, row.colour) - kPots);
    // Wrong: the right paint on another part not yet painted.
    int region = row.region;
    if (!right)
      for (int r = 0; r < kRegions; ++r)
        if (r != row.region && colours_[r] == kWhite) region = r;
    // A child holds the pot by its paint, on the pot's top.
    int fx, fy;
    games::Hand::Middle(*pots_[pot], fx, fy);
    fy -= pots_[pot]->rect.height * 3 / 10 / kPx;
    int tx, ty;
    ScenePointOnCanvas(kMalirRegions[region].aim, tx, ty);
    hand.Drag(fx, fy, tx, ty);
    hand.Wait(round_.rules().wrongPauseMs + 100);
    return true;
  }

 private:
  void ScenePointOnCanvas(ScenePoint p, int& x, int& y) const {
    int ox, oy;
    f_.playArea().WindowOrigin(ox, oy);
    x = (ox + kScene.left) / kPx + static_cast<int>(p.x);
    y = (oy + kScene.top) / kPx + static_cast<int>(p.y);
  }
  // The part under a point of the window (twips), or the nearest within reach; -1 for none.
  int PartAt(int x, int y) const {
    int ox, oy;
    f_.playArea().WindowOrigin(ox, oy);
    const ScenePoint p{double(x - ox - kScene.left) / kPx, double(y - oy - kScene.top) / kPx};
    int hit = -1;
    double nearest = kReachPx;
    for (int r = 0; r < kRegions; ++r)
      if (const double d = Distance(kMalirRegions[r], p); d <= nearest && (hit < 0 || d < nearest)) {
        hit = r;
        nearest = d;
      }
    return hit;
  }
  // The part asked in its paint through the pause after a miss, pulsing, and no other.
  void ShowAnswer() {
    const Row& row = kRows[round_.current()];
    const int from = wrongOnAsked_ ? kWrongPaintSeenMs : 0;
    if (shownMs_ < from) return;
    const bool pale = (shownMs_ - from) % kPulseMs >= kPulseMs - kPaleMs;
    parts_[row.region]->tint = pale ? Pale(kTint[row.colour]) : kTint[row.colour];
  }
  void Press(int p, int x, int y) {
    if (!f_.TakesInput() || dragged_ >= 0) return;
    if (glide_->enabled()) EndGlide();
    dragged_ = p;
    int ox, oy;
    f_.playArea().WindowOrigin(ox, oy);
    grabX_ = x - ox - pots_[p]->rect.left;
    grabY_ = y - oy - pots_[p]->rect.top;
    // Carried above the other pots.
    pots_[p]->BringToFront();
    paints_[p]->BringToFront();
  }
  void Drag(int p, int x, int y) {
    if (dragged_ != p) return;
    const ui::Rect& area = f_.playArea().rect;
    int ox, oy;
    f_.playArea().WindowOrigin(ox, oy);
    // The pot follows the pointer, its middle held inside the play area.
    const int left = std::clamp(x - ox - grabX_, -kPotWidth / 2, area.width - kPotWidth / 2);
    const int top = std::clamp(y - oy - grabY_, -kPotHeight / 2, area.height - kPotHeight / 2);
    PlacePot(p, left, top);
  }
  // The paint goes where the hand is, wherever on the pot it holds it.
  void Drop(int p, int x, int y) {
    if (dragged_ != p) return;
    dragged_ = -1;
    const int hit = PartAt(x, y);
    StartGlide(p);
    // A drop on no part is a slip of the hand, not an answer: the pot glides home.
    if (hit < 0 || !f_.TakesInput()) return;
    const Row& row = kRows[round_.current()];
    parts_[hit]->tint = kTint[kPots[p]];
    const bool right = hit == row.region && kPots[p] == row.colour;
    if (right) colours_[hit] = kTint[kPots[p]];
    wrongOnAsked_ = hit == row.region;
    round_.Answer(right);
  }
  void PlacePot(int p, int left, int top) {
    pots_[p]->Move(left, top);
    paints_[p]->Move(left, top);
  }
  void StartGlide(int p) {
    gliding_ = p;
    glideStep_ = 0;
    glideFromX_ = pots_[p]->rect.left;
    glideFromY_ = pots_[p]->rect.top;
    glide_->SetEnabled(true);
  }
  void GlideTick() {
    if (gliding_ < 0) return EndGlide();
    const ui::Rect home = Home(gliding_);
    if (++glideStep_ >= kGlideSteps) return EndGlide();
    PlacePot(gliding_, glideFromX_ + (home.left - glideFromX_) * glideStep_ / kGlideSteps,
             glideFromY_ + (home.top - glideFromY_) * glideStep_ / kGlideSteps);
  }
  void EndGlide() {
    glide_->SetEnabled(false);
    if (gliding_ >= 0) {
      const ui::Rect home = Home(gliding_);
      PlacePot(gliding_, home.left, home.top);
    }
    gliding_ = -1;
  }

  games::GameScreen& f_;
  games::Round& round_;
  std::array<ui::Control*, kRegions> parts_{};
  std::array<ui::Color, kRegions> colours_{};  // each part's paint, white until painted right
  std::array<ui::Control*, 8> pots_{}, paints_{};
  ui::Timer* glide_ = nullptr;
  ui::Timer* show_ = nullptr;
  int shownMs_ = 0;
  bool wrongOnAsked_ = false;
  int dragged_ = -1, grabX_ = 0, grabY_ = 0;
  int gliding_ = -1, glideStep_ = 0, glideFromX_ = 0, glideFromY_ = 0;
};

}  // namespace

std::unique_ptr<games::Game> MakePainter(games::GameScreen& screen) { return std::make_unique<Painter>(screen); }

}  // namespace theme2
