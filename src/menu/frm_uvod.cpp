/*
 * The main menu: a title, a frame of theme buttons, a frame of game buttons with a preview picture
 * for each game, the door that opens the chosen game, a pupil badge and the spoken help strip. A
 * child picks a theme with TemaClick, may look at a game's preview with InfoClick, then presses
 * the door; VstupClick checks both choices and the game's media, hides the menu's controls and
 * opens the game screen, and ReturnToMenu shows them again. The choices live in m_.CurrentTheme
 * and m_.CurrentGame, both prompt timers share the counter cs, and playable_ caches each game's
 * media check. Load must run before the window is first shown, since it creates the rating board
 * and places the previews and the strip.
 */
#include "menu/frm_uvod.h"

#include "shell/theme_names.h"
#include "rating/form12.h"
#include "shell/clips.h"
#include "pupils/sign_in.h"
#include "games/catalog.h"
#include "games/game_screen.h"
#include "menu/game_media.h"
#include "shell/log.h"

namespace menu {

namespace {

using ui::colors::kDarkGreen, ui::colors::kMagenta, ui::colors::kOrange, ui::colors::kYellow;

// Theme buttons inside Frame1: themes 1-5 on the left, 6-10 on the right.
struct ThemeRow {
  int left, top;
};
// Indexed by theme number, so entry 0 is unused; the left column starts at 1560 and the right at
// 7080, each row 720 below the last.
constexpr ThemeRow kThemeButtons[games::kThemes + 1] = {
    {0, 0},        {1560, 480},  {1560, 1200}, {1560, 1920}, {1560, 2640}, {1560, 3360},
    {7080, 480},   {7080, 1200}, {7080, 1920}, {7080, 2640}, {7080, 3360},
};

const char* const kCredits = "Tulimora 1.1 · hry pro prvňáčky";
const char* const kCannotOpen = "Tahle hra teď nejde spustit. Zavolej paní učitelku.";

}  // namespace

FrmUvod::FrmUvod(ui::Desktop& desktop, shell::Module1& m) : ui::Window(desktop, "frmUvod"), m_(m) {
  backColor = 0x216009;
  Label1 = &Add(ui::Kind::Label, "Label1", {2280, 1560, 10695, 1335});
  Label1->Text("TULIMORA", kYellow, {"Microsoft Sans Serif", 48, true}, ui::Align::Center, true);

  Label2 = &Add(ui::Kind::Label, "Label2", {3000, 2640, 9135, 615});
  Label2->Text("soubor her pro žáky 1. ročníku ZŠ",
      0xFF80FF, {"Comic Sans MS", 24, true}, ui::Align::Center, true);

  BuildThemeFrame();
  BuildGameFrame();

  helpes = &Add(ui::Kind::Button, "helpes", {12600, 7320, 1575, 615});
  helpes->backColor = kYellow;
  helpes->picture = "controls/question.png";

  vstup = &Add(ui::Kind::Button, "vstup", {12600, 8040, 1575, 855});
  vstup->backColor = 0x808000;
  vstup->picture = "controls/door.png";
  vstup->onClick = [this] { VstupClick(); };

  Image1 = &Add(ui::Kind::Image, "Image1", {480, 9720, 2850, 450});
  Image1->picture = "controls/strip.png";
  Image1->stretch = true;

  Label5 = &Add(ui::Kind::Label, "Label5", {840, 10080, 2535, 495});
  Label5->Text(kCredits, kYellow, {"MS Sans Serif", 8.25, true}, ui::Align::Left, true);

  // At the foot of the menu, which the preview of the chosen game leaves in sight.
  lNoGame = &Add(ui::Kind::Label, "lNoGame", {3600, 10320, 9000, 600});
  lNoGame->Text(kCannotOpen, kYellow, {"Comic Sans MS", 15.75, true}, ui::Align::Center, true);
  lNoGame->backColor = 0x800000;
  lNoGame->visible = false;

  cPupil = &Add(ui::Kind::Button, "cPupil", {240, 240, 1680, 1680});
  cPupil->backColor = kDarkGreen;
  cPupil->visible = false;
  cPupil->onClick = [this] { PupilClick(); };
  lPupil = &Add(ui::Kind::Label, "lPupil", {0, 1965, 2160, 330});
  lPupil->Text("", 0xFFFFFF, {"Microsoft Sans Serif", 11.25, true}, ui::Align::Center, true);
  lPupil->visible = false;

  // The previews lie above the theme frame and the subtitle.
  static const ui::Color kPreviewBack[games::kGamesPerTheme + 1] = {0, 0x5B1A38, 0x706A2E, 0x5B1A38, 0x5B1A38};
  for (int i = 1; i <= games::kGamesPerTheme; ++i) {
    // Created with an empty rectangle; Load moves each preview into place.
    hra[i] = &Add(ui::Kind::PictureBox, "hra" + std::to_string(i), {});
    hra[i]->backColor = kPreviewBack[i];
    hra[i]->visible = false;
  }
  // Built after every other control, so the strip lies on top of the previews and the frames.
  helpStrip = std::make_unique<help::HelpStrip>(*this, m_, casy, help::kMenuBarNames);
  pHelp = helpStrip->pHelp;
  helpes->onClick = [this] { HelpesClick(); };
  helpStrip->Command1->onClick = [this] { HelpCloseClick(); };

  Timer1 = &AddTimer("Timer1", 100);
  // Both timers advance the shared cs, so a prompt started while the other runs ends sooner.
  Timer1->onTick = [this] { PromptTick(*Timer1, m_.CurrentTheme, *Frame1); };
  Timer2 = &AddTimer("Timer2", 100);
  Timer2->onTick = [this] { PromptTick(*Timer2, m_.CurrentGame, *Frame2); };
  tHelp = helpStrip->tHelp;

  onEscape = [this] { m_.QuitProgram(); };
  m_.SetReturnToMenu([this](ui::Window& leaving) { ReturnToMenu(leaving); });
}

void FrmUvod::BuildThemeFrame() {
  Frame1 = &Add(ui::Kind::Frame, "Frame1", {1320, 3600, 10875, 4335});
  Frame1->backColor = kDarkGreen;
  for (int i = 1; i <= games::kThemes; ++i) {
    const ThemeRow& row = kThemeButtons[i];
    // With ten themes this puts 1–5 on the left (number label at 240) and 6–10 on the right (at
    // 5760).
    const bool left = i <= games::kThemes / 2;
    ui::Control& number =
        Frame1->Add(ui::Kind::Label, "themeNumber", {left ? 240 : 5760, row.top, 615, left ? 555 : 550}, i);
    number.Text(std::to_string(i), 0x000080, {"Times New Roman", 21.75, true}, ui::Align::Center);
    number.backColor = kOrange;

    ui::Control& picture = Frame1->Add(ui::Kind::Image, "themePicture", {left ? 960 : 6480, row.top, 495, 555}, i);
    picture.picture = shell::ThemePicture(i);
    picture.stretch = true;

    ui::Control& button = Frame1->Add(ui::Kind::Button, "tema", {row.left, row.top, 3400, 600}, i);
    button.caption = shell::kThemeCaptions[i];
    button.backColor = kMagenta;
    button.font = {"Microsoft Sans Serif", 9.75, true};
    button.onClick = [this, i] { TemaClick(i); };
    tema[i] = &button;
  }
}

void FrmUvod::BuildGameFrame() {
  Frame2 = &Add(ui::Kind::Frame, "Frame2", {12600, 3600, 1515, 3615});
  Frame2->backColor = kDarkGreen;
  Label4 = &Frame2->Add(ui::Kind::Label, "Label4", {120, 120, 1575, 855});
  Label4->Text("volba hry      s náhledem, hodnocení",
      0xFFFFFF, {"Microsoft Sans Serif", 11.25, true}, ui::Align::Left, true);
  for (int n = 1; n <= games::kGamesPerTheme; ++n) {
    // Buttons are 480 apart: game 1 at 960, game 2 at 1440, and so on.
    ui::Control& b = Frame2->Add(ui::Kind::Button, "info" + std::to_string(n), {240, 960 + 480 * (n - 1), 855, 450});
    b.caption = std::to_string(n);
    b.backColor = 0xF0C814;
    b.font = {"Microsoft Sans Serif", 18, true};
    b.onClick = [this, n] { InfoClick(n); };
    info[n] = &b;
  }
  Command6 = &Frame2->Add(ui::Kind::Button, "Command6", {240, 2880, 855, 615});
  Command6->backColor = 0x0000FF;
  Command6->picture = "controls/rating.png";
  // form12 stays null until Load, so a click before Load does nothing.
  Command6->onClick = [this] {
    if (form12) desktop().Show(*form12);
  };
}

void FrmUvod::Load() {
  // The rating board is registered with the module and filled from the saved text boxes before any
  // pupil signs in.
  form12 = &desktop().Create<rating::Form12>(m_);
  m_.RegisterWindow(shell::Module1::Role::RatingBoard, form12);
  m_.LoadTextBoxes(*form12);
  m_.AppShortPath = m_.services().programFolder;
  cs = 0;
  casy = 0;
  // Every preview covers the same area; preview 1 is 55 shorter than the others.
  for (int i = 1; i <= games::kGamesPerTheme; ++i) hra[i]->Move(2040, 2640, 9015, i == 1 ? 6800 : 6855);
  // Sets the strip's rectangle; Open and Close then show it there or move it out of sight.
  pHelp->Move(600, 3600, 14055, 4815);
  m_.PlayClip(clips::kOpening);
  m_.display().EnsureDisplayMode();
  // Enter presses the door until the child clicks elsewhere.
  SetFocus(*vstup);
}

bool FrmUvod::SignInAtStart() { return ShowSignIn(); }

// Returns false, and leaves the menu as it is, when there is no class service or the class list
// cannot be read or is empty; true once the sign-in window is shown.
bool FrmUvod::ShowSignIn() {
  shell::ClassFiles* files = m_.services().pupils;
  if (!files) return false;
  pupils::ClassList list(files->List());
  // A class that cannot be read, or has nobody in it, leaves the PC as it is without a class.
  if (!list.Read() || list.pupils().empty()) return false;
  auto& signIn = desktop().Create<pupils::SignIn>(m_, list.pupils(), [this](const pupils::Pupil& p) { PupilSignedIn(p); });
  desktop().Show(signIn);
  return true;
}

// Reloads the rating board's boxes for the new CurrentPupil, then shows the badge and brings the
// menu back in front of the sign-in window.
void FrmUvod::PupilSignedIn(const pupils::Pupil& p) {
  m_.CurrentPupil = p.number;
  if (form12) m_.LoadTextBoxes(*form12);
  cPupil->picture = "pupils/" + p.picture + ".png";
  lPupil->caption = p.name;
  cPupil->visible = lPupil->visible = true;
  desktop().Show(*this);
  SetFocus(*vstup);
}

// The current pupil's boxes are saved before another pupil can sign in and replace CurrentPupil.
void FrmUvod::PupilClick() {
  if (form12) m_.SaveTextBoxes(*form12);
  if (helpStrip->running()) helpStrip->Close();
  m_.StopAllClips();
  ShowSignIn();
}

void FrmUvod::TemaClick(int i) {
  m_.CurrentTheme = i;
  // Only the chosen theme's button turns yellow; the frame's blink colour is cleared in case a
  // prompt left it yellow.
  for (int j = 1; j <= games::kThemes; ++j) tema[j]->backColor = j == i ? kYellow : kMagenta;
  Frame1->backColor = kDarkGreen;
  // The choice the prompt asked for is made: the prompt ends here.
  if (Timer1->enabled()) {
    Timer1->SetEnabled(false);
    cs = 0;
  }
  ShowWhetherPlayable();
  SetFocus(*vstup);
}

// Without a theme the game buttons only start the theme prompt blinking.
void FrmUvod::InfoClick(int n) {
  if (m_.CurrentTheme == 0) {
    Timer1->SetEnabled(true);
    return;
  }
  m_.CurrentGame = n;
  Frame2->backColor = kDarkGreen;
  if (Timer2->enabled()) {
    Timer2->SetEnabled(false);
    cs = 0;
  }
  // pressCount cycles 1, 2, 1, 2: from 0 a press gives 1 and shows the preview; the next gives 2
  // and hides it; the next gives 3, which wraps to 1 and shows it again.
  if (++pressCount[n] == 3) pressCount[n] = 1;
  if (pressCount[n] == 1) {
    for (int j = 1; j <= games::kGamesPerTheme; ++j)
      if (j != n) info[j]->enabled = false;
    hra[n]->visible = true;
    info[n]->caption = "x";
  } else if (pressCount[n] == 2) {
    for (int j = 1; j <= games::kGamesPerTheme; ++j)
      if (j != n) info[j]->enabled = true;
    hra[n]->visible = false;
    info[n]->caption = std::to_string(n);
  }
  // Runs on every press, so the preview picture is set even when it is being hidden.
  LoadGamePreview();
  ShowWhetherPlayable();
  SetFocus(*vstup);
}

bool FrmUvod::Playable(int theme, int game) {
  shell::MediaCheck* check = m_.services().media;
  const games::CatalogRow* row = games::FindGame(theme, game);
  if (!check || !row) return true;
  // The first call for a pair inserts true and runs the check; each problem found logs a warning
  // and marks the game unplayable. Later calls return the cached answer without checking again.
  // With no media service or no catalog row the game counts as playable.
  auto [at, added] = playable_.try_emplace({theme, game}, true);
  if (added) {
    const std::string name = std::to_string(theme) + "." + std::to_string(game);
    for (const MediaProblem& p : GameMediaProblems(*row, m_.services().programFolder, *check)) {
      shell::Log::Warn("warning: game " + name + " cannot be opened: " +
                       shell::LocalPath(m_.services().programFolder, p.file) + ": " + p.why);
      at->second = false;
    }
  }
  return at->second;
}

void FrmUvod::ShowWhetherPlayable() {
  const int t = m_.CurrentTheme, g = m_.CurrentGame;
  // The warning shows only once both a theme and a game have been chosen.
  lNoGame->visible = t != 0 && g != 0 && !Playable(t, g);
}

void FrmUvod::LoadGamePreview() {
  const int t = m_.CurrentTheme, g = m_.CurrentGame;
  // Returns without a change for a theme or game outside the range of the buttons.
  if (t < 1 || t > games::kThemes || g < 1 || g > games::kGamesPerTheme) return;
  hra[g]->picture = games::PreviewOf(t, g);
}

void FrmUvod::VstupClick() {
  // Resets the counter so a prompt started here blinks its full four times.
  cs = 0;
  if (m_.CurrentTheme == 0) {
    Timer1->SetEnabled(true);
    return;
  }
  if (m_.CurrentGame == 0) {
    Timer2->SetEnabled(true);
    return;
  }
  if (!Playable(m_.CurrentTheme, m_.CurrentGame)) {
    lNoGame->visible = true;
    return;
  }
  Frame1->backColor = kDarkGreen;
  Frame2->backColor = kDarkGreen;
  // Previews, press counts, captions and enabled states are reset, so the menu comes back
  // unchanged after the game.
  for (int n = 1; n <= games::kGamesPerTheme; ++n) {
    hra[n]->visible = false;
    pressCount[n] = 0;
    info[n]->caption = std::to_string(n);
    info[n]->enabled = true;
  }
  // The tour ends as the menu is left, or its clips would go on beneath the theme's screen.
  if (helpStrip->running()) helpStrip->Close();
  // These are the controls ReturnToMenu makes visible again.
  vstup->visible = false;
  Frame2->visible = false;
  Frame1->visible = false;
  helpes->visible = false;
  for (int j = 1; j <= games::kThemes; ++j) tema[j]->visible = false;
  games::OpenGameScreen(m_);
}

void FrmUvod::HelpesClick() {
  helpStrip->Open();
  SetFocus(*vstup);
}

void FrmUvod::HelpCloseClick() {
  helpStrip->Close();
  SetFocus(*vstup);
}

// Saves the rating boxes and stops clips before the game's window is discarded and the menu shown.
void FrmUvod::ReturnToMenu(ui::Window& leaving) {
  if (form12) m_.SaveTextBoxes(*form12);
  m_.StopAllClips();
  vstup->visible = true;
  Frame2->visible = true;
  Frame1->visible = true;
  helpes->visible = true;
  for (int j = 1; j <= games::kThemes; ++j) tema[j]->visible = true;
  desktop().Discard(leaving);
  desktop().Show(*this);
}

// Each 100 ms tick advances cs: odd counts 1–7 turn the frame yellow and even counts 2–8 turn it
// green, so it blinks four times, and at 9 the timer stops and cs returns to 0. Once a choice
// exists, ticks only count on.
void FrmUvod::PromptTick(ui::Timer& timer, int choice, ui::Control& frame) {
  ++cs;
  if (choice != 0) return;
  if (cs == 1 || cs == 3 || cs == 5 || cs == 7) frame.backColor = kYellow;
  if (cs == 2 || cs == 4 || cs == 6 || cs == 8) frame.backColor = kDarkGreen;
  if (cs == 9) {
    timer.SetEnabled(false);
    cs = 0;
  }
}

}  // namespace menu
