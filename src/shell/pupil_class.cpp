/*
 * Keeps the class list in the store's "pupils" section, one numbered line a pupil, and checks each
 * change to it. Add, Remove, Rename and ChangePicture each reload the list with Load, check
 * against what the store holds now, write the one line through Write and reload again, so pupils_
 * and highest_ follow the store after every change. A refused change returns a ClassOutcome with
 * its ClassProblem and a message for the teacher, and writes nothing.
 */
#include "shell/pupil_class.h"

#include <algorithm>
#include <charconv>

#include "shell/log.h"
#include "shell/module1.h"
#include "shell/pupil_pictures.h"

namespace shell {

namespace {

constexpr const char* kSection = "pupils";

// The number of characters of well-formed UTF-8 text with no control characters; -1 otherwise.
int Characters(const std::string& s) {
  int count = 0;
  // Counts code points: a byte below 0x80 is one, lead bytes C2 to DF start two, E0 to EF three,
  // F0 to F4 four; any other lead byte, a stray continuation byte or a cut sequence gives -1.
  // Example: "Šárka" is 7 bytes and 5 characters.
  for (size_t i = 0; i < s.size(); ++count) {
    const unsigned char ch = static_cast<unsigned char>(s[i]);
    if (ch < 0x80) {
      // C0 controls and DEL are refused, tab among them, so a tab inside a name fails even though
      // TidyName trims it at the ends.
      if (ch < 0x20 || ch == 0x7F) return -1;
      ++i;
      continue;
    }
    const size_t len = ch >= 0xF0 && ch <= 0xF4 ? 4 : ch >= 0xE0 && ch <= 0xEF ? 3 : ch >= 0xC2 && ch < 0xE0 ? 2 : 0;
    if (len == 0 || i + len > s.size()) return -1;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
    // The C1 controls, U+0080 to U+009F.
    if (ch == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) return -1;
    i += len;
  }
  return count;
}

int NumberOf(const std::string& key) {
  int n = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  // Only a positive decimal with no leading zero counts: "07", "0", "-3" and "x" give 0, so each
  // pupil number has one spelling.
  if (ec != std::errc() || end != key.data() + key.size() || n <= 0 || key[0] == '0') return 0;
  return n;
}

ClassOutcome Refuse(ClassProblem p, std::string message) { return {p, std::move(message)}; }

}  // namespace

std::string TidyName(const std::string& typed) {
  // Only spaces and tabs are trimmed; an all-blank name becomes empty, which NameProblem refuses.
  const size_t b = typed.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return typed.substr(b, typed.find_last_not_of(" \t") - b + 1);
}

std::string NameProblem(const std::string& name) {
  const int n = Characters(name);
  if (n < 0) return "the name holds a control character or is not UTF-8 text";
  if (n == 0) return "the name is empty";
  if (n > kLongestName)
    return "the name is " + std::to_string(n) + " characters long; at most " + std::to_string(kLongestName) +
           " are allowed";
  // Empty means the name is fine; a 41-character name gets the too-long message.
  return "";
}

ClassOutcome ClassList::Load() {
  auto values = store_.ReadSection(kAppTitle, kSection);
  // On a failed read pupils_ and highest_ keep what they held.
  if (!values) return Refuse(ClassProblem::Unreadable, "the class list cannot be read; nothing was changed");
  pupils_.clear();
  highest_ = 0;
  for (const auto& [key, value] : *values) {
    const int number = NumberOf(key);
    if (number == 0) continue;
    // Every numbered line raises highest_, a removed or not understood one too, so Add never gives
    // out a number the file already has.
    highest_ = std::max(highest_, number);
    if (value.empty()) continue;  // a removed pupil
    const size_t blank = value.find(' ');
    // The value splits at its first blank: picture before, tidied name after. A value with no
    // blank is all picture with an empty name, which NameProblem refuses.
    Pupil p{number, blank == std::string::npos ? "" : TidyName(value.substr(blank + 1)), value.substr(0, blank)};
    if (!FindPupilPicture(p.picture) || !NameProblem(p.name).empty()) {
      Log::Warn("warning: the class list's line of pupil " + key + " is not understood; it is kept as it is");
      continue;
    }
    pupils_.push_back(std::move(p));
  }
  // Sorted by number, so pupils() does not follow the order the store gives.
  std::sort(pupils_.begin(), pupils_.end(), [](const Pupil& a, const Pupil& b) { return a.number < b.number; });
  return {};
}

bool ClassList::Read() { return static_cast<bool>(Load()); }

// The pointer points into pupils_, which the next Load replaces, so it must be used before the
// next change.
const Pupil* ClassList::Find(int number) const {
  for (const auto& p : pupils_)
    if (p.number == number) return &p;
  return nullptr;
}

// except lets ChangePicture keep the pupil's own picture; Add passes 0, which no pupil has, since
// numbers are positive.
ClassOutcome ClassList::PictureProblem(const std::string& picture, int except) const {
  if (!FindPupilPicture(picture)) {
    std::string known;
    for (const auto& p : kPupilPictures) known += (known.empty() ? "" : ", ") + std::string(p.id);
    return Refuse(ClassProblem::UnknownPicture, "there is no picture '" + picture + "'; the pictures are: " + known);
  }
  for (const auto& p : pupils_)
    if (p.picture == picture && p.number != except)
      return Refuse(ClassProblem::PictureTaken, "the picture '" + picture + "' is already pupil " +
                                                    std::to_string(p.number) + "'s (" + p.name + ")");
  return {};
}

ClassOutcome ClassList::Write(int number, const std::string& value) {
  // Only this pupil's key is written; the section's other lines stay as they are.
  if (!store_.WriteSection(kAppTitle, kSection, {{std::to_string(number), value}}))
    return Refuse(ClassProblem::Unwritable, "the class list cannot be written; nothing was changed");
  // The outcome is the reload's, so a list that cannot be read back after the write reports
  // Unreadable.
  return Load();
}

ClassOutcome ClassList::Add(const std::string& typed, const std::string& picture, int* number) {
  if (auto r = Load(); !r) return r;
  const std::string name = TidyName(typed);
  if (auto why = NameProblem(name); !why.empty()) return Refuse(ClassProblem::BadName, why);
  if (auto r = PictureProblem(picture, 0); !r) return r;
  // Only listed pupils count towards the limit; removed ones do not.
  if (static_cast<int>(pupils_.size()) >= kMostPupils)
    return Refuse(ClassProblem::ClassFull, "the class already has " + std::to_string(kMostPupils) + " pupils");
  // Example: pupils 1 and 3 with 2 removed give highest_ 3, so the new pupil is 4.
  const int given = highest_ + 1;
  if (auto r = Write(given, picture + " " + name); !r) return r;
  if (number) *number = given;
  return {};
}

ClassOutcome ClassList::Remove(int number) {
  if (auto r = Load(); !r) return r;
  if (!Find(number)) return Refuse(ClassProblem::NoSuchPupil, "there is no pupil " + std::to_string(number));
  // The empty value keeps the number used, so it never passes to a new pupil.
  return Write(number, "");
}

ClassOutcome ClassList::Rename(int number, const std::string& typed) {
  if (auto r = Load(); !r) return r;
  const Pupil* p = Find(number);
  if (!p) return Refuse(ClassProblem::NoSuchPupil, "there is no pupil " + std::to_string(number));
  const std::string name = TidyName(typed);
  if (auto why = NameProblem(name); !why.empty()) return Refuse(ClassProblem::BadName, why);
  // p points into the old list, but it is read before Write reloads it.
  return Write(number, p->picture + " " + name);
}

ClassOutcome ClassList::ChangePicture(int number, const std::string& picture) {
  if (auto r = Load(); !r) return r;
  const Pupil* p = Find(number);
  if (!p) return Refuse(ClassProblem::NoSuchPupil, "there is no pupil " + std::to_string(number));
  if (auto r = PictureProblem(picture, number); !r) return r;
  return Write(number, picture + " " + p->name);
}

}  // namespace shell
