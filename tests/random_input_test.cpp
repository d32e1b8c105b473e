// The whole program under a long run of random input: clicks on whatever is visible, stray mouse
// releases, keys and the passing of time, across every screen, restarting the program whenever
// it is ended. Any crash fails the run, and so does any state a child could never have brought
// about by playing. The seed is printed; TULIMORA_RANDOM_SEED replays a run and
// TULIMORA_RANDOM_EVENTS makes it longer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fakes.h"
#include "help/help_strip.h"
#include "menu/frm_uvod.h"
#include "pupils/sign_in.h"
#include "pupils/class_board.h"
#include "record/record_view.h"
#include "rating/form12.h"
#include "games/game_screen.h"
#include "games/kinds/pairs.h"
#include "pupils/pupil_class.h"
#include "theme1/game1.h"
#include "theme1/game2.h"
#include "theme1/game3/game3.h"
#include "theme1/game4.h"

namespace {

using ui::colors::kGreen, ui::colors::kRed, ui::colors::kYellow;

constexpr const char* kMedia = TULIMORA_SOURCE_DIR "/media";
constexpr const char* kTryAgain = "Můžeš to zkusit znovu. Klikni na tlačítko s obrázkem nůžek";

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 0) : otherwise;
}

// The program's generator, fed from the run's own seeded one, so a seed replays the whole run
// and the program never runs out of numbers.
class SeededRandom : public shell::Random {
 public:
  explicit SeededRandom(std::mt19937_64& gen) : gen_(gen) {}
  double Next() override { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64& gen_;
};

// One run of the program, started as main() starts it, on fake services: for a child, on the
// sign-in screen of the class kept from the run before, or as the teacher's screen; or on a PC
// with no class, where the child's own board keeps its reset.
struct Program {
  Program(std::mt19937_64& gen, const fakes::Store& previous, const fakes::Pupils& previousClass, bool teacher,
          bool withClass)
      : random(gen), session({.random = &random, .withClass = withClass, .folder = kMedia}), withClass(withClass) {
    store.data = previous.data;
    pupils.list.data = previousClass.list.data;
    for (const auto& [n, r] : previousClass.ratings) pupils.ratings[n].data = r.data;
    if (teacher) {
      session.Load();
      desktop.Show(*menu);
      desktop.Show(desktop.Create<pupils::ClassBoard>(module));
    } else {
      session.Start();
    }
  }
  SeededRandom random;
  fakes::Session session;
  bool withClass;
  ui::Desktop& desktop = session.w.desktop;
  fakes::Sound& sound = session.w.sound;
  fakes::Store& store = session.w.store;
  fakes::Pupils& pupils = session.w.pupils;
  shell::Module1& module = session.w.module;
  menu::FrmUvod*& menu = session.menu;
};

void Collect(ui::Control& c, int originX, int originY, std::vector<std::pair<ui::Control*, ui::Rect>>& out) {
  for (const auto& child : c.children()) {
    ui::Control& k = *child;
    if (!k.visible || !k.enabled || k.kind == ui::Kind::Line) continue;
    const ui::Rect place{originX + k.rect.left, originY + k.rect.top, k.rect.width, k.rect.height};
    const ui::Rect seen = place.Intersect({0, 0, ui::kCanvasWidth * ui::kTwipsPerPixel, ui::kCanvasHeight * ui::kTwipsPerPixel});
    if (seen.width >= ui::kTwipsPerPixel && seen.height >= ui::kTwipsPerPixel) out.emplace_back(&k, seen);
    if (k.IsContainer()) Collect(k, place.left, place.top, out);
  }
}

// Game 3's plan as the little man walks it: he stands on a grid of his steps, a step into a wall
// is taken back, and the edges stop him. For each house, which way to walk from every place
// that leads there without passing through another house first.
class RandomRun {
 public:
  explicit RandomRun(std::uint64_t seed) : gen_(seed), seed_(seed) { Restart(); }

  void Step(std::uint64_t n) {
    event_ = n;
    const int kind = Below(100);
    // A game under way gets more time and more right answers, so that games are won and lost.
    if (games::GameScreen* f = Playing()) {
      // A ball left unsteered takes the last ball's route, wrong two times in three.
      const bool balls = dynamic_cast<theme1::Game4*>(f->game()) != nullptr;
      if (kind < 35) ClickVisible();
      else if (kind < 39) ClickAnywhere();
      else if (kind < 41) StrayRelease();
      else if (kind < 42) Key();
      else if (kind < (balls ? 75 : 62)) Hint();
      else Advance();
    } else if (auto* b = dynamic_cast<pupils::ClassBoard*>(p_->desktop.Active()); b && !b->open() && kind < 15) {
      Answer(*b);
    } else {
      if (kind < 8) ChooseGame();
      else if (kind < 50) ClickVisible();
      else if (kind < 58) ClickAnywhere();
      else if (kind < 63) StrayRelease();
      else if (kind < 73) Key();
      else Advance();
    }
    if (p_->module.finished()) {
      ++seen_["program ended"];
      CheckStore();
      Restart();
    }
    Check();
  }

  // The first failure ends the run; each one tells the events that led to it.
  bool failed() const { return ::testing::Test::HasFailure(); }
  const std::map<std::string, int>& seen() const { return seen_; }

 private:
  int Below(int n) { return static_cast<int>(gen_() % static_cast<std::uint64_t>(n)); }
  void Note(const std::string& what) {
    recent_.push_back(std::to_string(event_) + ": " + what);
    if (recent_.size() > 25) recent_.pop_front();
  }
  std::string Trail() const {
    std::ostringstream s;
    s << "seed " << seed_ << ", event " << event_ << "; the last events:\n";
    for (const auto& r : recent_) s << "  " << r << "\n";
    return s.str();
  }

  void Restart() {
    fakes::Store kept;
    fakes::Pupils keptClass;
    if (p_) {
      kept.data = p_->store.data;
      keptClass.list.data = p_->pupils.list.data;
      for (const auto& [n, r] : p_->pupils.ratings) keptClass.ratings[n].data = r.data;
    } else {
      keptClass.list.data["Tulimora/pupils"] = {{"1", "fox Anna"}, {"2", "cat Petr"}, {"3", "owl Eva"}};
    }
    p_.reset();
    // One start in eight is the teacher's; one in four is on a PC without a class.
    const bool teacher = Below(8) == 0;
    p_ = std::make_unique<Program>(gen_, kept, keptClass, teacher, teacher || Below(4) != 0);
    p_->desktop.clock().onFire = [this](const ui::Timer& t) {
      if (t.owner() && t.owner()->discarded())
        ADD_FAILURE() << "timer " << t.name() << " of the discarded window " << t.owner()->name << " fired\n" << Trail();
    };
    // A game screen shown is a fresh one: New game, the end of a tour and Enter all make one.
    p_->desktop.onVisibility = [this, log = p_->desktop.onVisibility](const ui::Window& w, bool shown) {
      log(w, shown);
      if (shown && dynamic_cast<const games::GameScreen*>(&w)) {
        ++seen_["game screen opened"];
        ++opened_;
        endedMarkers_.clear();
      }
    };
    awayFromMenu_ = false;
    endedMarkers_.clear();
    Note("program started");
  }

  void Press(int x, int y, int rx, int ry) {
    p_->desktop.MouseDown(x, y, ui::MouseButton::Left);
    p_->desktop.MouseUp(rx, ry, ui::MouseButton::Left);
  }

  // The game screen with a game started and not yet over.
  games::GameScreen* Playing() const {
    auto* f = dynamic_cast<games::GameScreen*>(p_->desktop.Active());
    if (!f || f->HelpTourOpen() || f->Command2->enabled) return nullptr;
    const int g = p_->module.CurrentGame;
    if (f->pic[g]->rect.left == games::GameScreen::kOutOfSight || f->lSound->caption == kTryAgain) return nullptr;
    return f;
  }

  void ClickVisible() {
    ui::Window* w = p_->desktop.Active();
    if (!w) return;
    std::vector<std::pair<ui::Control*, ui::Rect>> targets, buttons;
    Collect(*w, 0, 0, targets);
    for (const auto& t : targets)
      if (t.first->kind == ui::Kind::Button) buttons.push_back(t);
    // Half the clicks go to buttons, or a screen full of labels and circles would hold the run.
    const auto& from = !buttons.empty() && Below(2) ? buttons : targets;
    if (from.empty()) return;
    auto [c, seen] = from[Below(static_cast<int>(from.size()))];
    // The bells end the program; a child rarely rings them, or the games would never be played.
    if (c->name == "Command4" && Below(20) != 0) return;
    // A child at play seldom leaves the game.
    static const std::set<std::string> kLeaving{"ngame", "Command5", "helpy", "cvyhod"};
    if (games::GameScreen* f = Playing()) {
      if (c->parent() == f->Frame1 && kLeaving.count(c->name) && Below(30) != 0) return;
      // Nor does a child send every ball astray: game 4 is won at 24 of 30.
      if (auto* g4 = dynamic_cast<theme1::Game4*>(f->game()); g4 && c->parent() == g4->farrow && Below(8) != 0) return;
    }
    const int x = (seen.left + Below(seen.width)) / ui::kTwipsPerPixel;
    const int y = (seen.top + Below(seen.height)) / ui::kTwipsPerPixel;
    Note("click " + w->name + "." + c->name + (c->index >= 0 ? "(" + std::to_string(c->index) + ")" : "") +
         " at " + std::to_string(x) + "," + std::to_string(y));
    Press(x, y, x, y);
  }

  void ClickAnywhere() {
    const int x = Below(ui::kCanvasWidth), y = Below(ui::kCanvasHeight);
    Note("click at " + std::to_string(x) + "," + std::to_string(y));
    Press(x, y, x, y);
  }

  // A button pressed in one place and let go in another, or a release with no press before it.
  void StrayRelease() {
    const int x = Below(ui::kCanvasWidth), y = Below(ui::kCanvasHeight);
    const int rx = Below(ui::kCanvasWidth), ry = Below(ui::kCanvasHeight);
    if (Below(2)) {
      Note("press at " + std::to_string(x) + "," + std::to_string(y) + ", release at " + std::to_string(rx) + "," + std::to_string(ry));
      p_->desktop.MouseDown(x, y, ui::MouseButton::Left);
      p_->desktop.MouseMove(rx, ry);
    } else {
      Note("release at " + std::to_string(rx) + "," + std::to_string(ry));
    }
    p_->desktop.MouseUp(rx, ry, Below(4) ? ui::MouseButton::Left : ui::MouseButton::Right);
  }

  void Key() {
    const int r = Below(100);
    const int key = r < 2 ? ui::keys::kEscape : r < 40 ? ui::keys::kEnter : r < 75 ? ui::keys::kSpace
                  : r < 80 ? ui::keys::kTab : r < 85 ? ui::keys::kLeft + Below(4) : r < 88 ? ui::keys::kBackspace
                  : r < 94 ? '0' + Below(10) : 'A' + Below(26);
    Note("key " + std::to_string(key));
    p_->desktop.KeyDown(key);
    // Letters and digits come as text too, as the keyboard gives them; now and then a piece of
    // text pasted, of any letters.
    static const char* const kPieces[] = {"ř", "Ž", " ", "\u200B", "\xFF", "Ája Nováková", "=1+2"};
    if (key >= '0' && key <= 'Z') p_->desktop.TextInput(std::string(1, static_cast<char>(key)));
    if (Below(20) == 0) p_->desktop.TextInput(kPieces[Below(7)]);
  }

  // At the teacher's gate: the right answer typed now and then, so that the board is reached.
  void Answer(pupils::ClassBoard& b) {
    if (b.waitLeft() > 0) return Advance();
    const std::string answer = std::to_string(b.a() * b.b());
    Note("hint the gate's answer " + answer);
    for (char ch : answer) p_->desktop.TextInput(std::string(1, ch));
    p_->desktop.KeyDown(ui::keys::kEnter);
  }

  void Advance() {
    const int r = Below(100);
    const int ms = r < 60 ? 1 + Below(400) : r < 90 ? 400 + Below(2000) : 2000 + Below(20000);
    Note("advance " + std::to_string(ms) + " ms");
    p_->desktop.Advance(ms);
  }

  void ClickControl(const ui::Control& c, const std::string& why) {
    Note("hint " + why + ": " + c.name);
    fakes::ClickOn(p_->desktop, c);
  }

  // Plays the game on the screen the right way now and then, so that games are won as well as
  // lost and the board gets its green circles.
  // On the menu: a theme that has games, one of its games, and Enter.
  void ChooseGame() {
    if (p_->desktop.Active() != p_->menu) return Advance();
    menu::FrmUvod& m = *p_->menu;
    // A theme whose games are there.
    std::vector<int> themes;
    for (const games::CatalogRow& row : games::Catalog())
      if (themes.empty() || themes.back() != row.theme) themes.push_back(row.theme);
    const int theme = themes[Below(static_cast<int>(themes.size()))];
    ClickControl(*m.tema[theme], "theme " + std::to_string(theme));
    const int n = 1 + Below(4);
    if (m.info[n]->enabled) ClickControl(*m.info[n], "a game");
    if (Below(2)) ClickControl(*m.vstup, "Enter");
  }

  // A hand that checks the program after every event it gives, as the run does.
  class CheckingHand : public games::Hand {
   public:
    explicit CheckingHand(RandomRun& run) : run_(run) {}
    void Click(int x, int y) override {
      run_.Note("the player clicks at " + std::to_string(x) + "," + std::to_string(y));
      run_.Press(x, y, x, y);
      run_.Check();
    }
    void Drag(int fx, int fy, int tx, int ty) override {
      run_.Note("the player drags from " + std::to_string(fx) + "," + std::to_string(fy) + " to " +
                std::to_string(tx) + "," + std::to_string(ty));
      run_.p_->desktop.MouseDown(fx, fy, ui::MouseButton::Left);
      for (int i = 1; i <= 6; ++i) run_.p_->desktop.MouseMove(fx + (tx - fx) * i / 6, fy + (ty - fy) * i / 6);
      run_.p_->desktop.MouseUp(tx, ty, ui::MouseButton::Left);
      run_.Check();
    }
    void Wait(int ms) override {
      run_.p_->desktop.Advance(ms);
      run_.Check();
    }

   private:
    RandomRun& run_;
  };

  // Plays the game on the screen deliberately, through the game's own player, in a mood drawn
  // for each screen: mostly right, half and half, or mostly wrong, so that every game is won
  // and lost (a pexeso is lost only by many misses) and the board gets green circles as well
  // as red ones.
  void Hint() {
    games::GameScreen* f = Playing();
    if (!f) return Advance();
    // A new screen is known by the number of screens opened, not by its address, which the next
    // one may reuse: the run stays the same on every build.
    if (opened_ != moodOf_) {
      moodOf_ = opened_;
      mood_ = Below(3);
    }
    const int roll = Below(6);
    const bool right = mood_ == 0 ? roll == 0 : mood_ == 1 ? roll < 3 : true;
    Note(std::string("hint: the player answers ") + (right ? "right" : "wrong"));
    CheckingHand hand(*this);
    // A game that shows its board before it asks, or speaks a question to its end, takes no
    // answer yet: the child waits, as long as ten seconds.
    for (int tries = 0; tries < 20 && Playing() == f && !f->game()->Answer(right, hand); ++tries) hand.Wait(500);
  }

  void Fail(const std::string& what) { ADD_FAILURE() << what << "\n" << Trail(); }
  void Within(const char* what, int v, int lo, int hi) {
    if (v < lo || v > hi)
      Fail(std::string(what) + " is " + std::to_string(v) + ", outside " + std::to_string(lo) + ".." + std::to_string(hi));
  }

  void CheckRating(const std::string& where, const std::string& name, const std::string& v) {
    if (v != "" && v != "0" && v != "1") Fail(where + " " + name + " holds \"" + v + "\"");
  }

  // What the program stored: rating cells alone, each one empty, 0 or 1, for the PC and for
  // each pupil; a class whose pupils each have a picture of their own.
  void CheckStore() {
    std::vector<const fakes::Store*> stores{&p_->store};
    for (const auto& [n, r] : p_->pupils.ratings) stores.push_back(&r);
    for (const fakes::Store* store : stores) {
      auto it = store->data.find("Tulimora/1.1");
      if (it == store->data.end()) continue;
      for (const auto& [k, v] : it->second) {
        if (!cells_.count(k)) Fail("the store holds \"" + k + "\", which is no rating cell");
        CheckRating("stored", k, v);
      }
    }
    pupils::ClassList list(p_->pupils.list);
    if (!list.Read()) return Fail("the class list cannot be read");
    if (!list.problems().empty()) Fail("the class list holds a line passed over: " + list.problems()[0]);
    std::set<std::string> pictures;
    for (const auto& pupil : list.pupils())
      if (!pictures.insert(pupil.picture).second) Fail("two pupils have the picture " + pupil.picture);
  }

  void CheckClips() {
    for (; clipsChecked_ < p_->sound.played.size(); ++clipsChecked_) {
      const std::string& clip = p_->sound.played[clipsChecked_];
      if (existing_.count(clip)) continue;
      if (!std::filesystem::is_regular_file(clip)) Fail("the clip " + clip + " is not in the media folder");
      existing_.insert(clip);
    }
  }

  void CheckMenu(const menu::FrmUvod& m) {
    int open = 0;
    for (int n = 1; n <= games::kGamesPerTheme; ++n) open += m.hra[n]->visible;
    if (open > 1) Fail("more than one preview is open");
  }

  void CheckMarkers(games::GameScreen& f, int judged) {
    const int count = f.sheet().markers;
    int coloured = 0;
    bool gap = false;
    for (int i = 1; i <= games::GameScreen::kMarkers; ++i) {
      const ui::Color c = f.indicat[i]->backColor;
      if (c != kYellow && c != kGreen && c != kRed) Fail("marker " + std::to_string(i) + " has the colour " + std::to_string(c));
      if (c == kYellow) {
        gap = true;
        continue;
      }
      ++coloured;
      if (gap) Fail("marker " + std::to_string(i) + " is coloured after a yellow one");
      if (i > count) Fail("marker " + std::to_string(i) + " is coloured in a game of " + std::to_string(count));
    }
    if (coloured > count) Fail(std::to_string(coloured) + " markers coloured in a game of " + std::to_string(count));
    if (coloured > judged) Fail(std::to_string(coloured) + " markers coloured after " + std::to_string(judged) + " tasks");
  }

  void CheckGameScreen(games::GameScreen& f) {
    const int game = p_->module.CurrentGame;
    if (games::Round* r = f.round()) {
      Within("tasks given", r->given(), 0, r->rules().lostAt);
      Within("CurrentTask", f.CurrentTask, 0, r->rules().tasks - 1);
      CheckMarkers(f, r->given());
    }
    if (auto* g2 = dynamic_cast<theme1::Game2*>(f.game())) {
      Within("RedSquareCount", g2->RedSquareCount, 8, 1 << 30);
      Within("the head's left", g2->man->rect.left, -theme1::Game2::kStep, 14055);
      Within("the head's top", g2->man->rect.top, -theme1::Game2::kStep, 9255);
    } else if (auto* g3 = dynamic_cast<theme1::Game3*>(f.game())) {
      Within("the man's left", g3->stand->rect.left, 0, 14055 - theme1::Game3::kManWidth);
      Within("the man's top", g3->stand->rect.top, 0, 9255 - theme1::Game3::kManHeight);
    } else if (auto* g4 = dynamic_cast<theme1::Game4*>(f.game())) {
      Within("BallCount", g4->BallCount, 0, theme1::Game4::kBalls);
      Within("BallsRight", g4->BallsRight, 0, theme1::Game4::kToWin);
      Within("BallColour", g4->BallColour, 0, 3);
      if (g4->BallsRight > g4->BallCount) Fail("more balls right than balls landed");
      if (g4->YellowRight + g4->BlueRight + g4->RedRight != g4->BallsRight) Fail("the right balls do not add up");
      CheckMarkers(f, g4->BallsRight);
      for (int i = 1; i <= games::GameScreen::kMarkers; ++i)
        if (f.indicat[i]->backColor == kRed) Fail("a red marker in game 4");
    } else if (auto* pairs = dynamic_cast<games::kinds::Pairs*>(f.game())) {
      Within("moves", pairs->moves(), 0, static_cast<int>(pairs->bars.size()));
      for (int i = 1; i <= games::GameScreen::kMarkers; ++i)
        if (f.indicat[i]->backColor == kRed) Fail("a red marker in a pexeso");
    } else if (!f.round()) {
      Fail("the game screen has no game " + std::to_string(game));
    }

    // What was reached, so that the run is known to have gone everywhere.
    const std::string name = "game " + (f.theme() == 1 ? "" : std::to_string(f.theme()) + ".") + std::to_string(game);
    if (f.HelpTourOpen()) ++seen_["game screen help tour"];
    else if (!f.Command2->enabled) ++seen_[name + " played"];
    const bool won = f.pic[game]->rect.left == games::GameScreen::kOutOfSight, lost = f.lSound->caption == kTryAgain;
    if (won) ++seen_[name + " won"];
    if (lost) ++seen_[name + " lost"];
    // An ended game takes no more answers.
    if (won || lost) {
      std::string markers;
      for (int i = 1; i <= games::GameScreen::kMarkers; ++i) markers += std::to_string(f.indicat[i]->backColor) + " ";
      if (endedMarkers_.empty()) endedMarkers_ = markers;
      else if (markers != endedMarkers_) Fail("the markers of an ended game changed");
    }
  }

  void Check() {
    if (failed()) return;
    Program& p = *p_;
    Within("CurrentTheme", p.module.CurrentTheme, 0, games::kThemes);
    Within("CurrentGame", p.module.CurrentGame, 0, games::kGamesPerTheme);
    CheckClips();
    if (p.module.CurrentPupil > 0) ++seen_["pupil signed in"];
    rating::Form12& board = *p.menu->form12;
    for (int t = 1; t <= shell::kThemeCount; ++t)
      for (int g = 1; g <= shell::kGamesPerTheme; ++g) {
        CheckRating("the cell", rating::Form12::CellName(t, g), board.Cell(t, g).caption);
        const ui::Color c = board.Circle(t, g).fillColor;
        if (c != kGreen && c != kRed) Fail("circle " + std::to_string(t) + "," + std::to_string(g) + " is neither green nor red");
      }
    ui::Window* active = p.desktop.Active();
    if (!active) return Fail("no window is shown while the program runs");
    CheckMenu(*p.menu);
    if (active == p.menu) {
      ++seen_["menu"];
      for (int n = 1; n <= games::kGamesPerTheme; ++n)
        if (p.menu->hra[n]->visible) ++seen_["preview " + std::to_string(n)];
      if (p.menu->helpStrip->running()) ++seen_["menu help tour"];
      if (awayFromMenu_) ++seen_["back to the menu"];
      awayFromMenu_ = false;
    } else if (active == &board) {
      ++seen_["rating board"];
      if (board.picka->visible) ++seen_["reset asked"];
      // A pupil's own board never wipes the pupil's record: only the teacher's screen does.
      if (board.picka->visible && p.module.CurrentPupil > 0) Fail("a signed-in pupil's board asks to reset");
    } else if (auto* f = dynamic_cast<games::GameScreen*>(active)) {
      CheckGameScreen(*f);
      awayFromMenu_ = true;
    } else if (dynamic_cast<pupils::SignIn*>(active)) {
      ++seen_["sign-in"];
    } else if (auto* teacher = dynamic_cast<pupils::ClassBoard*>(active)) {
      ++seen_[teacher->open() ? "teacher's board" : "teacher's gate"];
      if (teacher->open() && teacher->fName->visible) ++seen_["pupil's name typed"];
    } else if (auto* view = dynamic_cast<record::RecordView*>(active)) {
      ++seen_["what the pupils practised"];
      if (view->cPupil.size() != view->data().pupils.size()) Fail("the record view lacks a pupil's button");
    } else {
      Fail("an unknown window " + active->name + " is shown");
    }
  }

  static inline const std::set<std::string> cells_ = [] {
    std::set<std::string> cells;
    for (int t = 1; t <= shell::kThemeCount; ++t)
      for (int g = 1; g <= shell::kGamesPerTheme; ++g) cells.insert(shell::RatingKey(t, g));
    return cells;
  }();
  std::mt19937_64 gen_;
  std::uint64_t seed_;
  std::uint64_t event_ = 0;
  std::unique_ptr<Program> p_;
  std::deque<std::string> recent_;
  std::map<std::string, int> seen_;
  std::set<std::string> existing_;
  size_t clipsChecked_ = 0;
  bool awayFromMenu_ = false;
  long moodOf_ = -1, opened_ = 0;
  int mood_ = 2;
  std::string endedMarkers_;  // of the game screen shown, once its game has ended  // on a game or theme screen since the menu was last seen
};

TEST(RandomInput, EveryScreenHoldsUnderThreeHundredThousandRandomEvents) {
  const std::uint64_t seed = FromEnvironment("TULIMORA_RANDOM_SEED", 20240611);
  const std::uint64_t events = FromEnvironment("TULIMORA_RANDOM_EVENTS", 300000);
  std::cout << "random input: seed " << seed << " (TULIMORA_RANDOM_SEED replays it), " << events << " events\n";
  RandomRun run(seed);
  for (std::uint64_t n = 1; n <= events && !run.failed(); ++n) run.Step(n);
  std::cout << "reached:";
  for (const auto& [what, times] : run.seen()) std::cout << " [" << what << "] " << times;
  std::cout << "\n";

  // The run went everywhere a child can go.
  for (const char* where : {"menu", "preview 1", "preview 2", "preview 3", "preview 4", "menu help tour",
                            "rating board", "reset asked", "game screen opened",
                            "game screen help tour", "back to the menu", "program ended", "game 1 played",
                            "game 2 played", "game 3 played", "game 4 played", "game 1 won", "game 1 lost",
                            "game 2 won", "game 2 lost", "game 3 won", "game 3 lost", "game 4 lost", "game 4 won",
                            "sign-in", "pupil signed in", "teacher's gate", "teacher's board", "pupil's name typed"})
    EXPECT_GT(run.seen().count(where) ? run.seen().at(where) : 0, 0) << "never reached: " << where;
  // Every game of the later themes, won and lost.
  for (const games::CatalogRow& row : games::Catalog()) {
    if (row.theme == 1) continue;
    for (const char* end : {" won", " lost"}) {
      const std::string where = "game " + std::to_string(row.theme) + "." + std::to_string(row.game) + end;
      EXPECT_GT(run.seen().count(where) ? run.seen().at(where) : 0, 0) << "never reached: " << where;
    }
  }
}

}  // namespace
