#include "games/game_screen.h"

#include "games/catalog.h"

#include <algorithm>

#include "games/play_area.h"
#include "help/control_bar.h"
#include "record/recorder.h"
#include "shell/clips.h"
#include "shell/log.h"
#include "shell/theme_names.h"
#include "ui/desktop.h"

namespace games {

namespace {

using namespace ui::colors;

// The child is pointed to New game by the picture on its button.
constexpr const char* kTryAgain = "Můžeš to zkusit znovu. Klikni na tlačítko s obrázkem nůžek";

// Where the opening puts the frame's parts (twips).
constexpr ui::Rect kPlayArea{600, 600, kAreaWidth, kAreaHeight};
constexpr ui::Rect kMarkerStrip{600, 9980, kAreaWidth, 495};
constexpr ui::Rect kControlBarPlace{600, 10440, kAreaWidth, 975};
constexpr ui::Rect kReward{4200, 1800, 5820, 5850};
constexpr ui::Rect kListenSign{help::kInstructionPlace.left + help::kInstructionPlace.width - 1950,
                               help::kInstructionPlace.top + 60, 1890, help::kInstructionPlace.height - 120};
constexpr int kMarkerTop = 160, kMarkerSize = 255;
constexpr int MarkerLeft(int i) { return 300 * i + 240; }

// A press this soon after the press that gave a new task is the second half of a double
// click, not an answer to the task the child has not heard yet.
constexpr int kDoubleClickMs = 500;

// The start prompt of themes 2 to 10 first beeps this long after the introduction has ended: a
// breath after the rule the game needs, about as long as theme 1's shortest (1.2 and 1.3 s after
// the introductions of its first two games). Beeps come on the yellow turns, so the first
// sounds 1.5 to 2.1 s after the end.
constexpr int kBeepAfterIntroductionMs = 1500;

// The praise or the try-again waits for the clip the last answer made the game say, but never
// longer than this, whatever the durations table claims.
constexpr int kLongestEndWaitMs = 5000;

// A clip the last answer made the game say (the card just turned, the word put together, the
// word meant) is heard to its end before the game's last clip; a sentence or an introduction
// still sounding from before that answer is cut by it. A screen left meanwhile takes its timers
// with it, and the help tour stops them, so the clip is never said later over something else.
int EndWaitMs(shell::Module1& m, std::int64_t answeredAt) {
  const bool saidByAnswer = answeredAt >= 0 && m.VoiceStartedAt() >= answeredAt;
  return saidByAnswer ? std::min(m.VoiceLeftMs(), kLongestEndWaitMs) : 0;
}

// The tick and the cross inside a marker, as two strokes each (twips inside the marker).
struct Stroke {
  int x1, y1, x2, y2;
};
constexpr Stroke kTick[2] = {{45, 135, 105, 200}, {105, 200, 215, 55}};
constexpr Stroke kCross[2] = {{60, 60, 195, 195}, {60, 195, 195, 60}};

}  // namespace

GameScreen::GameScreen(ui::Desktop& desktop, shell::Module1& m, int theme, int game)
    : ui::Window(desktop, "form" + std::to_string(theme)), m_(m), theme_(theme), gameNumber_(game),
      input_(desktop.clock()) {
  backColor = shell::kThemeColours[theme >= 1 && theme <= kThemes ? theme : 1];

  // An image on the window lies beneath every picture box: a won game uncovers it.
  Image1 = &Add(ui::Kind::Image, "Image1", kReward);
  Image1->picture = "pics/smile.gif";
  pic.assign(GamesIn(theme) + 1, nullptr);
  for (size_t n = 1; n < pic.size(); ++n) {
    pic[n] = &Add(ui::Kind::PictureBox, "pic" + std::to_string(n), kPlayArea);
    pic[n]->backColor = SheetOf(theme_, n).playArea;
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
  // Colour is not the only cue: a green marker carries a tick and a red one a cross. Each is
  // two dark strokes over the marker, hidden while it is yellow.
  for (int i = 1; i <= kMarkers; ++i)
    for (int s = 0; s < 2; ++s) {
      ui::Control& line = Frame2->Add(ui::Kind::Line, "verdict" + std::to_string(s), {0, 0, 0, 0}, i);
      line.lineWidth = 2;
      line.fillColor = kBlack;
      line.foreColor = kBlack;
      line.visible = false;
    }

  Frame1 = &Add(ui::Kind::Frame, "Frame1", kControlBarPlace);
  Frame1->backColor = kBlack;
  lSound = &Frame1->Add(ui::Kind::Label, "lSound", help::kInstructionPlace);
  lSound->Text("", kWhite, {"Times New Roman", 9.75, true}, ui::Align::Left, true);
  lSound->border = true;
  const auto bar = help::AddBarButtons(*Frame1);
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
    if (ui::Window* board = m_.WindowOf(shell::Module1::Role::RatingBoard)) this->desktop().Show(*board);
  };
  Command4->onClick = [this] { m_.QuitProgram(); };
  onEscape = [this] { m_.QuitProgram(); };

  doorblick = &AddTimer("doorblick", 300, true);
  doorblick->onTick = [this] { DoorblickTick(); };
  tagain = &AddTimer("tagain", 300);
  tagain->onTick = [this] { TagainTick(); };

  // "Listen": shown at the end of the written task while a listening task is spoken and no
  // answer is taken.
  listenSign = &Frame1->Add(ui::Kind::Label, "listenSign", kListenSign);
  listenSign->Text("Poslouchej…", kBlack, {"Times New Roman", 12, true}, ui::Align::Center);
  listenSign->backColor = kYellow;
  listenSign->border = true;
  listenSign->visible = false;
  endSay_ = &AddGameTimer("endSay", 1000);
  endSay_->onTick = [this] { SayEndClip(); };
  listen_ = &AddGameTimer("listen", 1000);
  listen_->onTick = [this] {
    listen_->SetEnabled(false);
    listenSign->visible = false;
  };

  if (const CatalogRow* row = FindGame(theme_, gameNumber_)) game_ = MakeGame(*row, *this);
  // Made last, the strip lies above the play areas and every piece of the games.
  help_ = std::make_unique<help::HelpStrip>(*this, m_, casy, help::kGameScreenBarNames);
  helpy->onClick = [this] { HelpClick(); };
  help_->Command1->onClick = [this] { HelpCloseClick(); };
}

GameScreen::~GameScreen() { NoteLeft(); }

ui::Timer& GameScreen::AddGameTimer(const std::string& name, int intervalMs) {
  ui::Timer& t = AddTimer(name, intervalMs);
  gameTimers_.push_back(&t);
  return t;
}

Round& GameScreen::PlayRound(const RoundRules& rules) {
  round_ = std::make_unique<Round>(*this, rules);
  return *round_;
}

void GameScreen::StopGameTimers() {
  for (ui::Timer* t : gameTimers_) t->SetEnabled(false);
}

void GameScreen::Load() {
  input_.Close(Hold::Opening);
  casd = csm = casy = 0;
  Frame1->Move(kControlBarPlace.left, kControlBarPlace.top);
  Frame1->rect.width = kControlBarPlace.width;
  for (size_t n = 1; n < pic.size(); ++n) pic[n]->rect = kPlayArea;
  Frame2->rect = {kMarkerStrip.left, kMarkerStrip.top, kMarkerStrip.width, Frame2->rect.height};
  for (int i = 1; i <= kMarkers; ++i) indicat[i]->Move(MarkerLeft(i), kMarkerTop);
  const GameSheet& s = sheet();
  for (int i = s.markers + 1; i <= kMarkers; ++i) indicat[i]->visible = false;
  if (gameNumber_ >= 1 && gameNumber_ < static_cast<int>(pic.size())) pic[gameNumber_]->visible = true;
  lSound->caption = std::string(s.Introduction());
  if (*s.introductionClip) {
    m_.PlayClip(s.introductionClip);
    const int ms = theme_ >= 2 ? m_.ClipMs(s.introductionClip) : 0;
    if (ms > 0) firstBeepAt_ = desktop().clock().now() + ms + kBeepAfterIntroductionMs;
  }
  if (game_) game_->Open();
  // Enter presses the blinking door until Start is pressed.
  SetFocus(*Command2);
}

void GameScreen::StartClick() {
  m_.StopAllClips();
  input_.Release(Hold::Opening);
  doorblick->SetEnabled(false);
  csm = 0;
  casd = 0;
  Command2->backColor = kGreen;
  Command3->enabled = true;
  tagain->SetEnabled(false);
  // Start is pressed once in the life of a screen; a new run needs a new screen.
  Command2->enabled = false;
  running_ = true;
  record::GameStarted(m_, theme_, gameNumber_);
  if (game_) game_->Start();
  if (round_) round_->Start();
  if (sheet().startFocusesBack) SetFocus(*Command5);
}

void GameScreen::RepeatClick() {
  m_.StopAllClips();
  tagain->SetEnabled(true);
  if (game_) game_->RepeatBegins();
  SetFocus(*Command5);
}

void GameScreen::NewGameClick() {
  NoteLeft();
  if (ui::Window* board = m_.WindowOf(shell::Module1::Role::RatingBoard)) m_.SaveTextBoxes(*board);
  m_.StopAllClips();
  desktop().Discard(*this);
  OpenGameScreen(m_);
}

void GameScreen::BackClick() {
  NoteLeft();
  m_.ReturnToMenu(*this);
}

// A run given up before its end, by leaving the screen or opening the help tour over it.
void GameScreen::NoteLeft() {
  if (!running_ || over_) return;
  running_ = false;
  record::GameEnded(m_, theme_, gameNumber_, record::Outcome::Left);
}

// The game stands still beneath the strip and its frame is reset; nothing of it needs to last,
// since closing the tour makes the screen anew.
void GameScreen::HelpClick() {
  NoteLeft();
  help_->Open();
  input_.Close(Hold::HelpTour);
  Command3->enabled = false;
  Command2->enabled = false;
  doorblick->SetEnabled(false);
  csm = 0;
  casd = 0;
  Command2->backColor = kGreen;
  tagain->SetEnabled(false);
  CurrentTask = 0;
  StopGameTimers();
  if (game_) game_->HelpTourBegins();
  SetFocus(*Command5);
}

void GameScreen::HelpCloseClick() {
  help_->Close();
  desktop().Discard(*this);
  OpenGameScreen(m_);
}

void GameScreen::ColourMarker(int i, bool right) {
  if (i < 1 || i > kMarkers) return;
  indicat[i]->backColor = right ? kGreen : kRed;
  const Stroke* strokes = right ? kTick : kCross;
  const ui::Rect& m = indicat[i]->rect;
  int s = 0;
  for (const auto& child : Frame2->children()) {
    if (child->kind != ui::Kind::Line || child->index != i) continue;
    const Stroke& k = strokes[s++];
    child->rect = {m.left + k.x1, m.top + k.y1, 0, 0};
    child->x2 = m.left + k.x2;
    child->y2 = m.top + k.y2;
    child->visible = indicat[i]->visible;
  }
}

void GameScreen::NoteAnswer() { answeredAt_ = desktop().clock().now(); }

void GameScreen::Chose(std::string given, std::string expected) {
  chosen_ = std::move(given);
  expected_ = std::move(expected);
}

void GameScreen::RecordAnswer(bool right) {
  const int n = round_ ? round_->current() : CurrentTask;
  const Task* task = game_ ? game_->TaskOf(n) : nullptr;
  record::Answered(m_, theme_, gameNumber_, task, chosen_, expected_, right,
                   static_cast<int>(desktop().clock().now() - taskGivenAt_));
  chosen_.clear();
  expected_.clear();
}

void GameScreen::GiveTask(int n) {
  CurrentTask = n;
  taskGivenAt_ = desktop().clock().now();
  // A task given by the press just taken: a second press of the same double click is not its
  // answer.
  if (desktop().clock().now() - answeredAt_ < kDoubleClickMs) input_.CloseUntil(Hold::DoubleClick, answeredAt_ + kDoubleClickMs);
  if (game_) game_->ShowTask(n);
  SpeakTask(n);
}

void GameScreen::SpeakTask(int n) {
  const Task* task = game_ ? game_->TaskOf(n) : nullptr;
  if (!task) return;
  lSound->caption = std::string(task->Text());
  m_.PlayClip(task->clip);
  if (round_ && round_->rules().holdWhileSpoken) {
    const int ms = m_.ClipMs(task->clip);
    if (ms <= 0) return;
    input_.CloseUntil(Hold::Listening, desktop().clock().now() + ms);
    listenSign->visible = true;
    listen_->SetInterval(ms);
    listen_->SetEnabled(true);
  }
}

void GameScreen::Won() {
  over_ = true;
  input_.Close(Hold::Over);
  EndRepeat();
  StopGameTimers();
  m_.RecordResult(theme_, gameNumber_, true);
  record::GameEnded(m_, theme_, gameNumber_, record::Outcome::Won);
  SayAtEnd(clips::kGameWon, false);
  backColor = kBlack;
  playArea().rect.left = kOutOfSight;
  lSound->caption.clear();
  Command3->enabled = false;
  if (game_) game_->Ended(true);
}

void GameScreen::Lost() {
  over_ = true;
  input_.Close(Hold::Over);
  EndRepeat();
  StopGameTimers();
  if (EndWaitMs(m_, answeredAt_) <= 0) m_.StopAllClips();
  Command3->enabled = false;
  m_.RecordResult(theme_, gameNumber_, false);
  record::GameEnded(m_, theme_, gameNumber_, record::Outcome::Lost);
  lSound->caption = kTryAgain;
  SayAtEnd(clips::kTryAgain, true);
  if (game_) game_->Ended(false);
}

void GameScreen::SayAtEnd(const char* clip, bool stopAll) {
  endClip_ = clip;
  endStopsAll_ = stopAll;
  const int wait = EndWaitMs(m_, answeredAt_);
  if (wait <= 0) {
    m_.PlayClip(endClip_);
    return;
  }
  endSay_->SetInterval(wait);
  endSay_->SetEnabled(true);
}

void GameScreen::SayEndClip() {
  endSay_->SetEnabled(false);
  if (endStopsAll_) m_.StopAllClips();
  m_.PlayClip(endClip_);
}

// A repeat running when the game ends would otherwise finish over the ended game: speak a task
// over the reward, enable Repeat again, or set a stopped game going.
void GameScreen::EndRepeat() {
  tagain->SetEnabled(false);
  casd = 0;
  csm = 0;
}

GameScreen& OpenGameScreen(shell::Module1& m) {
  GameScreen& f = m.desktop().Create<GameScreen>(m, m.CurrentTheme, m.CurrentGame);
  f.Load();
  m.desktop().Show(f);
  return f;
}

}  // namespace games
