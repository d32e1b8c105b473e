#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/game.h"
#include "games/input_gate.h"
#include "games/round.h"
#include "games/sheet.h"
#include "help/help_strip.h"
#include "shell/module1.h"
#include "ui/window.h"

namespace games {

// The game screen of every theme: the frame around the chosen game, with the control bar,
// the strip of progress markers, the start prompt, the instruction repeat and, for games that
// play one, the round of tasks. A new instance is created at every opening, laid out for the
// chosen game; its window is form<theme>, on the theme's colour.
class GameScreen : public ui::Window {
 public:
  static constexpr int kMarkers = 24;
  static constexpr int kOutOfSight = -20000;

  GameScreen(ui::Desktop& desktop, shell::Module1& m, int theme, int game);
  ~GameScreen() override;

  // The opening: lays the screen out for the game and introduces it.
  void Load();

  void StartClick();    // Command2
  void RepeatClick();   // Command3
  void NewGameClick();  // ngame
  void BackClick();     // Command5
  void HelpClick();     // helpy: the help tour opens over the game
  void HelpCloseClick();  // the strip's close button: a fresh screen for the same game

  // What the games share.
  // A timer of the game: the help tour and the end of the game stop every one of them.
  ui::Timer& AddGameTimer(const std::string& name, int intervalMs);
  // The game plays a round of tasks by these rules; made when the game is made.
  Round& PlayRound(const RoundRules& rules);
  Round* round() { return round_.get(); }
  void ColourMarker(int i, bool right);
  // Writes task n and speaks it; the game sets its board.
  void GiveTask(int n);
  // Writes task n as the game gives it now and speaks it.
  void SpeakTask(int n);
  // An answer was taken now (the round tells).
  void NoteAnswer();
  // What the child chose, and the right answer, as the engine describes them (a card's word,
  // a place, a count), said before the engine gives the answer to the round.
  void Chose(std::string given, std::string expected = {});
  // The round judged an answer to the current task: it goes to the pupil's record.
  void RecordAnswer(bool right);
  // The ends of a game: the rating cell, the store, the clip and the screen.
  void Won();
  void Lost();
  bool over() const { return over_; }
  // Whether the game takes a click now: no part of the screen holds its input.
  bool TakesInput() const { return input_.Open(); }
  // Where the round, the games and the help tour hold the input and release it.
  InputGate& input() { return input_; }
  // The play area of the game.
  ui::Control& playArea() { return *pic[gameNumber_]; }

  bool HelpTourOpen() const { return input_.Holds(Hold::HelpTour); }
  help::HelpStrip& helpStrip() { return *help_; }

  shell::Module1& module() { return m_; }
  Game* game() { return game_.get(); }
  int theme() const { return theme_; }
  int gameNumber() const { return gameNumber_; }
  const GameSheet& sheet() const { return SheetOf(theme_, gameNumber_); }

  // Controls.
  std::vector<ui::Control*> pic;  // play areas pic1 .. of each game of the theme; pic[0] unused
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
  ui::Control* listenSign = nullptr;  // shown while a listening task is spoken

  // State the games share, fresh with every opening.
  int CurrentTask = 0;

 private:
  int casd = 0, csm = 0;  // phase and cycle of the start prompt and of the repeat
  int casy = 0;           // steps of the help tour
  void DoorblickTick();
  bool PromptBeepsNow() const;
  void TagainTick();
  void SayAtEnd(const char* clip, bool stopAll);
  void SayEndClip();
  void EndRepeat();
  void StopGameTimers();
  void NoteLeft();

  shell::Module1& m_;
  int theme_;
  int gameNumber_;
  std::unique_ptr<Round> round_;
  std::vector<ui::Timer*> gameTimers_;
  ui::Timer* listen_ = nullptr;
  std::unique_ptr<Game> game_;
  std::unique_ptr<help::HelpStrip> help_;
  InputGate input_;
  bool over_ = false;
  std::int64_t answeredAt_ = -1'000'000;  // clock time of the last answer taken
  std::int64_t firstBeepAt_ = -1;          // clock time of the prompt's first beep; -1: by cycle
  ui::Timer* endSay_ = nullptr;            // the praise or the try-again, once the last clip ends
  const char* endClip_ = nullptr;
  bool endStopsAll_ = false;
  // For the pupil's record: a run started and not yet ended, when the task was given, and
  // what the engine said was chosen.
  bool running_ = false;
  std::int64_t taskGivenAt_ = 0;
  std::string chosen_, expected_;
};

// Creates a fresh game screen for the chosen theme and game, opens and shows it: Enter on the
// menu, New game and the end of the help tour all open it this way.
GameScreen& OpenGameScreen(shell::Module1& m);

}  // namespace games
