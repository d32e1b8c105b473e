#include "help/help_strip.h"

#include "shell/clips.h"
#include "help/control_bar.h"

namespace help {

namespace {

using namespace ui::colors;

constexpr ui::Color kTeal = 0x008080;
constexpr ui::Rect kStripPlace{600, 3600, 14055, 4815};
constexpr ui::Rect kBarPicture{0, 240, 14055, 975};
constexpr ui::Rect kCloseButton{6600, 2760, 1095, 855};
constexpr const char* kArrowPicture = "controls/helparrow.png";
constexpr const char* kClosePicture = "controls/question.png";

// One arrow under each button of the bar picture: Start, help, Repeat, New game, Back to the
// menu, rating board, exit.
constexpr int kArrowLefts[HelpStrip::kArrows] = {300, 1150, 1920, 11280, 12000, 12720, 13440};
constexpr int kArrowTop = 1320, kArrowWidth = 510, kArrowHeight = 1005;

// Where the instruction label sits among the bar's buttons in the names' order.
constexpr size_t kLabelAt = 3;

}  // namespace

HelpStrip::HelpStrip(ui::Window& window, shell::Module1& m, int& casy, const BarNames& names)
    : m_(m), casy_(casy) {
  pHelp = &window.Add(ui::Kind::PictureBox, "pHelp", {});
  pHelp->backColor = kTeal;
  pHelp->visible = false;

  // The bar's own table draws the picture, so the two always look alike.
  Frame3 = &pHelp->Add(ui::Kind::Frame, "Frame3", kBarPicture);
  Frame3->backColor = kBlack;
  Frame3->enabled = false;
  ui::Control& label = Frame3->Add(ui::Kind::Label, names[kLabelAt], help::kInstructionPlace);
  label.transparent = true;
  label.border = true;
  const auto buttons = help::AddBarButtons(*Frame3);
  for (size_t i = 0, b = 0; i < bar.size(); ++i) {
    bar[i] = i == kLabelAt ? &label : buttons[b++];
    bar[i]->name = names[i];
  }

  for (int i = 0; i < kArrows; ++i) {
    ar[i] = &pHelp->Add(ui::Kind::Image, "ar", {kArrowLefts[i], kArrowTop, kArrowWidth, kArrowHeight}, i);
    ar[i]->picture = kArrowPicture;
    ar[i]->visible = false;
  }

  Command1 = &pHelp->Add(ui::Kind::Button, "Command1", kCloseButton);
  Command1->backColor = kBlack;
  Command1->picture = kClosePicture;

  tHelp = &window.AddTimer("tHelp", kTickMs);
  tHelp->onTick = [this] { Tick(); };
}

void HelpStrip::Open() {
  m_.StopAllClips();
  pHelp->visible = true;
  // Opened again while it runs, the tour keeps its rhythm and its count.
  if (!tHelp->enabled()) tHelp->SetEnabled(true);
  pHelp->rect = kStripPlace;
}

void HelpStrip::Close() {
  m_.StopAllClips();
  pHelp->rect.left = kOutOfSight;
  tHelp->SetEnabled(false);
  casy_ = 0;
}

// A step does not stop the clip before it: each clip is short enough to end before the next.
void HelpStrip::Tick() {
  if (++casy_ == kCycle + 1) casy_ = 1;
  for (const Step& step : kSteps) {
    if (step.count != casy_) continue;
    for (ui::Control* a : ar) a->visible = false;
    ar[step.arrow]->visible = true;
    m_.PlayClip(clips::kHelpTour[step.arrow]);
  }
}

}  // namespace help
