#include "menu/game_media.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "games/desktop_hand.h"
#include "games/game_screen.h"
#include "shell/clips.h"
#include "shell/language.h"
#include "shell/log.h"
#include "shell/module1.h"
#include "shell/services.h"
#include "ui/desktop.h"

namespace menu {

namespace {

// Settings that live only as long as the screen no one sees.
class KeptNowhere : public shell::SettingsStore {
 public:
  std::optional<std::map<std::string, std::string>> ReadSection(const std::string&, const std::string&) override {
    return std::map<std::string, std::string>{};
  }
  bool WriteSection(const std::string&, const std::string&,
                    const std::vector<std::pair<std::string, std::string>>&) override {
    return true;
  }
};

// The same numbers at every listing, so that a game draws the same boards each time.
class Steady : public shell::Random {
 public:
  double Next() override {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }

 private:
  unsigned long long state_ = 1;
};

// Every clip played, in the local form below an empty program folder.
class Heard : public shell::NullSound {
 public:
  void Play(const std::string& file) override { files.push_back(file); }
  std::vector<std::string> files;
};

// Answers until the game takes the answer, then lets its pause pass.
void Give(games::GameScreen& screen, games::DesktopHand& hand, bool right) {
  for (int t = 0; t < 200 && !screen.over(); ++t) {
    if (screen.game()->Answer(right, hand)) break;
    hand.Wait(100);
  }
  hand.Wait(1500);
}

}  // namespace

std::vector<std::string> MediaOfGame(const games::CatalogRow& row) {
  std::vector<std::string> files;
  // One form for every name, however the game wrote it: "\\pics\\t2\\kruh.png".
  auto add = [&files](std::string f) {
    std::replace(f.begin(), f.end(), '/', '\\');
    f.erase(0, f.find_first_not_of('\\'));
    if (f.empty()) return;
    f.insert(f.begin(), '\\');
    if (std::find(files.begin(), files.end(), f) == files.end()) files.push_back(std::move(f));
  };
  add(row.sheet.introductionClip ? row.sheet.introductionClip : "");
  add(games::PreviewOf(row.theme, row.game));

  // The run below plays nothing and is nobody's: its clips and windows are not logged.
  struct Quiet {
    bool was = shell::Log::Verbose();
    Quiet() { shell::Log::SetVerbose(false); }
    ~Quiet() { shell::Log::SetVerbose(was); }
  } quiet;
  Heard sound;
  shell::NullDisplayModes display;
  shell::NullBeeper beeper;
  KeptNowhere store;
  Steady random;
  ui::Desktop desktop;
  shell::Services services{&sound, &display, &store, &random, &beeper, "", nullptr};
  auto module = std::make_unique<shell::Module1>(desktop, services);
  module->CurrentTheme = row.theme;
  module->CurrentGame = row.game;
  games::GameScreen& screen = games::OpenGameScreen(*module);
  games::DesktopHand hand(desktop);

  std::function<void(const ui::Control&)> pictures = [&](const ui::Control& c) {
    add(c.picture);
    for (const auto& k : c.children()) pictures(*k);
  };
  auto tasks = [&] {
    for (int n = 0; n < 64; ++n)
      if (const games::Task* t = screen.game()->TaskOf(n))
        for (const char* clip : {t->clip, t->correction, t->afterRight})
          if (clip) add(clip);
  };
  pictures(screen);
  tasks();
  hand.ClickOn(*screen.Command2);
  // A whole run, one answer wrong: every board it lays is seen, with the answer shown after
  // a miss.
  for (int n = 0; n < 64 && !screen.over(); ++n) {
    pictures(screen);
    tasks();
    Give(screen, hand, n != 1);
  }
  pictures(screen);
  for (const std::string& f : sound.files) add(f);
  // A run ends one way; the clip of the other end is the game's too.
  add(clips::kGameWon);
  add(clips::kTryAgain);
  return files;
}

std::vector<MediaProblem> GameMediaProblems(const games::CatalogRow& row, const std::string& mediaFolder,
                                            shell::MediaCheck& check) {
  std::vector<MediaProblem> problems;
  for (const std::string& f : MediaOfGame(row))
    if (std::string why = check.Problem(shell::LocalPath(mediaFolder, f)); !why.empty())
      problems.push_back({f, std::move(why)});
  return problems;
}

int CheckAllMedia(const std::string& mediaFolder, shell::MediaCheck& check, std::ostream& out) {
  // The files in the order the catalog first names them, with the games that name each.
  std::vector<std::string> order;
  std::map<std::string, std::string> gamesOf;
  for (const games::CatalogRow& row : games::Catalog())
    for (const std::string& f : MediaOfGame(row)) {
      auto [at, added] = gamesOf.try_emplace(f);
      if (added) order.push_back(f);
      at->second += (at->second.empty() ? "" : ", ") + std::to_string(row.theme) + "." + std::to_string(row.game);
    }
  int problems = 0;
  for (const std::string& f : order) {
    const std::string local = shell::LocalPath(mediaFolder, f);
    if (const std::string why = check.Problem(local); !why.empty()) {
      out << local << ": " << why << " (" << shell::Say("game ", "hra ") << gamesOf[f] << ")\n";
      ++problems;
    }
  }
  out << order.size() << shell::Say(" files of ", " souborů ") << games::Catalog().size()
      << shell::Say(" games checked, ", " her zkontrolováno, ") << problems
      << shell::Say(" cannot be used\n", " nelze použít\n");
  return problems == 0 ? 0 : kExitDamagedMedia;
}

}  // namespace menu
