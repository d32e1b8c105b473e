#pragma once
#include <memory>
#include <string>
#include <vector>

#include "shell/services.h"

namespace pupils {

struct Pupil {
  int number = 0;       // stable: never given to another pupil, and names the ratings file
  std::string name;     // as the teacher typed it; shown, never part of a path
  std::string picture;  // an id of kPupilPictures
  bool operator==(const Pupil&) const = default;
};

// Why a change of the class was refused; each has its own exit code on the command line.
enum class ClassProblem {
  None = 0,
  BadName,
  UnknownPicture,
  PictureTaken,
  NoSuchPupil,
  ClassFull,
  Unreadable,
  Unwritable,
  Busy,  // another program is changing the class, for longer than a change waits
  BadPin,
};

struct ClassOutcome {
  ClassProblem problem = ClassProblem::None;
  std::string message;  // for the teacher; empty when nothing went wrong
  explicit operator bool() const { return problem == ClassProblem::None; }
};

constexpr int kMostPupils = 40;
constexpr int kLongestName = 40;  // characters, not bytes
// Pupils' numbers lie from 1 to this; a line with another number is damage.
constexpr int kHighestNumber = 99999;
// The class list's section of the teacher: the PIN, and the gate's wrong answers.
inline constexpr const char* kTeacherSection = "teacher";

// The whole text as a decimal number; 0 when it is anything else.
int WholeNumber(const std::string& text);
// A teacher's PIN: digits only, to be typed on the gate's keys.
constexpr int kShortestPin = 4, kLongestPin = 12;

// The name as it is kept, its outer blanks dropped; a message saying what is wrong with it, or
// nothing. A name is well-formed UTF-8 of at most kLongestName characters, no control
// characters, and at least one character that shows.
std::string TidyName(const std::string& typed);
std::string NameProblem(const std::string& name);
// The number of characters of the text, malformed bytes counting one each.
int CharacterCount(const std::string& text);

// The stored form of a teacher's PIN ("sha256-<rounds>:<salt>:<hash>") and whether a typed PIN
// is the one stored.
std::string HashPin(const std::string& pin, const std::string& salt);
bool PinMatches(const std::string& stored, const std::string& typed);
std::string PinProblem(const std::string& pin);

// The class list, one line a pupil in section [pupils]: "<number>=<picture> <name>". A removed
// pupil's line stays with an empty value, and "highest=" keeps the highest number ever given,
// so that the number, and with it the ratings file that is kept, never passes to a new pupil;
// nor is a number given whose ratings file is there. Lines that do not make a pupil, and
// pupils beyond the forty places or with a picture or number another has, are passed over here,
// said in the log and kept in a copy of the file. Each change holds the store's lock from its
// reading to its writing, so that two programs changing the class at once lose nothing.
class ClassList {
 public:
  explicit ClassList(shell::SettingsStore& store) : store_(store) {}
  explicit ClassList(shell::ClassFiles& files) : store_(files.List()), files_(&files) {}

  // False when the list cannot be read; the class then counts as none.
  bool Read();
  const std::vector<Pupil>& pupils() const { return pupils_; }
  const Pupil* Find(int number) const;

  ClassOutcome Add(const std::string& name, const std::string& picture, int* number = nullptr);
  ClassOutcome Remove(int number);
  ClassOutcome Rename(int number, const std::string& name);
  ClassOutcome ChangePicture(int number, const std::string& picture);
  // An empty PIN removes it; the gate then asks a product again.
  ClassOutcome SetTeacherPin(const std::string& pin, const std::string& salt);
  // Writes back the sound part of a damaged list, a copy of it kept; `repaired` tells whether
  // there was anything to mend.
  ClassOutcome Repair(bool* repaired = nullptr);
  // The stored PIN, empty when there is none; read with the list.
  const std::string& teacherPin() const { return pin_; }
  // Lines passed over by the last reading, for the teacher.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  ClassOutcome Load();
  std::unique_ptr<shell::StoreLock> Hold(ClassOutcome& refused);
  ClassOutcome PictureProblem(const std::string& picture, int except) const;
  ClassOutcome Write(int number, const std::string& value);

  shell::SettingsStore& store_;
  shell::ClassFiles* files_ = nullptr;
  std::vector<Pupil> pupils_;
  int highest_ = 0;  // the highest number ever given, removed pupils' too
  std::vector<int> numbers_;  // every pupil's number the list names, removed and passed over too
  std::string pin_;
  std::vector<std::string> problems_;
};

}  // namespace pupils
