#pragma once
#include <array>
#include <memory>

#include "help/help_strip.h"
#include "shell/module1.h"
#include "theme1/game.h"
#include "ui/window.h"

namespace theme1 {

// What the frame knows of each game: its markers, its introduction, and the thresholds of the
// start prompt and of the instruction repeat (in completed cycles of two ticks).
struct GameSheet {
  int markers;
  ui::Color playArea;  // background of its picture box
  const char* introduction;
  const char* introductionClip;
  bool repeatsIntroduction;  // the repeat speaks the introduction again before the task
  bool startFocusesBack;     // after Start, Enter presses Back rather than the spent Start
  int beepFrom;              // the start prompt beeps from this cycle on
  int repeatFrom;            // the repeat gives the task again at this cycle
};
// Games 1 to 4; row 0 is no game.
const GameSheet& SheetOf(int game);

// The game screen of theme 1 ("Orientace v rovině"): the frame around the four games, with
// the control bar, the strip of progress markers, the start prompt and the instruction repeat.
// A new instance is created at every opening, laid out for the chosen game.
class Form1 : public ui::Window {
 public:
  static constexpr int kMarkers = 24;
  static constexpr int kOutOfSight = -20000;

  Form1(ui::Desktop& desktop, shell::Module1& m);
  ~Form1() override;

  // The opening: lays the screen out for CurrentGame and introduces the game.
  void Load();

  void StartClick();    // Command2
  void RepeatClick();   // Command3
  void NewGameClick();  // ngame
  void BackClick();     // Command5
  void HelpClick();     // helpy: the help tour opens over the game
  void HelpCloseClick();  // the strip's close button: a fresh screen for the same game

  // What the games share.
  void ColourMarker(int i, bool right);
  // A task number from 0 to count - 1 not given yet in this run, every free one equally
  // likely; it is marked as given.
  int DrawTask(int count);
  // The ends of a game: the rating cell, the store, the clip and the screen. Each game keeps
  // its own clicks out afterwards by its own flag.
  void Won(ui::Control& playArea);
  void Lost();

  // While the help tour is open the game beneath takes no clicks, whatever InputLocked says:
  // the tour frees InputLocked, and a game's pause or new task would free it as well.
  bool HelpTourOpen() const { return helpTourOpen_; }
  help::HelpStrip& helpStrip() { return *help_; }

  shell::Module1& module() { return m_; }
  Game* game() { return game_.get(); }
  const GameSheet& sheet() const { return SheetOf(gameNumber_); }

  // Controls.
  std::array<ui::Control*, 5> pic{};  // play areas pic1 .. pic4
  ui::Control* Image1 = nullptr;      // the reward picture beneath them
  ui::Control* Frame2 = nullptr;      // the marker strip
  std::array<ui::Control*, kMarkers + 1> indicat{};
  ui::Control* Frame1 = nullptr;  // the control bar
  ui::Control* lSound = nullptr;  // the written instruction
  ui::Control* Command2 = nullptr;  // start
  ui::Control* helpy = nullptr;
  ui::Control* Command3 = nullptr;  // repeat
  ui::Control* ngame = nullptr;
  ui::Control* Command5 = nullptr;  // back to the menu
  ui::Control* cvyhod = nullptr;    // rating board
  ui::Control* Command4 = nullptr;  // end
  ui::Timer* doorblick = nullptr;   // start prompt
  ui::Timer* tagain = nullptr;      // instruction repeat

  // State the games share, fresh with every opening.
  int CurrentTask = 0;
  std::array<int, 9> TaskUsed{};
  bool LastAnswerRight = false;
  int casd = 0, csm = 0;  // phase and cycle of the start prompt and of the repeat
  int csp2 = 0, csp = 0, csp3 = 0;  // ticks of the pauses of games 1, 2 and 3
  int csh = 0;                      // ticks of game 2's blinking
  int casy = 0;                     // steps of the help tour

 private:
  void DoorblickTick();
  void TagainTick();
  void EndRepeat();

  shell::Module1& m_;
  int gameNumber_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<help::HelpStrip> help_;
  bool helpTourOpen_ = false;
};

// Creates a fresh game screen for the chosen game, opens and shows it: Enter on the menu, New
// game and the end of the help tour all open it this way.
Form1& OpenGameScreen(shell::Module1& m);

}  // namespace theme1
