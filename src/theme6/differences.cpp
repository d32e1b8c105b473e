// 6.4 Najdi rozdíl: two pictures side by side that differ in four places; each difference
// found is ringed on both and stays so. Four tasks on a room, then four on a playground.
#include <algorithm>
#include <array>
#include <string>

#include "games/kinds/layouts.h"
#include "shell/log.h"
#include "theme6/difference_scenes.h"
#include "theme6/games.h"

namespace theme6 {

namespace {

using namespace ui::colors;

const games::Task kFirst{"\\sound\\s6\\g4_first.mp3"};
const games::Task kNext{"\\sound\\s6\\g4_next.mp3"};

using games::kPx;
constexpr int kSize = kSceneSizePx * kPx;
constexpr int kMargin = (games::kinds::kAreaWidth - 2 * kSize) / 3;
constexpr int kTop = (games::kinds::kAreaHeight - kSize) / 2;
constexpr int kRing = 10 * kPx;  // the ring stands out this far around a spot
constexpr int kPulseMs = 400;
constexpr int kPulseGrowth = 4 * kPx;  // the ring swells by this as it pulses

int SideLeft(int side) { return kMargin + side * (kSize + kMargin); }

// The tasks of a scene may be answered by any of its differences not found yet: task n asks
// for one more of scene n / 4.
const games::RoundRules kDifferenceRules{.tasks = 8, .firstRound = 8, .lostAt = 11,
                                         .askAgainOrder = {0, 1, 2, 3, 4, 5, 6, 7},
                                         .bandEnds = {4, 8}, .wrongPauseMs = games::kBandedRound.wrongPauseMs,
                                         .rightPauseMs = 600};

class Differences : public games::Game {
 public:
  explicit Differences(games::GameScreen& screen) : f_(screen), round_(screen.PlayRound(kDifferenceRules)) {
    ui::Control& area = f_.playArea();
    for (int side = 0; side < 2; ++side) {
      sides_[side] = &area.Add(ui::Kind::Image, "scene", {SideLeft(side), kTop, kSize, kSize}, side);
      sides_[side]->onPress = [this, side](int x, int y) { Press(side, x, y); };
      for (int d = 0; d < 4; ++d) {
        ui::Control& ring = area.Add(ui::Kind::Image, "ring", {}, side * 4 + d);
        ring.picture = "pics/t6/ring.png";
        ring.stretch = true;
        ring.visible = false;
        ring.onPress = sides_[side]->onPress;
        rings_[side][d] = &ring;
      }
    }
    // After a wrong answer a difference still to find stays ringed on both pictures through
    // the pause, its rings swelling and shrinking gently.
    pulse_ = &f_.AddGameTimer("pulse", kPulseMs);
    pulse_->onTick = [this] { Ring(FirstMissing(), ++pulses_ % 2 ? kPulseGrowth : 0); };
    Lay(0);
  }

  const games::Task* TaskOf(int n) const override { return n >= 0 && n < 8 ? (first_ ? &kFirst : &kNext) : nullptr; }

  void ShowTask(int n) override {
    scene_ = n / 4;
    first_ = std::none_of(found_[scene_].begin(), found_[scene_].end(), [](bool b) { return b; });
    Lay(scene_);
  }

  void WrongPauseBegins() override {
    pulses_ = 0;
    Ring(FirstMissing(), 0);
    pulse_->SetEnabled(true);
  }
  void WrongPauseEnds() override {
    pulse_->SetEnabled(false);
    Lay(scene_);
  }

  bool Answer(bool right, games::Hand& hand) override {
    if (!f_.TakesInput()) return false;
    int ox, oy;
    f_.playArea().WindowOrigin(ox, oy);
    int x = -1, y = -1;
    if (right) {
      const int d = FirstMissing();
      if (d < 0) return false;
      const ui::Rect& s = kScenes[scene_].d[d].spot;
      x = s.left + s.width / 2;
      y = s.top + s.height / 2;
    } else {
      // A point of the picture well away from every difference.
      for (int py = 10; py < kSceneSizePx && x < 0; py += 20)
        for (int px = 10; px < kSceneSizePx && x < 0; px += 20)
          if (SpotAt(px, py, 2 * kRing / kPx) < 0) x = px, y = py;
      if (x < 0) return false;
    }
    hand.Click((ox + SideLeft(1)) / kPx + x, (oy + kTop) / kPx + y);
    hand.Wait(f_.round()->rules().wrongPauseMs + 100);
    return true;
  }

 private:
  void Lay(int scene) {
    // The differences still to find in the log, each spot's middle on the right picture.
    std::string line = "differences";
    for (int d = 0; d < 4; ++d)
      if (!found_[scene][d]) {
        int x, y;
        sides_[1]->WindowOrigin(x, y);
        const ui::Rect& s = kScenes[scene].d[d].spot;
        line += " " + std::to_string(x / kPx + s.left + s.width / 2) + "," + std::to_string(y / kPx + s.top + s.height / 2);
      }
    shell::Log::Event(line);
    sides_[0]->picture = kScenes[scene].left;
    sides_[1]->picture = kScenes[scene].right;
    for (int side = 0; side < 2; ++side)
      for (int d = 0; d < 4; ++d) {
        rings_[side][d]->rect = RingRect(scene, side, d, 0);
        rings_[side][d]->visible = found_[scene][d];
        rings_[side][d]->BringToFront();
      }
  }
  ui::Rect RingRect(int scene, int side, int d, int grow) const {
    const ui::Rect& s = kScenes[scene].d[d].spot;
    return {SideLeft(side) + s.left * kPx - kRing - grow, kTop + s.top * kPx - kRing - grow,
            s.width * kPx + 2 * (kRing + grow), s.height * kPx + 2 * (kRing + grow)};
  }
  // Rings difference d on both pictures, grown by the twips given.
  void Ring(int d, int grow) {
    if (d < 0) return;
    for (int side = 0; side < 2; ++side) {
      rings_[side][d]->rect = RingRect(scene_, side, d, grow);
      rings_[side][d]->visible = true;
    }
  }
  // The difference whose spot holds a point of the picture (pixels), the spot widened by margin.
  int SpotAt(int x, int y, int margin) const {
    for (int d = 0; d < 4; ++d) {
      const ui::Rect& s = kScenes[scene_].d[d].spot;
      if (x >= s.left - margin && x < s.left + s.width + margin && y >= s.top - margin && y < s.top + s.height + margin)
        return d;
    }
    return -1;
  }
  int FirstMissing() const {
    for (int d = 0; d < 4; ++d)
      if (!found_[scene_][d]) return d;
    return -1;
  }
  void Press(int side, int x, int y) {
    if (!f_.TakesInput()) return;
    int ox, oy;
    sides_[side]->WindowOrigin(ox, oy);
    const int d = SpotAt((x - ox) / kPx, (y - oy) / kPx, 0);
    // A difference found already is no answer.
    if (d >= 0 && found_[scene_][d]) return;
    if (d >= 0) {
      found_[scene_][d] = true;
      Lay(scene_);
    }
    round_.Answer(d >= 0);
  }

  games::GameScreen& f_;
  games::Round& round_;
  std::array<ui::Control*, 2> sides_{};
  std::array<std::array<ui::Control*, 4>, 2> rings_{};
  std::array<std::array<bool, 4>, 2> found_{};
  int scene_ = 0;
  bool first_ = true;
  ui::Timer* pulse_ = nullptr;
  int pulses_ = 0;
};

}  // namespace

std::unique_ptr<games::Game> MakeDifferences(games::GameScreen& screen) { return std::make_unique<Differences>(screen); }

}  // namespace theme6
