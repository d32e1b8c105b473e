#pragma once
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "games/catalog.h"
#include "help/help_strip.h"
#include "shell/module1.h"
#include "pupils/pupil_class.h"
#include "ui/window.h"

namespace rating { class Form12; }

namespace menu {

// The start-up window and main menu: the child chooses a theme and a game, may look at a
// preview of the game, and opens the theme's screen with Enter (the door).
class FrmUvod : public ui::Window {
 public:
  FrmUvod(ui::Desktop& desktop, shell::Module1& m);

  // Start-up, before the window is first shown.
  void Load();

  void TemaClick(int i);
  void InfoClick(int n);
  void VstupClick();
  void HelpesClick();     // the help tour opens
  void HelpCloseClick();  // the strip's close button
  void LoadGamePreview();
  // With a class on this PC, the sign-in screen over the menu; true when there is one.
  bool SignInAtStart();
  void PupilSignedIn(const pupils::Pupil& p);
  // The signed-in pupil's picture: saves, stops the clips and goes back to the sign-in screen.
  void PupilClick();
  // Shows again what Enter hid, and the menu itself; used when a theme's screen is left.
  void ReturnToMenu(ui::Window& leaving);

  rating::Form12* form12 = nullptr;
  int cs = 0;    // ticks of the two choice prompts
  int casy = 0;  // steps of the help tour
  std::array<int, games::kGamesPerTheme + 1> pressCount{};  // of info1 .. info4: 1 = its preview is open, 2 = closed again

  ui::Control* Label1 = nullptr;
  ui::Control* Label2 = nullptr;
  ui::Control* Frame1 = nullptr;
  std::array<ui::Control*, games::kThemes + 1> tema{};
  ui::Control* Frame2 = nullptr;
  ui::Control* Label4 = nullptr;
  std::array<ui::Control*, games::kGamesPerTheme + 1> info{};
  ui::Control* Command6 = nullptr;
  ui::Control* helpes = nullptr;
  ui::Control* vstup = nullptr;
  ui::Control* Image1 = nullptr;
  ui::Control* Label5 = nullptr;
  ui::Control* lNoGame = nullptr;  // says that the chosen game cannot be opened now
  ui::Control* cPupil = nullptr;  // the signed-in pupil's picture, in the corner
  ui::Control* lPupil = nullptr;  // and name
  std::array<ui::Control*, games::kGamesPerTheme + 1> hra{};  // preview boxes hra1 .. hra4
  std::unique_ptr<help::HelpStrip> helpStrip;
  ui::Control* pHelp = nullptr;
  ui::Timer* Timer1 = nullptr;  // theme prompt
  ui::Timer* Timer2 = nullptr;  // game prompt
  ui::Timer* tHelp = nullptr;

 private:
  void PromptTick(ui::Timer& timer, int choice, ui::Control& frame);
  void BuildThemeFrame();
  void BuildGameFrame();
  bool ShowSignIn();
  // Whether the game's pictures and clips are all there and whole; a game that cannot be
  // played as it is made is not opened. Checked once a run, its damaged files logged.
  bool Playable(int theme, int game);
  // The note under the choice says whether the chosen game can be opened.
  void ShowWhetherPlayable();

  std::map<std::pair<int, int>, bool> playable_;

  shell::Module1& m_;
};

}  // namespace menu
