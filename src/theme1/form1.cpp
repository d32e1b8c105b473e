#include "theme1/form1.h"

#include "rating/form12.h"
#include "shell/clips.h"
#include "shell/log.h"
#include "theme1/control_bar.h"
#include "theme1/games.h"

namespace theme1 {

namespace {

using namespace ui::colors;

// The child is pointed to New game by the picture on its button.
constexpr const char* kTryAgain = "Můžeš to zkusit znovu. Klikni na tlačítko s obrázkem nůžek";

// Where the opening puts the frame's parts (twips).
constexpr ui::Rect kPlayArea{600, 600, 14055, 9255};
constexpr ui::Rect kMarkerStrip{600, 9980, 14055, 495};
constexpr ui::Rect kControlBarPlace{600, 10440, 14055, 975};
constexpr ui::Rect kReward{4200, 1800, 5820, 5850};
constexpr int kMarkerTop = 160, kMarkerSize = 255;
constexpr int MarkerLeft(int i) { return 300 * i + 240; }

}  // namespace

Form1::Form1(ui::Desktop& desktop, shell::Module1& m)
    : ui::Window(desktop, "form1"), m_(m), gameNumber_(m.CurrentGame) {
  backColor = kBlack;

  // An image on the window lies beneath every picture box: a won game uncovers it.
  Image1 = &Add(ui::Kind::Image, "Image1", kReward);
  Image1->picture = "pics/smile.gif";
  for (int n = 1; n <= 4; ++n) {
    pic[n] = &Add(ui::Kind::PictureBox, "pic" + std::to_string(n), kPlayArea);
    pic[n]->backColor = SheetOf(n).playArea;
    pic[n]->visible = false;
  }

  Frame2 = &Add(ui::Kind::Frame, "Frame2", kMarkerStrip);
  Frame2->backColor = 0xC0C0FF;
  // indicat(0) belongs to the array but never to the strip.
  for (int i = 0; i <= kMarkers; ++i) {
    indicat[i] = &Frame2->Add(ui::Kind::Label, "indicat", {i ? MarkerLeft(i) : -1000, kMarkerTop, kMarkerSize, kMarkerSize}, i);
    indicat[i]->backColor = kYellow;
  }
  indicat[0]->visible = false;

  Frame1 = &Add(ui::Kind::Frame, "Frame1", kControlBarPlace);
  Frame1->backColor = kBlack;
  lSound = &Frame1->Add(ui::Kind::Label, "lSound", kInstructionPlace);
  lSound->Text("", kWhite, {"Times New Roman", 9.75, true}, ui::Align::Left, true);
  lSound->border = true;
  const auto bar = AddBarButtons(*Frame1);
  Command2 = bar[0];
  helpy = bar[1];
  Command3 = bar[2];
  ngame = bar[3];
  Command5 = bar[4];
  cvyhod = bar[5];
  Command4 = bar[6];
  Command3->enabled = false;

  Command2->onClick = [this] { StartClick(); };
  Command3->onClick = [this] { RepeatClick(); };
  ngame->onClick = [this] { NewGameClick(); };
  Command5->onClick = [this] { BackClick(); };
  cvyhod->onClick = [this] {
    if (m_.form12) this->desktop().Show(*m_.form12);
  };
  Command4->onClick = [this] { m_.QuitProgram(); };
  onEscape = [this] { m_.QuitProgram(); };

  doorblick = &AddTimer("doorblick", 300, true);
  doorblick->onTick = [this] { DoorblickTick(); };
  tagain = &AddTimer("tagain", 300);
  tagain->onTick = [this] { TagainTick(); };

  game_ = MakeGame(gameNumber_, *this);
  // Made last, the strip lies above the play areas and every piece of the games.
  help_ = std::make_unique<help::HelpStrip>(*this, m_, casy, help::kGameScreenBarNames);
  helpy->onClick = [this] { HelpClick(); };
  help_->Command1->onClick = [this] { HelpCloseClick(); };
}

Form1::~Form1() = default;

void Form1::Load() {
  m_.AppShortPath = shell::ShortPathOf(m_.services().programFolder);
  m_.HeadMoveLocked = true;
  m_.InputLocked = true;
  csh = csp = csp2 = csp3 = casd = csm = casy = 0;
  Frame1->Move(kControlBarPlace.left, kControlBarPlace.top);
  Frame1->rect.width = kControlBarPlace.width;
  for (int n = 1; n <= 4; ++n) pic[n]->rect = kPlayArea;
  Frame2->rect = {kMarkerStrip.left, kMarkerStrip.top, kMarkerStrip.width, Frame2->rect.height};
  for (int i = 1; i <= kMarkers; ++i) indicat[i]->Move(MarkerLeft(i), kMarkerTop);
  const GameSheet& s = sheet();
  for (int i = s.markers + 1; i <= kMarkers; ++i) indicat[i]->visible = false;
  if (gameNumber_ >= 1 && gameNumber_ <= 4) pic[gameNumber_]->visible = true;
  lSound->caption = s.introduction;
  if (*s.introductionClip) m_.PlayClip(s.introductionClip);
  if (game_) game_->Open();
  // Enter presses the blinking door until Start is pressed.
  SetFocus(*Command2);
}

void Form1::StartClick() {
  m_.StopAllClips();
  m_.InputLocked = false;
  m_.HeadMoveLocked = false;
  LastAnswerRight = false;
  doorblick->SetEnabled(false);
  csm = 0;
  casd = 0;
  Command2->backColor = kGreen;
  Command3->enabled = true;
  tagain->SetEnabled(false);
  // Start is pressed once in the life of a screen; a new run needs a new screen.
  Command2->enabled = false;
  if (game_) game_->Start();
  if (sheet().startFocusesBack) SetFocus(*Command5);
}

void Form1::RepeatClick() {
  m_.StopAllClips();
  tagain->SetEnabled(true);
  if (game_) game_->RepeatBegins();
  SetFocus(*Command5);
}

void Form1::NewGameClick() {
  if (m_.form12) m_.SaveTextBoxes(*m_.form12);
  m_.StopAllClips();
  desktop().Discard(*this);
  OpenGameScreen(m_);
}

void Form1::BackClick() { m_.ReturnToMenu(*this); }

// The game stands still beneath the strip and its frame is reset; nothing of it needs to last,
// since closing the tour makes the screen anew.
void Form1::HelpClick() {
  help_->Open();
  helpTourOpen_ = true;
  Command3->enabled = false;
  Command2->enabled = false;
  doorblick->SetEnabled(false);
  m_.InputLocked = false;
  m_.HeadMoveLocked = false;
  LastAnswerRight = false;
  csm = 0;
  casd = 0;
  Command2->backColor = kGreen;
  tagain->SetEnabled(false);
  CurrentTask = 0;
  TaskUsed.fill(0);
  if (game_) game_->HelpTourBegins();
  SetFocus(*Command5);
}

void Form1::HelpCloseClick() {
  help_->Close();
  desktop().Discard(*this);
  OpenGameScreen(m_);
}

void Form1::ColourMarker(int i, bool right) {
  if (i < 1 || i > kMarkers) return;
  indicat[i]->backColor = right ? kGreen : kRed;
}

int Form1::DrawTask(int count) {
  bool anyFree = false;
  for (int n = 0; n < count; ++n) anyFree = anyFree || TaskUsed[n] == 0;
  // The games clear the marks before every number is used; should one not, the draw still ends.
  if (!anyFree)
    for (int n = 0; n < count; ++n) TaskUsed[n] = 0;
  int n;
  do {
    n = static_cast<int>(m_.services().random->Next() * count);
    n = std::clamp(n, 0, count - 1);
  } while (TaskUsed[n] == 1);
  TaskUsed[n] = 1;
  return n;
}

void Form1::Won(ui::Control& playArea) {
  EndRepeat();
  m_.RecordResult(1, gameNumber_, true);
  m_.PlayClip(clips::kGameWon);
  backColor = kBlack;
  playArea.rect.left = kOutOfSight;
  lSound->caption.clear();
  Command3->enabled = false;
}

void Form1::Lost() {
  EndRepeat();
  m_.StopAllClips();
  Command3->enabled = false;
  m_.RecordResult(1, gameNumber_, false);
  lSound->caption = kTryAgain;
  m_.PlayClip(clips::kTryAgain);
}

// A repeat running when the game ends would otherwise finish over the ended game: speak a task
// over the reward, enable Repeat again, or set a stopped game going.
void Form1::EndRepeat() {
  tagain->SetEnabled(false);
  casd = 0;
  csm = 0;
}

Form1& OpenGameScreen(shell::Module1& m) {
  Form1& f = m.desktop().Create<Form1>(m);
  f.Load();
  m.desktop().Show(f);
  return f;
}

}  // namespace theme1
