#pragma once
#include <string>
#include <vector>

#include "shell/services.h"

namespace shell {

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
};

struct ClassOutcome {
  ClassProblem problem = ClassProblem::None;
  std::string message;  // for the teacher; empty when nothing went wrong
  explicit operator bool() const { return problem == ClassProblem::None; }
};

constexpr int kMostPupils = 40;
constexpr int kLongestName = 40;  // characters, not bytes

// The name as it is kept, its outer blanks dropped; a message saying what is wrong with it, or
// nothing.
std::string TidyName(const std::string& typed);
std::string NameProblem(const std::string& name);

// The class list, one line a pupil in section [pupils]: "<number>=<picture> <name>". A removed
// pupil's line stays with an empty value, so that the number, and with it the ratings file that
// is kept, never passes to a new pupil. Lines that do not make a pupil are passed over here and
// kept in the file.
class ClassList {
 public:
  explicit ClassList(SettingsStore& store) : store_(store) {}

  // False when the list cannot be read; the class then counts as none.
  bool Read();
  const std::vector<Pupil>& pupils() const { return pupils_; }
  const Pupil* Find(int number) const;

  ClassOutcome Add(const std::string& name, const std::string& picture, int* number = nullptr);
  ClassOutcome Remove(int number);
  ClassOutcome Rename(int number, const std::string& name);
  ClassOutcome ChangePicture(int number, const std::string& picture);

 private:
  ClassOutcome Load();
  ClassOutcome PictureProblem(const std::string& picture, int except) const;
  ClassOutcome Write(int number, const std::string& value);

  SettingsStore& store_;
  std::vector<Pupil> pupils_;
  int highest_ = 0;  // the highest number ever given, removed pupils' too
};

}  // namespace shell
