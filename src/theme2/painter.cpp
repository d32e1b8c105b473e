// 2.4 Malíř: a drawing of a little house in a meadow and eight paint pots below it; the child
// drags the named paint onto the named part, which takes the colour.
#include <algorithm>
#include <array>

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

constexpr int kPx = ui::kTwipsPerPixel;
// The drawing at the top of the play area, the pots in a row beneath it (twips).
constexpr ui::Rect kScene{(14055 - kSceneWidthPx * kPx) / 2, 150, kSceneWidthPx * kPx, kSceneHeightPx * kPx};
constexpr int kPotWidth = 1500, kPotHeight = 1830, kPotTop = 9255 - kPotHeight - 150;
constexpr int kPotGap = (14055 - 8 * kPotWidth) / 9;
constexpr int kSnap = 20 * kPx;  // a drop this near a part still reaches it
constexpr int kGlideMs = 15, kGlideSteps = 12;

ui::Rect Home(int pot) { return {kPotGap + pot * (kPotWidth + kPotGap), kPotTop, kPotWidth, kPotHeight}; }

// A part's hot spot in the play area's twips.
ui::Rect Spot(int region) {
  const ui::Rect& s = kMalirRegions[region].spot;
  return {kScene.left + s.left * kPx, kScene.top + s.top * kPx, s.width * kPx, s.height * kPx};
}

class Painter : public games::Game {
 public:
  explicit Painter(games::GameScreen& screen) : f_(screen), round_(screen.PlayRound(kRules)) {
    ui::Control& area = f_.playArea();
    ui::Control& paper = area.Add(ui::Kind::Image, "malirPozadi", kScene);
    paper.picture = "pics/t2/malir_pozadi.png";
    for (int r = 0; r < kRegions; ++r) {
      parts_[r] = &area.Add(ui::Kind::Image, "malirCast", kScene, r);
      parts_[r]->picture = kMalirRegions[r].layer;
    }
    ui::Control& outline = area.Add(ui::Kind::Image, "malirObrys", kScene);
    outline.picture = "pics/t2/malir_obrys.png";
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
    glide_ = &f_.AddGameTimer("glide", kGlideMs);
    glide_->onTick = [this] { GlideTick(); };
    blink_ = &f_.AddGameTimer("blink", 200);
    blink_->onTick = [this] {
      ++blinks_;
      parts_[kRows[round_.current()].region]->tint = blinks_ % 2 ? kTint[kRows[round_.current()].colour] : kWhite;
    };
  }

  const games::Task* TaskOf(int n) const override { return n >= 0 && n < 8 ? &kRows[n].task : nullptr; }

  void WrongPauseBegins() override {
    blinks_ = 0;
    blink_->SetEnabled(true);
  }
  // A wrong paint is washed off, and the part asked blinks no more.
  void WrongPauseEnds() override {
    blink_->SetEnabled(false);
    for (int r = 0; r < kRegions; ++r)
      if (!painted_[r]) parts_[r]->tint = kWhite;
  }

  bool Answer(bool right, games::Hand& hand) override {
    if (!f_.TakesInput() || dragged_ >= 0 || glide_->enabled()) return false;
    const Row& row = kRows[round_.current()];
    const int pot = static_cast<int>(std::find(kPots, kPots + 8, row.colour) - kPots);
    // Wrong: the right paint on another part not yet painted.
    int region = row.region;
    if (!right)
      for (int r = 0; r < kRegions; ++r)
        if (r != row.region && !painted_[r]) region = r;
    int fx, fy;
    games::Hand::Middle(*pots_[pot], fx, fy);
    int ox, oy;
    f_.playArea().WindowOrigin(ox, oy);
    const ui::Rect s = Spot(region);
    hand.Drag(fx, fy, (ox + s.left + s.width / 2) / kPx, (oy + s.top + s.height / 2) / kPx);
    hand.Wait(f_.round()->rules().wrongPauseMs + 100);
    return true;
  }

 private:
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
  void Drop(int p, int, int) {
    if (dragged_ != p) return;
    dragged_ = -1;
    const ui::Rect& pot = pots_[p]->rect;
    const int cx = pot.left + pot.width / 2, cy = pot.top + pot.height / 2;
    int hit = -1;
    for (int r = 0; r < kRegions && hit < 0; ++r) {
      const ui::Rect s = Spot(r);
      if (cx >= s.left - kSnap && cx < s.left + s.width + kSnap && cy >= s.top - kSnap && cy < s.top + s.height + kSnap)
        hit = r;
    }
    StartGlide(p);
    // A drop on no part is a slip of the hand, not an answer: the pot glides home.
    if (hit < 0 || !f_.TakesInput()) return;
    const Row& row = kRows[round_.current()];
    parts_[hit]->tint = kTint[kPots[p]];
    const bool right = hit == row.region && kPots[p] == row.colour;
    if (right) painted_[hit] = true;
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
  std::array<bool, kRegions> painted_{};
  std::array<ui::Control*, 8> pots_{}, paints_{};
  ui::Timer* glide_ = nullptr;
  ui::Timer* blink_ = nullptr;
  int blinks_ = 0;
  int dragged_ = -1, grabX_ = 0, grabY_ = 0;
  int gliding_ = -1, glideStep_ = 0, glideFromX_ = 0, glideFromY_ = 0;
};

}  // namespace

std::unique_ptr<games::Game> MakePainter(games::GameScreen& screen) { return std::make_unique<Painter>(screen); }

}  // namespace theme2
