#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "shell/display_mode.h"
#include "shell/pending_results.h"
#include "shell/ratings.h"
#include "shell/services.h"
#include "ui/desktop.h"

namespace shell {

// The program's title and version name its settings: application and section of the store.
constexpr const char* kAppTitle = "Tulimora";
std::string SettingsSection();

// A path in the program's backslash form ("\screen\gam011.gif") below a local folder.
std::string LocalPath(const std::string& folder, const std::string& backslashPath);

// The state every window shares for the whole run, and the operations they share.
class Module1 {
 public:
  Module1(ui::Desktop& desktop, const Services& services);
  // The screens hold on to the module to their end: they go with it.
  ~Module1();
  Module1(const Module1&) = delete;
  Module1& operator=(const Module1&) = delete;

  // Shared state.
  int CurrentTheme = 0;   // 0 = none yet, else 1 to 10
  int CurrentGame = 0;    // 0 = none yet, else 1 to 4
  std::string AppShortPath;
  // The pupil signed in, whose cells the board and the games read and write; 0 = no class, the
  // ratings of the one user.
  int CurrentPupil = 0;

  // The windows one screen opens over another, by their role: whoever makes one registers it
  // (null takes it back), and the others find it here.
  enum class Role { RatingBoard, kCount };
  void RegisterWindow(Role role, ui::Window* window) { windows_[static_cast<int>(role)] = window; }
  ui::Window* WindowOf(Role role) const { return windows_[static_cast<int>(role)]; }
  // The ratings of the user or of the pupil signed in.
  Ratings ratings;

  // Plays a clip named in the program's form. One voice at a time: a clip that speaks first
  // stops the speech still playing. A tone is the sound of an answer, and an answer ends the
  // speech: it stops it too, and mixes only with other tones.
  void PlayClip(const std::string& clip);
  // Stops the speech still sounding, if any (the log says which).
  void StopVoice();
  // When the last speech clip started (clock ms; meaningless while nothing has spoken) and how
  // much of it is left by its length, 0 once it has ended, was stopped or has no known length.
  std::int64_t VoiceStartedAt() const { return voiceStartedAt_; }
  int VoiceLeftMs();
  // How long a clip speaks, in milliseconds, from the durations table the media build writes
  // (sound/durations.tsv, read at the first question); 0 for a clip it does not list.
  int ClipMs(const std::string& clip);
  std::map<std::string, int> clipDurations;  // media path with forward slashes -> ms
  void StopAllClips();
  // The end of a game: its rating cell says whether it was completed, and the ratings are saved.
  void RecordResult(int theme, int game, bool won);
  // Reads the ratings of the player signed in; a switch of pupil starts from empty cells, never
  // from the previous pupil's. False when they cannot be read, which the screens then say.
  bool LoadRatings();
  // The one save of the ratings: the cells changed, over what the store holds now.
  bool SaveRatings();
  // The ratings as a screen reads and saves them; the window is the one that asks.
  void LoadTextBoxes(ui::Window& window);
  void SaveTextBoxes(ui::Window& window);
  // Stops the clips, saves the ratings, sets the display back and closes every window.
  void QuitProgram();
  bool finished() const { return finished_; }
  // The one way from a screen back to the menu; the menu says how when it starts.
  void ReturnToMenu(ui::Window& leaving);
  void SetReturnToMenu(std::function<void(ui::Window& leaving)> how) { returnToMenu_ = std::move(how); }

  // Where the cells of the current pupil are kept.
  SettingsStore& RatingsStore();
  // The class's results that could not be saved to it yet, made when first asked for.
  PendingResults& Pending();

  ui::Desktop& desktop() { return desktop_; }
  const Services& services() const { return services_; }
  DisplayModeSwitch& display() { return display_; }

 private:
  ui::Desktop& desktop_;
  Services services_;
  DisplayModeSwitch display_;
  bool finished_ = false;
  // A pupil's save: through the results that wait for the class, never making its folder again.
  bool SavePupilsRatings();
  std::unique_ptr<PendingResults> pending_;
  int ratingsOf_ = -1;  // the pupil whose cells `ratings` holds; -1 before they are first read
  std::function<void(ui::Window&)> returnToMenu_;
  std::array<ui::Window*, static_cast<int>(Role::kCount)> windows_{};
  bool durationsRead_ = false;
  std::string voice_, voiceFile_;  // the last clip that spoke, in the program's form and as played
  std::int64_t voiceStartedAt_ = 0;
};

}  // namespace shell
