/*
 * Reads and changes the class list, kept as a section of a settings store, and checks pupils'
 * names and pictures and the teacher's PIN. Each change follows the same order: Hold takes the
 * store's lock, Load rereads the list under it, the request is checked against that fresh state,
 * one write is made, and Load runs again so the in-memory pupils match the file. Load rebuilds
 * every piece of state (pupils, numbers, highest number, PIN, problems) and passes over lines that
 * make no pupil, marking the store damaged when there are any.
 */
#include "pupils/pupil_class.h"

#include <algorithm>
#include <charconv>

#include "pupils/pupil_pictures.h"
#include "shell/language.h"
#include "shell/log.h"
#include "shell/module1.h"
#include "shell/sha256.h"
#include "shell/utf8.h"

namespace pupils {

using namespace shell;

namespace {

constexpr const char* kSection = "pupils";

constexpr const char* kHighestKey = "highest";
// The round count is also written into the stored PIN's prefix, and PinMatches requires that same
// prefix, so changing it makes every stored PIN fail to match.
constexpr int kPinRounds = 20000;

// Characters the sign-in screen cannot show as they are: they turn the text around (the bidi
// controls) or break its line, or no font has a picture for them (private use, non-characters).
bool Undrawable(long cp) {
  // `(cp & 0xFFFE) == 0xFFFE` catches U+xFFFE and U+xFFFF in every plane; `cp >= 0xF0000` covers
  // the supplementary private-use planes and anything above them.
  return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069) || cp == 0x2028 || cp == 0x2029 || (cp >= 0xE000 && cp <= 0xF8FF) ||
         cp >= 0xF0000 || (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
}

// Marks that sit on the letter before them; alone they are drawn on nothing.
bool Combining(long cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x0483 && cp <= 0x0489) || (cp >= 0x0591 && cp <= 0x05BD) ||
         (cp >= 0x0610 && cp <= 0x061A) || (cp >= 0x064B && cp <= 0x065F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
         (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0x302A && cp <= 0x302F) ||
         (cp >= 0x3099 && cp <= 0x309A) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

enum class Text { Sound, Control, Undrawable };

// The number of characters of the text; `visible` tells whether one of them shows by itself.
int Characters(const std::string& s, bool& visible, Text& text) {
  // Stops at the first control character or malformed byte, returning the count so far with
  // Text::Control; an undrawable character does not stop the scan, so a later control still
  // overrides it. For example, "e" followed by U+0301 gives 2 with `visible` true, while U+0301
  // alone gives 1 with `visible` false.
  int count = 0;
  visible = false;
  text = Text::Sound;
  for (size_t i = 0; i < s.size(); ++count) {
    size_t len = 0;
    const long cp = DecodeUtf8(s, i, len);
    // Controls, C0 and C1.
    if (cp < 0 || cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
      text = Text::Control;
      return count;
    }
    if (Undrawable(cp)) text = Text::Undrawable;
    visible = visible || (!Invisible(cp) && !Combining(cp));
    i += len;
  }
  return count;
}

// Accepts only the plain decimal form from 1 to kHighestNumber; a leading zero is refused, so
// "007" cannot stand for the same pupil as "7". "0", "-5" and "100000" all give 0. An empty key
// fails `n > 0` before `key[0]` is read.
int NumberOf(const std::string& key) {
  const int n = WholeNumber(key);
  return n > 0 && n <= kHighestNumber && key[0] != '0' ? n : 0;
}

ClassOutcome Refuse(ClassProblem p, std::string message) { return {p, std::move(message)}; }

ClassOutcome Unwritable() {
  return Refuse(ClassProblem::Unwritable,
                Say("the class list cannot be written; nothing was changed", "seznam třídy nelze zapsat; nic nebylo změněno"));
}

ClassOutcome NoPupil(int number) {
  return Refuse(ClassProblem::NoSuchPupil, Say("there is no pupil ", "ve třídě není žák č. ") + std::to_string(number));
}

std::string NotANumber() {
  return Say("is not a number from 1 to ", "není číslo od 1 do ") + std::to_string(kHighestNumber);
}

}  // namespace

// Strips only spaces and tabs; an all-blank name becomes empty, so "  Ann\t" gives "Ann".
std::string TidyName(const std::string& typed) {
  const size_t b = typed.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return typed.substr(b, typed.find_last_not_of(" \t") - b + 1);
}

int WholeNumber(const std::string& text) {
  int n = 0;
  // A partial parse ("12a"), a leading blank or plus sign, and an out-of-range value all give 0,
  // because both the error code and the end position must match the whole text.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

int CharacterCount(const std::string& text) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    size_t len = 1;
    // A malformed sequence advances one byte, so each bad byte counts as one character.
    if (DecodeUtf8(text, i, len) < 0) len = 1;
    i += len;
  }
  return count;
}

std::string NameProblem(const std::string& name) {
  bool visible = false;
  Text text = Text::Sound;
  const int n = Characters(name, visible, text);
  // The control check must come first: Characters returns early on a control, so `n` is then only
  // the count before it. The length limit counts characters, not bytes, so a name with many
  // two-byte letters is not cut short.
  if (text == Text::Control)
    return Say("the name holds a control character or is not UTF-8 text",
               "jméno obsahuje řídicí znak nebo není text v UTF-8");
  if (text == Text::Undrawable)
    return Say("the name holds a character the sign-in screen cannot show (a private or reserved character, "
               "a line break or a change of writing direction)",
               "jméno obsahuje znak, který přihlašovací obrazovka nezobrazí (soukromý nebo vyhrazený znak, "
               "zalomení řádku nebo změnu směru písma)");
  if (n == 0) return Say("the name is empty", "jméno je prázdné");
  if (!visible) return Say("the name holds no letter that shows", "ve jméně není žádné viditelné písmeno");
  if (n > kLongestName)
    return Say("the name is ", "jméno má ") + std::to_string(n) + Say(" characters long; at most ", " znaků; smí mít nejvýše ") +
           std::to_string(kLongestName) + Say(" are allowed", "");
  return "";
}

std::string HashPin(const std::string& pin, const std::string& salt) {
  // The first digest is of salt and PIN; each later round hashes the previous raw 32-byte digest
  // followed by salt and PIN again, for kPinRounds digests in all.
  auto digest = Sha256(salt + pin);
  for (int i = 1; i < kPinRounds; ++i)
    digest = Sha256(std::string(reinterpret_cast<const char*>(digest.data()), digest.size()) + salt + pin);
  return "sha256-" + std::to_string(kPinRounds) + ":" + salt + ":" + Hex(digest.data(), digest.size());
}

bool PinMatches(const std::string& stored, const std::string& typed) {
  // The salt is the text between the first and the last colon, and the hex hash holds no colon.
  // The typed PIN is hashed with that salt and the whole stored string is compared. An empty or
  // malformed string, or one with another round count, never matches.
  const size_t a = stored.find(':'), b = stored.rfind(':');
  if (a == std::string::npos || a == b || stored.substr(0, a) != "sha256-" + std::to_string(kPinRounds)) return false;
  return HashPin(typed, stored.substr(a + 1, b - a - 1)) == stored;
}

std::string PinProblem(const std::string& pin) {
  // Because only ASCII digits pass, the byte length equals the digit count.
  if (pin.size() < static_cast<size_t>(kShortestPin) || pin.size() > static_cast<size_t>(kLongestPin) ||
      pin.find_first_not_of("0123456789") != std::string::npos)
    return Say("a PIN is ", "PIN musí mít ") + std::to_string(kShortestPin) + Say(" to ", " až ") + std::to_string(kLongestPin) +
           Say(" digits, to be typed on the gate's keys", " číslic (zadává se tlačítky učitelské obrazovky)");
  return "";
}

ClassOutcome ClassList::Load() {
  auto values = store_.ReadSection(kAppTitle, kSection);
  // An unreadable section returns before anything is cleared, so the previous pupils stay in
  // memory. A missing teacher section just leaves the PIN empty.
  if (!values)
    return Refuse(ClassProblem::Unreadable,
                  Say("the class list cannot be read; nothing was changed", "seznam třídy nelze přečíst; nic nebylo změněno"));
  auto teacher = store_.ReadSection(kAppTitle, kTeacherSection);
  pin_.clear();
  if (teacher)
    if (auto it = teacher->find("pin"); it != teacher->end()) pin_ = it->second;
  pupils_.clear();
  problems_.clear();
  numbers_.clear();
  highest_ = 0;
  // Each line passed over is said, up to a screenful; a file of thousands of them is said once.
  constexpr size_t kSaid = 20;
  size_t passedOver = 0;
  auto passOver = [&](const std::string& key, const std::string& why) {
    // Every passed-over line is counted, but only the first kSaid are recorded and logged; the
    // rest are summed up once after the loop.
    if (++passedOver > kSaid) return;
    problems_.push_back(Say("pupil ", "řádek ") + key + " " + why);
    Log::Warn(Say("warning: the class list's line of pupil ", "upozornění: řádek ") + key + " " + why +
              Say("; it is kept in a copy of the file", " (seznam třídy); zůstává v kopii souboru"));
  };
  if (auto it = values->find(kHighestKey); it != values->end()) {
    const int kept = NumberOf(it->second);
    // "0" is accepted silently; any other bad value is reported and counts as 0. Line numbers
    // raise `highest_` below anyway.
    if (kept == 0 && it->second != "0") passOver(kHighestKey, NotANumber());
    highest_ = kept;
  }
  std::vector<std::pair<int, std::string>> lines;
  for (const auto& [key, value] : *values) {
    if (key == kHighestKey) continue;
    const int number = NumberOf(key);
    if (number == 0) {
      passOver(key, NotANumber());
      continue;
    }
    highest_ = std::max(highest_, number);
    // Every valid number goes into `numbers_` and raises `highest_`, including removed pupils and
    // lines later passed over, so none of these numbers can be given again.
    numbers_.push_back(number);
    if (!value.empty()) lines.emplace_back(number, value);  // empty: a removed pupil
  }
  // Sorting makes the outcome independent of the store's order: lower numbers take the forty
  // places first and keep a picture that a higher number also claims.
  std::sort(lines.begin(), lines.end());
  for (const auto& [number, value] : lines) {
    const std::string key = std::to_string(number);
    const size_t blank = value.find(' ');
    // The value is split at the first space: the picture is before it and the tidied name after.
    // With no space the name is empty and the line fails NameProblem.
    Pupil p{number, blank == std::string::npos ? "" : TidyName(value.substr(blank + 1)), value.substr(0, blank)};
    if (!FindPupilPicture(p.picture) || !NameProblem(p.name).empty()) {
      passOver(key, Say("is not understood", "má chybný formát"));
      continue;
    }
    if (static_cast<int>(pupils_.size()) >= kMostPupils) {
      passOver(key, Say("lies beyond the class's ", "překračuje ") + std::to_string(kMostPupils) +
                        Say(" places", " míst ve třídě"));
      continue;
    }
    if (std::any_of(pupils_.begin(), pupils_.end(), [&](const Pupil& o) { return o.picture == p.picture; })) {
      passOver(key, Say("has a picture that another pupil has", "má obrázek, který už má jiný žák"));
      continue;
    }
    pupils_.push_back(std::move(p));
  }
  if (passedOver > kSaid) {
    problems_.push_back(Say("", "dalších ") + std::to_string(passedOver - kSaid) +
                        Say(" more lines passed over", " řádků vynecháno"));
    Log::Warn(Say("warning: the class list has ", "upozornění: v seznamu třídy je vynecháno dalších ") +
              std::to_string(passedOver - kSaid) + Say(" more lines passed over", " řádků"));
  }
  // Lines the store itself could not read, such as a number given twice or a damaged header.
  if (store_.Damaged(kAppTitle)) problems_.insert(problems_.begin(), Say("the file holds lines that cannot be read",
                                                                        "soubor obsahuje řádky, které nelze přečíst"));
  // Any problem marks the store damaged, yet Load still succeeds, so a damaged list reads as its
  // sound pupils.
  if (!problems_.empty()) store_.MarkDamaged(kAppTitle);
  return {};
}

std::unique_ptr<StoreLock> ClassList::Hold(ClassOutcome& refused) {
  std::string why;
  // On failure the lock is null and `refused` carries Busy with the store's reason. Callers keep
  // the lock alive until their write and reload are done.
  auto lock = store_.Hold(kAppTitle, why);
  if (!lock)
    refused = Refuse(ClassProblem::Busy, Say("the class list cannot be changed: ", "seznam třídy nelze změnit: ") +
                                             why + Say("; nothing was changed", "; nic nebylo změněno"));
  return lock;
}

// Only an unreadable list gives false; lines passed over do not.
bool ClassList::Read() { return static_cast<bool>(Load()); }

const Pupil* ClassList::Find(int number) const {
  for (const auto& p : pupils_)
    if (p.number == number) return &p;
  return nullptr;
}

// `except` lets the pupil being changed keep their own picture. Add passes 0, which no pupil has
// because numbers start at 1. The unknown-picture message lists every known picture.
ClassOutcome ClassList::PictureProblem(const std::string& picture, int except) const {
  if (!FindPupilPicture(picture)) {
    std::string known;
    for (const auto& p : kPupilPictures) known += (known.empty() ? "" : ", ") + std::string(PictureName(p.id));
    return Refuse(ClassProblem::UnknownPicture, Say("there is no picture '", "obrázek „") + picture +
                                                    Say("'; the pictures are: ", "“ neexistuje; lze vybrat: ") + known);
  }
  for (const auto& p : pupils_)
    if (p.picture == picture && p.number != except)
      return Refuse(ClassProblem::PictureTaken, Say("the picture '", "obrázek „") + std::string(PictureName(picture)) +
                                                    Say("' is already pupil ", "“ už má žák č. ") + std::to_string(p.number) +
                                                    Say("'s (", " (") + p.name + ")");
  return {};
}

// Writes one key and rereads the list; the caller must already hold the lock. An empty value marks
// a removed pupil.
ClassOutcome ClassList::Write(int number, const std::string& value) {
  if (!store_.WriteSection(kAppTitle, kSection, {{std::to_string(number), value}})) return Unwritable();
  return Load();
}

ClassOutcome ClassList::Add(const std::string& typed, const std::string& picture, int* number) {
  ClassOutcome refused;
  auto lock = Hold(refused);
  if (!lock) return refused;
  if (auto r = Load(); !r) return r;
  const std::string name = TidyName(typed);
  if (auto why = NameProblem(name); !why.empty()) return Refuse(ClassProblem::BadName, why);
  if (auto r = PictureProblem(picture, 0); !r) return r;
  if (static_cast<int>(pupils_.size()) >= kMostPupils)
    return Refuse(ClassProblem::ClassFull, Say("the class is full: it has ", "třída je plná: má ") +
                                               std::to_string(pupils_.size()) + Say(" pupils, and ", " žáků a nejvýše ") +
                                               std::to_string(kMostPupils) + Say(" at most", " jich mít může"));
  // A ratings file left behind, by a pupil removed or by a list that lost its lines, keeps its
  // number from a new pupil.
  int given = std::max(highest_, files_ ? files_->HighestRatings() : 0) + 1;
  while (given <= kHighestNumber && files_ && files_->RatingsExist(given)) ++given;
  if (given > kHighestNumber)
    return Refuse(ClassProblem::ClassFull, Say("every pupil's number up to ", "všechna čísla žáků až do ") +
                                               std::to_string(kHighestNumber) +
                                               Say(" has been given; nothing was changed",
                                                   " už byla přidělena; nic nebylo změněno"));
  // The new highest number and the pupil's line are written in one call, so a later reading sees
  // both.
  if (!store_.WriteSection(kAppTitle, kSection, {{kHighestKey, std::to_string(given)}, {std::to_string(given), picture + " " + name}}))
    return Unwritable();
  if (auto r = Load(); !r) return r;
  // The number is handed back only after the reload succeeds.
  if (number) *number = given;
  return {};
}

ClassOutcome ClassList::Remove(int number) {
  ClassOutcome refused;
  auto lock = Hold(refused);
  if (!lock) return refused;
  if (auto r = Load(); !r) return r;
  if (!Find(number)) return NoPupil(number);
  // The line stays with an empty value, so the number stays taken.
  return Write(number, "");
}

ClassOutcome ClassList::Rename(int number, const std::string& typed) {
  ClassOutcome refused;
  auto lock = Hold(refused);
  if (!lock) return refused;
  if (auto r = Load(); !r) return r;
  const Pupil* p = Find(number);
  if (!p) return NoPupil(number);
  const std::string name = TidyName(typed);
  if (auto why = NameProblem(name); !why.empty()) return Refuse(ClassProblem::BadName, why);
  // The picture is kept as it was and is not checked again.
  return Write(number, p->picture + " " + name);
}

ClassOutcome ClassList::ChangePicture(int number, const std::string& picture) {
  ClassOutcome refused;
  auto lock = Hold(refused);
  if (!lock) return refused;
  if (auto r = Load(); !r) return r;
  const Pupil* p = Find(number);
  if (!p) return NoPupil(number);
  if (auto r = PictureProblem(picture, number); !r) return r;
  return Write(number, picture + " " + p->name);
}

ClassOutcome ClassList::SetTeacherPin(const std::string& pin, const std::string& salt) {
  // A bad PIN is refused before the lock is taken, so it never waits on another program. An empty
  // PIN writes an empty value, which Load reads as no PIN; the salt is then unused.
  if (!pin.empty())
    if (auto why = PinProblem(pin); !why.empty()) return Refuse(ClassProblem::BadPin, why);
  ClassOutcome refused;
  auto lock = Hold(refused);
  if (!lock) return refused;
  if (auto r = Load(); !r) return r;
  if (!store_.WriteSection(kAppTitle, kTeacherSection, {{"pin", pin.empty() ? "" : HashPin(pin, salt)}}))
    return Unwritable();
  return Load();
}

ClassOutcome ClassList::Repair(bool* repaired) {
  if (repaired) *repaired = false;
  ClassOutcome refused;
  auto lock = Hold(refused);
  if (!lock) return refused;
  if (auto r = Load(); !r) return r;
  // A sound list is not written, and `repaired` stays false.
  if (problems_.empty()) return {};
  // What the class is read as now, written back: the pupils read, every number given kept (a
  // pupil passed over stays in the copy of the damaged file, the number with their ratings
  // file), and the lines that are no pupil's dropped. The copy is kept before the save.
  std::vector<std::pair<std::string, std::string>> values{{kHighestKey, std::to_string(highest_)}};
  std::sort(numbers_.begin(), numbers_.end());
  // Each number appears once in the rewritten section.
  numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
  for (int number : numbers_) {
    const Pupil* p = Find(number);
    values.emplace_back(std::to_string(number), p ? p->picture + " " + p->name : "");
  }
  store_.MarkDamaged(kAppTitle);
  // Unlike WriteSection, which the other changes use for one or two keys, the whole section is
  // replaced, so keys that are not pupil numbers disappear.
  if (!store_.ReplaceSection(kAppTitle, kSection, values)) return Unwritable();
  if (auto r = Load(); !r) return r;
  // Set only after both the save and the reload succeed.
  if (repaired) *repaired = true;
  return {};
}

}  // namespace pupils
