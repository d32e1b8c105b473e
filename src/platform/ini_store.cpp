#include "platform/ini_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <shlobj.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/system_cause.h"
#include "shell/utf8.h"
#include "shell/language.h"
#include "shell/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

using FileId = FileIdentity;

struct Section {
  std::string name;
  std::vector<std::pair<std::string, std::string>> values;  // in the file's order
  std::unordered_map<std::string, size_t> index;              // key -> place in values

  void Set(const std::string& key, const std::string& value) {
    auto [it, added] = index.emplace(key, values.size());
    if (added)
      values.emplace_back(key, value);
    else
      values[it->second].second = value;
  }
  // A key read from the file a second time is damage: the last stands, and the value it hides
  // is kept in the copy of the damaged file.
  bool Read(const std::string& key, const std::string& value) {
    const size_t before = values.size();
    Set(key, value);
    return values.size() > before;
  }
};

constexpr size_t kNone = static_cast<size_t>(-1);
// Settings lines are short; a longer one is damage, and is not held in memory whole.
constexpr size_t kLongestLine = 64 * 1024;

std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Plain text only: no control bytes but the tab, and well-formed UTF-8, so that bytes of a
// damaged or binary file are never taken for a key or a value.
bool Sound(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    size_t len = 0;
    const long cp = shell::DecodeUtf8(s, i, len);
    if (cp < 0 || (cp < 0x20 && cp != '\t') || cp == 0x7F) return false;
    i += len;
  }
  return true;
}

std::string Clean(const std::string& s) {
  std::string out;
  for (unsigned char ch : s) out += (ch < 0x20 || ch == 0x7F ? ' ' : static_cast<char>(ch));
  return std::string(Trim(out));
}

// Follows symbolic links to the file they name, so that a save replaces the file the link
// points to and the link stays.
fs::path Resolve(fs::path p) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(p, ec)) return p;
    fs::path target = fs::read_symlink(p, ec);
    if (ec) return p;
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  return p;
}

}  // namespace

struct IniStore::Contents {
  fs::path file;  // the file itself, its links followed
  bool exists = false;
  bool current = false;  // false after a failed save: read it again
  FileId id;
  std::vector<Section> sections;
  std::unordered_map<std::string, size_t> index;  // section name -> place in sections
  bool damaged = false;                          // holds what a rewrite would not keep
  std::optional<FileId> copied;                  // the damaged version a copy was kept of

  size_t PlaceOf(const std::string& section) {
    auto [it, added] = index.emplace(section, sections.size());
    if (added) sections.push_back({section, {}, {}});
    return it->second;
  }

  std::string Text() const {
    std::string text;
    for (const auto& s : sections) {
      if (!text.empty()) text += "\n";
      text += "[" + s.name + "]\n";
      for (const auto& [k, v] : s.values) text += k + "=" + v + "\n";
    }
    return text;
  }
};

namespace {

// Reads the file piece by piece: a huge or binary file costs no more memory than its sound
// lines. Every sound line counts, wherever the damage lies; only a header that is itself
// damaged leaves the lines after it out, since they may belong to any section.
class Parser {
 public:
  using Contents = IniStore::Contents;
  explicit Parser(Contents& c) : c_(c) {}

  void Feed(const char* data, size_t n) {
    while (n > 0) {
      const char* end = static_cast<const char*>(std::memchr(data, '\n', n));
      const size_t piece = end ? static_cast<size_t>(end - data) : n;
      const size_t room = kLongestLine - std::min(line_.size(), kLongestLine);
      line_.append(data, std::min(piece, room));
      overlong_ = overlong_ || piece > room;
      if (!end) return;
      Line();
      data = end + 1;
      n -= piece + 1;
    }
  }
  void Finish() {
    if (!line_.empty() || overlong_) Line();
  }

 private:
  void Line() {
    std::string_view s = line_;
    // A byte-order mark, as some editors put before the first line of a UTF-8 file.
    if (first_ && s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    first_ = false;
    Take(Trim(s), !overlong_);
    line_.clear();
    overlong_ = false;
  }

  void Take(std::string_view t, bool whole) {
    if (t.empty()) return;
    const bool sound = whole && Sound(t);
    if (t.front() == '[') {
      if (sound && t.back() == ']') {
        current_ = c_.PlaceOf(std::string(Trim(t.substr(1, t.size() - 2))));
      } else {
        c_.damaged = true;
        current_ = kNone;
      }
      return;
    }
    if (!sound) {
      c_.damaged = true;
      return;
    }
    if (t.front() == ';' || t.front() == '#') return;
    const size_t eq = t.find('=');
    const std::string_view key = eq == std::string_view::npos ? std::string_view() : Trim(t.substr(0, eq));
    if (key.empty() || current_ == kNone) {
      c_.damaged = true;
      return;
    }
    if (!c_.sections[current_].Read(std::string(key), std::string(Trim(t.substr(eq + 1))))) c_.damaged = true;
  }

  Contents& c_;
  std::string line_;
  bool overlong_ = false, first_ = true;
  size_t current_ = kNone;
};

#ifndef _WIN32

FileId IdOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::string Why(int err) { return SystemCause(err); }

// The file's identity, or why it cannot be had; nothing and no reason when there is no file.
std::optional<FileId> Identify(const fs::path& file, std::string& why) {
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) {
    if (errno != ENOENT) why = Why(errno);
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    why = shell::Say("it is not a plain file", "není to obyčejný soubor");
    return std::nullopt;
  }
  return IdOf(st);
}

// Reads the file into `c`; false with the reason when it is there but cannot be read.
bool ReadInto(IniStore::Contents& c, std::string& why) {
  // Not blocking: a pipe put in the file's place must not hang the program.
  int fd = ::open(c.file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    why = Why(errno);
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = S_ISREG(st.st_mode) ? Why(errno) : shell::Say("it is not a plain file", "není to obyčejný soubor");
    ::close(fd);
    return false;
  }
  c.exists = true;
  c.id = IdOf(st);
  Parser parser(c);
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = Why(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    parser.Feed(buf, static_cast<size_t>(n));
  }
  parser.Finish();
  ::close(fd);
  return true;
}

// A copy of the damaged file, not a second name for it: a program that writes the file in
// place (truncating it, say) would change a second name with it, and the copy kept would no
// longer be the damaged version.
std::string KeepAs(const fs::path& file, const fs::path& copy) {
  std::error_code ec;
  if (fs::copy_file(file, copy, fs::copy_options::none, ec)) return "";
  return ec ? CauseOf(ec) : shell::Say("the copy failed", "kopie se nepodařila");
}

#else  // _WIN32

std::string Why(DWORD err) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, err, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string why = text ? std::string(Trim(Utf8Of(fs::path(text)))) : "";
  if (text) LocalFree(text);
  return WindowsCause(err, why.empty() ? "Windows error " + std::to_string(err) : why);
}

FileId IdOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
          (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
          static_cast<std::int64_t>((std::uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                    info.ftLastWriteTime.dwLowDateTime)};
}

HANDLE OpenToRead(const fs::path& file) {
  return CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool Missing(DWORD err) { return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND; }

std::optional<FileId> Identify(const fs::path& file, std::string& why) {
  HANDLE h = OpenToRead(file);
  if (h == INVALID_HANDLE_VALUE) {
    if (!Missing(GetLastError())) why = Why(GetLastError());
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION info;
  const bool ok = GetFileInformationByHandle(h, &info) && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  if (!ok) why = shell::Say("it is not a plain file", "není to obyčejný soubor");
  CloseHandle(h);
  if (!ok) return std::nullopt;
  return IdOf(info);
}

bool ReadInto(IniStore::Contents& c, std::string& why) {
  HANDLE h = OpenToRead(c.file);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD err = GetLastError();
    if (Missing(err)) return true;
    why = Why(err);
    return false;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(h, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
      GetFileType(h) != FILE_TYPE_DISK) {
    why = shell::Say("it is not a plain file", "není to obyčejný soubor");
    CloseHandle(h);
    return false;
  }
  c.exists = true;
  c.id = IdOf(info);
  Parser parser(c);
  char buf[64 * 1024];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(h, buf, sizeof buf, &n, nullptr)) {
      why = Why(GetLastError());
      CloseHandle(h);
      return false;
    }
    if (n == 0) break;
    parser.Feed(buf, n);
  }
  parser.Finish();
  CloseHandle(h);
  return true;
}

std::string KeepAs(const fs::path& file, const fs::path& copy) {
  if (CopyFileW(file.c_str(), copy.c_str(), TRUE)) return "";
  return Why(GetLastError());
}

#endif

}  // namespace

IniStore::IniStore(std::string root) : root_(std::move(root)) {
#ifndef _WIN32
  rename_ = ::rename;
#endif
}

IniStore::IniStore(std::string root, std::string fileName, bool appFolder) : IniStore(std::move(root)) {
  fileName_ = std::move(fileName);
  appFolder_ = appFolder;
}

#ifndef _WIN32
IniStore::IniStore(std::string root, RenameFn rename) : root_(std::move(root)), rename_(rename) {}
#endif

IniStore::~IniStore() = default;

namespace {
struct HeldFolder : shell::StoreLock {
  HeldFolder(const fs::path& folder, int waitMs) : lock(folder, waitMs) {}
  FolderLock lock;
};
}  // namespace

std::unique_ptr<shell::StoreLock> IniStore::Hold(const std::string& app, std::string& why) {
  if (root_.empty()) return std::make_unique<shell::StoreLock>();
  const fs::path folder = PathFromUtf8(FileOf(app)).parent_path();
  // The program's own folder in the user's configuration is made when first needed; a folder
  // named to it (a class's, perhaps on a share that is away) never is.
  std::error_code ec;
  if (appFolder_) fs::create_directories(folder, ec);
  auto held = std::make_unique<HeldFolder>(folder, lockWaitMs_);
  if (!held->lock.held()) {
    why = held->lock.why();
    return nullptr;
  }
  return held;
}

bool IniStore::Damaged(const std::string& app) {
  if (NoFolder()) return false;
  Contents* c = Load(app);
  return c && c->exists && c->damaged;
}

void IniStore::MarkDamaged(const std::string& app) {
  if (NoFolder()) return;
  Contents* c = Load(app);
  if (!c || !c->exists) return;
  c->damaged = true;
  // Kept at once, so that the teacher told of the damage finds the copy.
  if (c->copied != c->id) KeepCopy(*c);
}

std::string IniStore::DefaultRoot() {
#ifdef _WIN32
  // The roaming profile folder, which in a school's domain follows the pupil from PC to PC.
  if (const wchar_t* a = _wgetenv(L"APPDATA"); a && *a) return Utf8Of(fs::path(a));
  wchar_t folder[MAX_PATH];
  if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
    return Utf8Of(fs::path(folder));
  return "";
#else
  return ConfigFolder();
#endif
}

std::string IniStore::FileOf(const std::string& app) const {
  if (root_.empty()) return "";
  if (!appFolder_) return Utf8Of(PathFromUtf8(root_) / PathFromUtf8(fileName_));
  return Utf8Of(PathFromUtf8(root_) / PathFromUtf8(app) / PathFromUtf8(fileName_));
}

bool IniStore::NoFolder() {
  if (!root_.empty()) return false;
  if (!warnedNoFolder_)
    shell::Log::Warn("warning: no home folder is known for this user; the ratings are not kept");
  warnedNoFolder_ = true;
  return true;
}

IniStore::Contents* IniStore::Load(const std::string& app) {
  auto& slot = files_[app];
  const fs::path file = Resolve(PathFromUtf8(FileOf(app)));
  std::string why;
  const std::optional<FileId> id = Identify(file, why);
  if (slot && slot->current && slot->file == file && why.empty() &&
      (id ? slot->exists && slot->id == *id : !slot->exists))
    return slot.get();

  auto fresh = std::make_unique<Contents>();
  fresh->file = file;
  fresh->current = true;
  if (slot && slot->file == file) fresh->copied = slot->copied;
  if (!why.empty() || !ReadInto(*fresh, why)) {
    shell::Log::Warn("warning: cannot read the settings file " + Utf8Of(file) + ": " + why);
    slot.reset();
    return nullptr;
  }
  if (emptyIsDamage_ && fresh->exists && fresh->id.size == 0) fresh->damaged = true;
  slot = std::move(fresh);
  return slot.get();
}

std::optional<std::map<std::string, std::string>> IniStore::ReadSection(const std::string& app,
                                                                         const std::string& section) {
  std::map<std::string, std::string> values;
  if (NoFolder()) return values;
  Contents* c = Load(app);
  if (!c) return std::nullopt;
  if (auto it = c->index.find(section); it != c->index.end())
    for (const auto& kv : c->sections[it->second].values) values.insert(kv);
  return values;
}

namespace {

bool SameContent(const fs::path& a, const fs::path& b) {
  std::error_code ea, eb;
  if (fs::file_size(a, ea) != fs::file_size(b, eb) || ea || eb) return false;
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  char ba[16384], bb[16384];
  while (fa && fb) {
    fa.read(ba, sizeof ba);
    fb.read(bb, sizeof bb);
    if (fa.gcount() != fb.gcount() || std::memcmp(ba, bb, static_cast<size_t>(fa.gcount())) != 0) return false;
  }
  return !fa.bad() && !fb.bad() && fa.eof() && fb.eof();
}

// A copy kept before of this very damaged content: each start of each PC reading the same
// damaged file would otherwise add one more.
std::optional<fs::path> CopyAlreadyKept(const fs::path& file) {
  const std::string start = Utf8Of(file.filename()) + ".damaged-";
  std::error_code ec;
  for (auto it = fs::directory_iterator(file.parent_path(), ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = Utf8Of(it->path().filename());
    if (name.compare(0, start.size(), start) == 0 && name.find(kTemporaryMark) == std::string::npos &&
        SameContent(file, it->path()))
      return it->path();
  }
  return std::nullopt;
}

}  // namespace

bool IniStore::KeepCopy(Contents& c) {
  if (auto kept = CopyAlreadyKept(c.file)) {
    shell::Log::Event("damaged " + Utf8Of(c.file) + " is kept as " + Utf8Of(*kept));
    c.copied = c.id;
    return true;
  }
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  std::string why;
  for (int n = 1; n <= 20; ++n) {
    // Appended to the path itself: on Windows its letters need not fit the narrow code page.
    fs::path copy = c.file;
    copy += std::string(".damaged-") + stamp + (n > 1 ? "-" + std::to_string(n) : "");
    why = KeepAs(c.file, copy);
    if (why.empty()) {
      shell::Log::Warn("warning: the settings file " + Utf8Of(c.file) +
                       " was damaged; its sound lines are kept, and the damaged file as " + Utf8Of(copy));
      c.copied = c.id;
      return true;
    }
  }
  shell::Log::Warn("warning: cannot write the settings file " + Utf8Of(c.file) +
                   ": it is damaged, and no copy of it can be kept: " + why);
  return false;
}

bool IniStore::WriteSection(const std::string& app, const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& values) {
  return Save(app, section, values, false);
}

bool IniStore::ReplaceSection(const std::string& app, const std::string& section,
                              const std::vector<std::pair<std::string, std::string>>& values) {
  return Save(app, section, values, true);
}

bool IniStore::Save(const std::string& app, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& values, bool replace) {
  if (NoFolder()) return false;
  // What another program saved between our reading and our writing would be lost without it.
  std::string busy;
  auto hold = Hold(app, busy);
  if (!hold) {
    shell::Log::Warn("warning: cannot write the settings file " + FileOf(app) + ": " + busy);
    return false;
  }
  Contents* c = Load(app);
  // A file that is there but cannot be read holds values that must not be lost by a rewrite.
  if (!c) {
    shell::Log::Warn("warning: cannot write the settings file " + FileOf(app) + ": it cannot be read");
    return false;
  }
  // Nothing to change: the file stays as it is, unless it is damaged, when the save mends it.
  if (values.empty() && !replace && !(c->exists && c->damaged)) return true;
  if (c->exists && c->damaged && c->copied != c->id && !KeepCopy(*c)) return false;

  Section& target = c->sections[c->PlaceOf(section)];
  if (replace) {
    target.values.clear();
    target.index.clear();
  }
  for (const auto& [key, value] : values) target.Set(Clean(key), Clean(value));
  std::error_code ec;
  if (appFolder_) fs::create_directories(c->file.parent_path(), ec);
  RemoveStaleTemporaries(c->file);
  FileId id;
#ifndef _WIN32
  const std::string why = WriteFileAtomically(c->file, c->Text(), &id, rename_);
#else
  const std::string why = WriteFileAtomically(c->file, c->Text(), &id);
#endif
  if (!why.empty()) {
    shell::Log::Warn("warning: cannot write the settings file " + Utf8Of(c->file) + ": " + why);
    c->current = false;
    return false;
  }
  c->exists = true;
  c->id = id;
  c->damaged = false;
  return true;
}

}  // namespace platform
