/*
 * Implements the class's files on top of IniStore: the class list, a store of pending results, one
 * ratings store per pupil made on first use and kept by number, and the CSV export. An export
 * first asks RefuseReplacing whether the target may be replaced, with the class folder added to
 * the guarded set by Own, and then writes through WriteFileAtomically. WriteExport repeats that
 * check with force set, so a write the caller forced still never lands on the program's own files.
 * Pupil files are known by name alone, pupil-<number>.ini, and both HighestRatings and StoreOf
 * depend on that pattern.
 */
#include "platform/class_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "shell/language.h"
#include "shell/module1.h"
#include "shell/ratings.h"
#include "shell/sha256.h"

namespace platform {

std::string ClassFiles::ListFile() const { return list_.FileOf(shell::kAppTitle); }

// The path is normalised lexically before hashing, so /a/b/../c/class.ini and /a/c/class.ini share
// one pending file; the name keeps only a short hex prefix of the digest.
std::string ClassFiles::PendingFileName(const std::string& listFile) {
  const std::string path = Utf8Of(PathFromUtf8(listFile).lexically_normal());
  const auto digest = shell::Sha256(path);
  return "pending-" + shell::Hex(digest.data(), 8) + ".ini";
}

// An error from the check, such as a share that is not mounted, counts as unreachable and is not
// thrown.
bool ClassFiles::Reachable() {
  const std::string list = ListFile();
  std::error_code ec;
  return !list.empty() && std::filesystem::is_regular_file(PathFromUtf8(list), ec);
}

// operator[] inserts an empty pointer for a pupil not seen yet, and it is filled here; later calls
// give the same store, so the reference stays valid until DeleteRatings erases it.
shell::SettingsStore& ClassFiles::Ratings(int pupil) {
  auto& store = ratings_[pupil];
  if (!store) store = std::make_unique<IniStore>(root_, RatingsFileName(pupil), appFolder_);
  return *store;
}

std::string ClassFiles::SaveExport(const std::string& csv, std::string& why) {
#ifdef _WIN32
  const char* home = std::getenv("USERPROFILE");
#else
  const char* home = std::getenv("HOME");
#endif
  // Without a home folder nothing is written, and the reason goes back through why.
  if (!home || !*home) {
    why = "no home folder is known";
    return "";
  }
  char day[16];
  const std::time_t now = std::time(nullptr);
  // A local date in YYYY-MM-DD form, so exports on the same day share a name and a second one
  // meets the refusal check below.
  std::strftime(day, sizeof day, "%Y-%m-%d", std::localtime(&now));
  const std::string file = Utf8Of(PathFromUtf8(home) / ("tulimora-hodnoceni-" + std::string(day) + ".csv"));
  // force is false, so an existing file that is not an earlier export is refused rather than
  // overwritten; only when both steps leave why empty is the path given back.
  why = RefuseExport(file, false).why;
  if (why.empty()) why = WriteExport(file, csv);
  return why.empty() ? file : "";
}

OwnFiles ClassFiles::Own() const {
  OwnFiles own = own_;
  // The class's own files lie in one folder: class.ini, the pupils' files, the lock.
  if (const std::string list = list_.FileOf(shell::kAppTitle); !list.empty())
    own.folders.push_back(PathFromUtf8(list).parent_path());
  return own;
}

// Appends without removing duplicates, so repeated calls only lengthen the lists.
void ClassFiles::Guard(const OwnFiles& more) {
  own_.files.insert(own_.files.end(), more.files.begin(), more.files.end());
  own_.folders.insert(own_.folders.end(), more.folders.begin(), more.folders.end());
}

shell::ClassFiles::ExportRefusal ClassFiles::RefuseExport(const std::string& file, bool force) {
  const Refusal r = RefuseReplacing(PathFromUtf8(file), Own(), shell::RatingsCsvHeader(), force);
  return {r.why, r.forcible};
}

std::string ClassFiles::WriteExport(const std::string& file, const std::string& text) {
  // The program's own files stay guarded however the writing was asked for.
  if (const Refusal r = RefuseReplacing(PathFromUtf8(file), Own(), "", true); !r.why.empty()) return r.why;
  return WriteFileAtomically(PathFromUtf8(file), text);
}

// A class folder that cannot be listed gives 0, as though no pupil had ratings.
int ClassFiles::HighestRatings() {
  const std::string list = list_.FileOf(shell::kAppTitle);
  if (list.empty()) return 0;
  int highest = 0;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(PathFromUtf8(list).parent_path(), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = Utf8Of(it->path().filename());
    constexpr std::string_view kStart = "pupil-", kEnd = ".ini";
    if (name.size() <= kStart.size() + kEnd.size() || name.compare(0, kStart.size(), kStart) != 0 ||
        name.compare(name.size() - kEnd.size(), kEnd.size(), kEnd) != 0)
      continue;
    const std::string digits = name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
    // The size check above leaves at least one digit. One to five digits without a leading zero
    // are taken, so pupil-42.ini counts as 42 while pupil-042.ini and pupil-123456.ini are passed
    // over, and stoi stays within int.
    if (digits.size() > 5 || digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    highest = std::max(highest, std::stoi(digits));
  }
  return highest;
}

// symlink_status is used so that a dangling link at the pupil's file name still counts as present.
bool ClassFiles::RatingsExist(int pupil) {
  const std::string file = StoreOf(pupil).FileOf(shell::kAppTitle);
  std::error_code ec;
  return !file.empty() && std::filesystem::exists(std::filesystem::symlink_status(PathFromUtf8(file), ec));
}

// The cached store is dropped first, so a later Ratings call builds a fresh one. A file that is
// already gone gives no error from remove, so the result is still true.
bool ClassFiles::DeleteRatings(int pupil) {
  const std::string file = StoreOf(pupil).FileOf(shell::kAppTitle);
  ratings_.erase(pupil);
  if (file.empty()) return false;
  std::error_code ec;
  std::filesystem::remove(PathFromUtf8(file), ec);
  return !ec;
}

}  // namespace platform
