#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace record { class Sink; }

namespace shell {

class MediaCheck;

// Plays clip files in the background, several at once.
class SoundService {
 public:
  virtual ~SoundService() = default;
  // A local file path. A clip that cannot be played is reported by the service, once.
  virtual void Play(const std::string& file) = 0;
  // Stops the file wherever it still sounds (or waits to); false when it has already ended.
  virtual bool Stop(const std::string& file) = 0;
  virtual void StopAll() = 0;
};

// Clips recorded in the teacher's own voice, which play in place of the shipped ones.
class OwnVoice {
 public:
  virtual ~OwnVoice() = default;
  // The local file of a take recorded for the clip (program's path form) and how long it speaks;
  // false when there is none that can be played, and the shipped clip plays.
  virtual bool Take(const std::string& clip, std::string& file, int& ms) = 0;
};

struct ScreenMode {
  std::int32_t width = 0, height = 0, bits = 0;
  bool operator==(const ScreenMode&) const = default;
};

// The display the program runs on.
class DisplayModes {
 public:
  virtual ~DisplayModes() = default;
  virtual bool ReadCurrent(ScreenMode& mode) = 0;
  // The i-th mode the system lists; false past the last.
  virtual bool Enumerate(int i, ScreenMode& mode) = 0;
  // Sets a mode for this run only; false when the system refuses.
  virtual bool Change(const ScreenMode& mode) = 0;
};

// Held while values are read, changed and written back; let go when destroyed.
class StoreLock {
 public:
  virtual ~StoreLock() = default;
};

// Text values per user, by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Holds the store against other programs' changes until the lock is destroyed, so that a
  // read, a change and a write made under it lose nobody's change; nothing, and why, when it
  // cannot be had in a bounded time. A store no other program shares holds nothing.
  virtual std::unique_ptr<StoreLock> Hold(const std::string& /*app*/, std::string& /*why*/) {
    return std::make_unique<StoreLock>();
  }
  // The caller found values it cannot use: a copy of the file as it is now is kept before the
  // next save over it.
  virtual void MarkDamaged(const std::string& /*app*/) {}
  // Whether the file as last read held lines that could not be read (a copy of it is kept).
  virtual bool Damaged(const std::string& /*app*/) { return false; }
  // The values of one section, empty when nothing is stored; nothing when the store cannot be read.
  virtual std::optional<std::map<std::string, std::string>> ReadSection(const std::string& app,
                                                                         const std::string& section) = 0;
  // Stores the values into the section, keeping every other value; false when it cannot write.
  virtual bool WriteSection(const std::string& app, const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& values) = 0;
  // Makes the section hold these values and no others, as one save: how a damaged file's sound
  // part is written back without the lines that were passed over. False when it cannot write.
  virtual bool ReplaceSection(const std::string& /*app*/, const std::string& /*section*/,
                              const std::vector<std::pair<std::string, std::string>>& /*values*/) {
    return false;
  }
};

class Random {
 public:
  virtual ~Random() = default;
  // A number in [0, 1).
  virtual double Next() = 0;
};

class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void Beep() = 0;
};

// Services that do nothing, for a run without sound or display, and for tests.
class NullSound : public SoundService {
 public:
  void Play(const std::string&) override {}
  bool Stop(const std::string&) override { return false; }
  void StopAll() override {}
};

class NullDisplayModes : public DisplayModes {
 public:
  bool ReadCurrent(ScreenMode&) override { return false; }
  bool Enumerate(int, ScreenMode&) override { return false; }
  bool Change(const ScreenMode&) override { return false; }
};

class NullBeeper : public Beeper {
 public:
  void Beep() override {}
};

// The pupils of a class who share this PC: the class list and each pupil's own ratings, kept
// apart from the settings of a PC with no class.
class ClassFiles {
 public:
  virtual ~ClassFiles() = default;
  virtual SettingsStore& List() = 0;
  // The store of one pupil's ratings, named by the pupil's number.
  virtual SettingsStore& Ratings(int pupil) = 0;
  // Puts the class's ratings as CSV where the teacher finds them; the file written, or nothing
  // and why not.
  virtual std::string SaveExport(const std::string& csv, std::string& why) = 0;
  // Deletes one pupil's ratings for good; false when they are still there.
  virtual bool DeleteRatings(int pupil) = 0;
  // Whether a ratings file of that number is there, so that its number is not given again.
  virtual bool RatingsExist(int /*pupil*/) { return false; }
  // Whether the class's folder is there, holding its class list: a share renamed away or
  // unmounted (its bare mount point left) is not.
  virtual bool Reachable() { return true; }
  // This PC's user's own file for the pupils' results that wait for the class; none: they wait
  // in memory only.
  virtual SettingsStore* Pending() { return nullptr; }
  // Writes an export where the teacher named it; gives why it failed, or nothing.
  virtual std::string WriteExport(const std::string& /*file*/, const std::string& /*text*/) {
    return "exports are not written here";
  }
  // Why an export must not go to that file, or nothing. `forcible`: only because a file the
  // program did not write is there, which the teacher may ask to have replaced.
  struct ExportRefusal {
    std::string why;
    bool forcible = false;
  };
  virtual ExportRefusal RefuseExport(const std::string& /*file*/, bool /*force*/) { return {}; }
  // The highest number of a ratings file there, so that a class list that lost its lines gives
  // none of them again; 0 when there is none.
  virtual int HighestRatings() { return 0; }
};

struct Services {
  SoundService* sound;
  DisplayModes* display;
  SettingsStore* store;
  Random* random;
  Beeper* beeper;
  std::string programFolder;  // long form, local path; pictures and clips lie below it
  ClassFiles* pupils = nullptr;  // none: the ratings of the one user, as without a class
  MediaCheck* media = nullptr;   // none: a game's pictures and clips are not checked before it opens
  record::Sink* record = nullptr;  // none: what the pupils answer is not recorded
  OwnVoice* voice = nullptr;     // none: every clip is the shipped one
};

}  // namespace shell
