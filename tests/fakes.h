#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "games/desktop_hand.h"
#include "menu/frm_uvod.h"
#include "rating/form12.h"
#include "record/record_view.h"
#include "shell/record_sink.h"
#include "shell/log.h"
#include "shell/module1.h"
#include "shell/services.h"
#include "ui/desktop.h"

namespace fakes {

// Every outside event in the order it happened, for tests of ordering.
struct Journal {
  std::vector<std::string> lines;
};

class Sound : public shell::SoundService {
 public:
  explicit Sound(Journal* j = nullptr) : journal(j) {}
  void Play(const std::string& file) override {
    playing.push_back(file);
    played.push_back(file);
    if (journal) journal->lines.push_back("play " + file);
    if (clock) heard.push_back({file, clock->now(), clock->now() + (lengthOf ? lengthOf(file) : 0), false});
  }
  // A clip plays until it is stopped: the fake's clips never end by themselves, unless the test
  // gives them a clock and a length.
  bool Stop(const std::string& file) override {
    Heard* sounding = Sounding(file);
    const bool ended = clock && !sounding;  // on a clock, a clip past its length has ended
    if (std::erase(playing, file) == 0 || ended) return false;
    stopped.push_back(file);
    if (journal) journal->lines.push_back("stop " + file);
    if (sounding) Cut(*sounding);
    return true;
  }
  void StopAll() override {
    playing.clear();
    if (journal) journal->lines.push_back("stop");
    for (Heard& h : heard)
      if (clock && h.to > clock->now()) Cut(h);
  }
  Journal* journal;
  std::vector<std::string> played, playing;
  std::vector<std::string> stopped;  // each clip cut short by Stop, in order

  // On a clock, every clip as it was heard: from its start to its end or to where it was cut.
  struct Heard {
    std::string file;
    std::int64_t from, to;
    bool cut;
  };
  const ui::Clock* clock = nullptr;
  std::function<int(const std::string& file)> lengthOf;
  std::vector<Heard> heard;

 private:
  Heard* Sounding(const std::string& file) {
    if (!clock) return nullptr;
    for (auto h = heard.rbegin(); h != heard.rend(); ++h)
      if (h->file == file && h->to > clock->now()) return &*h;
    return nullptr;
  }
  void Cut(Heard& h) {
    h.to = clock->now();
    h.cut = true;
  }
};

class Display : public shell::DisplayModes {
 public:
  explicit Display(Journal* j = nullptr) : journal(j) {}
  bool ReadCurrent(shell::ScreenMode& m) override {
    m = current;
    return readable;
  }
  bool Enumerate(int i, shell::ScreenMode& m) override {
    ++enumerated;
    if (i < 0 || i >= static_cast<int>(modes.size())) return false;
    m = modes[i];
    return true;
  }
  bool Change(const shell::ScreenMode& m) override {
    if (journal) journal->lines.push_back("mode");
    changes.push_back(m);
    if (refuse) return false;
    current = m;
    return true;
  }
  Journal* journal;
  shell::ScreenMode current{1024, 768, 32};
  std::vector<shell::ScreenMode> modes;
  std::vector<shell::ScreenMode> changes;
  bool readable = true, refuse = false;
  int enumerated = 0;
};

class Store : public shell::SettingsStore {
 public:
  explicit Store(Journal* j = nullptr) : journal(j) {}
  std::optional<std::map<std::string, std::string>> ReadSection(const std::string& app,
                                                                 const std::string& section) override {
    if (journal) journal->lines.push_back("load");
    if (unreadable) return std::nullopt;
    return data[app + "/" + section];
  }
  bool WriteSection(const std::string& app, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& values) override {
    if (journal) journal->lines.push_back("save");
    ++writes;
    if (unwritable) return false;
    for (const auto& [k, v] : values) data[app + "/" + section][k] = v;
    return true;
  }
  bool ReplaceSection(const std::string& app, const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& values) override {
    if (unwritable) return false;
    data[app + "/" + section].clear();
    return WriteSection(app, section, values);
  }
  std::string Get(const std::string& key) { return data["Tulimora/1.1"][key]; }
  Journal* journal;
  std::map<std::string, std::map<std::string, std::string>> data;
  bool unreadable = false, unwritable = false;
  int writes = 0;
};

// A class's list and each pupil's ratings, each in a store of its own.
class Pupils : public shell::ClassFiles {
 public:
  shell::SettingsStore& List() override { return list; }
  shell::SettingsStore& Ratings(int pupil) override { return ratings[pupil]; }
  std::string SaveExport(const std::string& csv, std::string& why) override {
    why = exportFails;
    if (!why.empty()) return "";
    exported = csv;
    return "/home/ucitel/tulimora-hodnoceni.csv";
  }
  bool DeleteRatings(int pupil) override {
    deleted.push_back(pupil);
    ratings.erase(pupil);
    return true;
  }
  bool Reachable() override { return reachable; }
  bool reachable = true;
  std::vector<int> deleted;
  std::string exported, exportFails;
  Store list;
  std::map<int, Store> ratings;
};

// Gives the test's numbers in order. Running out fails the test at once rather than repeating a
// number, which would hang a draw that waits for a free one.
class Random : public shell::Random {
 public:
  double Next() override {
    if (seeded) return static_cast<double>(generator() >> 11) * 0x1.0p-53;
    if (next >= values.size()) {
      ADD_FAILURE() << "the program drew more random numbers than the test gave (" << values.size() << ")";
      throw std::runtime_error("random numbers ran out");
    }
    return values[next++];
  }
  std::vector<double> values;
  size_t next = 0;
  // Tests that play whole games draw from a seeded generator instead.
  bool seeded = false;
  std::mt19937_64 generator{7};
};

// Records when each beep sounds, on the program's clock.
class Beeper : public shell::Beeper {
 public:
  explicit Beeper(const ui::Clock& c) : clock(c) {}
  void Beep() override { times.push_back(clock.now()); }
  const ui::Clock& clock;
  std::vector<std::int64_t> times;
};

// Captures the log for the length of a test.
class LogCapture {
 public:
  explicit LogCapture(bool verbose = true) {
    shell::Log::SetVerbose(verbose);
    shell::Log::SetSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~LogCapture() {
    shell::Log::SetVerbose(false);
    shell::Log::SetSink([](const std::string&) {});
  }
  std::vector<std::string> lines;
};

// What a test puts in the place of the fakes: a real service, the real media, no class.
struct Setup {
  shell::SoundService* sound = nullptr;
  shell::Random* random = nullptr;
  shell::ClassFiles* pupils = nullptr;  // none: the fake class
  bool withClass = true;
  shell::MediaCheck* media = nullptr;
  std::string folder = "/opt/tulimora";
};

// A whole program on fake services and the virtual clock.
struct World {
  explicit World(const Setup& s = {})
      : module(desktop, shell::Services{s.sound ? s.sound : &sound, &display, &store, s.random ? s.random : &random,
                                        &beeper, s.folder, !s.withClass ? nullptr : s.pupils ? s.pupils : &pupils,
                                        s.media, &record}) {
    // The teacher's screens, given to the class's board as the program gives them.
    record::AddToTeachersBoard();
  }
  ui::Desktop desktop;
  Journal journal;
  Sound sound{&journal};
  Display display{&journal};
  Store store{&journal};
  Random random;
  Beeper beeper{desktop.clock()};
  Pupils pupils;
  record::MemorySink record;
  shell::Module1 module;
};

}  // namespace fakes

namespace fakes {

// Clicks the middle of a control the way the mouse would: the click reaches the control only
// if it is visible, enabled and on top there.
inline void ClickOn(ui::Desktop& desktop, const ui::Control& c) { games::DesktopHand(desktop).ClickOn(c); }

}  // namespace fakes

namespace fakes {

// The program as main() starts it, on fake services: every test that runs the program starts
// it here. Tests that fill the store or the display first start the program themselves.
struct Session {
  explicit Session(const Setup& s = {}) : w(s) {}
  World w;
  menu::FrmUvod* menu = nullptr;
  rating::Form12* board = nullptr;
  // A new menu made, before anything of it is loaded.
  void Make() {
    menu = &w.desktop.Create<menu::FrmUvod>(w.module);
    made_ = true;
  }
  // The menu made unless it was just made, and loaded with the rating board and the cells; not
  // shown yet.
  void Load() {
    if (!made_) Make();
    made_ = false;
    menu->Load();
    board = menu->form12;
  }
  // The menu shown and, on a PC with a class, the sign-in screen over it.
  void Start() {
    Load();
    w.desktop.Show(*menu);
    menu->SignInAtStart();
  }
  void Click(const ui::Control& c) { ClickOn(w.desktop, c); }

 private:
  bool made_ = false;  // a menu made and not loaded yet
};

struct App : ::testing::Test, Session {};

}  // namespace fakes
