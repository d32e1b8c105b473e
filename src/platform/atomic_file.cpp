#include "platform/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/paths.h"
#include "platform/system_cause.h"
#include "shell/language.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32

std::string Why(int err) { return SystemCause(err); }

// Who may read and write a new file in the folder: its owner, and as the folder itself allows
// writing, its group and the others too, so that a class folder that the pupils' accounts share
// stays readable and writable for all of them, whoever saved last.
mode_t ModeIn(const fs::path& folder) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0) return 0600;
  return 0600 | ((st.st_mode & S_IWGRP) ? 0060 : 0) | ((st.st_mode & S_IWOTH) ? 0006 : 0);
}

FileIdentity IdentityOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// A temporary file left by a copy of the program that was killed while saving. Each saving
// copy holds a lock on its temporary file until it is renamed; the lock goes with the process.
// The process number in the name spares the moment between creating the file and locking it.
bool Stale(const fs::path& tmp, std::string_view pidText) {
  const pid_t pid = static_cast<pid_t>(std::atol(std::string(pidText).c_str()));
  if (pid <= 0 || pid == ::getpid()) return false;
  struct stat st;
  if (::lstat(tmp.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // A live process of that number may be the writer, or one that took a dead writer's number:
  // only after an hour, which no save takes, is the file surely left behind.
  const bool alive = ::kill(pid, 0) == 0 || errno != ESRCH;
  if (alive && std::time(nullptr) - st.st_mtime < 3600) return false;
  int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool unlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return unlocked;
}

#else

std::string Why(DWORD err) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, err, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string why = text ? Utf8Of(fs::path(text)) : "";
  if (text) LocalFree(text);
  while (!why.empty() && (why.back() == '\n' || why.back() == '\r' || why.back() == ' ')) why.pop_back();
  return WindowsCause(err, why.empty() ? "Windows error " + std::to_string(err) : why);
}

// A temporary file whose process has ended. One that is still being written is held open
// without sharing, so Windows would refuse to delete it anyway.
bool Stale(const fs::path& tmp, std::string_view pidText) {
  const DWORD pid = static_cast<DWORD>(std::atol(std::string(pidText).c_str()));
  if (pid == 0 || pid == GetCurrentProcessId()) return false;
  if (HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
    DWORD code = 0;
    const bool running = GetExitCodeProcess(p, &code) && code == STILL_ACTIVE;
    CloseHandle(p);
    if (running) return false;
  }
  return DeleteFileW(tmp.c_str()) != 0;
}

#endif

}  // namespace

#ifndef _WIN32

std::string WriteFileAtomically(const fs::path& file, const std::string& text, FileIdentity* written,
                                RenameFn rename) {
  if (!rename) rename = ::rename;
  std::string tmp = file.string() + kTemporaryMark + std::to_string(::getpid()) + "-XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return Why(errno);
  ::flock(fd, LOCK_EX);
  // The file replaced keeps its mode, and gets the folder's as a new one does.
  struct stat old;
  const fs::path folderOfFile = file.has_parent_path() ? file.parent_path() : fs::path(".");
  ::fchmod(fd, (::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0) | ModeIn(folderOfFile));
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return Why(err);
  };
  for (size_t done = 0; done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    done += static_cast<size_t>(n);
  }
  struct stat st;
  if (::fsync(fd) != 0 || ::fstat(fd, &st) != 0) return fail(errno);
  if (rename(tmp.c_str(), file.c_str()) != 0) return fail(errno);
  ::close(fd);
  if (written) *written = IdentityOf(st);
  // The rename itself reaches the disk with its folder.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return "";
}

#else

// How long a rename over a file held open elsewhere is tried again.
constexpr DWORD kRenameWaitMs = 5000;

std::string WriteFileAtomically(const fs::path& file, const std::string& text, FileIdentity* written) {
  static unsigned counter = 0;
  const fs::path tmp = file.wstring() + fs::path(std::string(kTemporaryMark)).wstring() +
                       std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
  HANDLE h = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Why(GetLastError());
  auto fail = [&](DWORD err) {
    CloseHandle(h);
    DeleteFileW(tmp.c_str());
    return Why(err);
  };
  for (size_t done = 0; done < text.size();) {
    DWORD n = 0;
    if (!WriteFile(h, text.data() + done, static_cast<DWORD>(text.size() - done), &n, nullptr))
      return fail(GetLastError());
    done += n;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!FlushFileBuffers(h) || !GetFileInformationByHandle(h, &info)) return fail(GetLastError());
  CloseHandle(h);
  // Replaces the old file (a link itself, not what it names) in one step, and only once the
  // rename itself is on the disk. A file that another PC of a lab reads on the share, or that a
  // virus scanner has open, cannot be replaced for that moment: tried again for some seconds.
  for (DWORD waited = 0, pause = 5;; waited += pause, pause = std::min<DWORD>(pause * 2, 200)) {
    if (MoveFileExW(tmp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) break;
    const DWORD err = GetLastError();
    const bool held = err == ERROR_ACCESS_DENIED || err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION;
    if (!held || waited >= kRenameWaitMs) {
      DeleteFileW(tmp.c_str());
      return Why(err);
    }
    Sleep(pause);
  }
  if (written)
    *written = {info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
                static_cast<std::int64_t>((std::uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                          info.ftLastWriteTime.dwLowDateTime)};
  return "";
}

#endif

void RemoveStaleTemporaries(const fs::path& file) {
  const std::string prefix = Utf8Of(file.filename()) + kTemporaryMark;
  std::error_code ec;
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = Utf8Of(it->path().filename());
    if (name.rfind(prefix, 0) != 0) continue;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    if (Stale(it->path(), rest.substr(0, rest.find('-')))) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

namespace {

std::string Busy(int waitMs) {
  return shell::Say("another program has been changing the class for ", "jiný program mění třídu už ") +
         std::to_string(waitMs / 1000) + shell::Say(" s; try again in a moment", " s; zkuste to za chvíli znovu");
}

// The folder locks this process holds, by folder, each with the number of its holders.
struct HeldLock {
#ifdef _WIN32
  HANDLE handle = INVALID_HANDLE_VALUE;
#else
  int fd = -1;
#endif
  int holders = 0;
};
std::mutex gLocksMutex;
std::map<std::string, HeldLock>& HeldLocks() {
  static std::map<std::string, HeldLock> locks;
  return locks;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder, int waitMs) : key_(Utf8Of(folder.lexically_normal())) {
  std::lock_guard<std::mutex> guard(gLocksMutex);
  auto& locks = HeldLocks();
  if (auto it = locks.find(key_); it != locks.end()) {
    ++it->second.holders;
    held_ = true;
    return;
  }
  // A folder that is not there is not made here: a class's folder that has gone must stay gone.
  const fs::path file = folder / "lock";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  HeldLock lock;
#ifndef _WIN32
  lock.fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock.fd >= 0) {
    ::fchmod(lock.fd, ModeIn(folder));
  } else {
    lock.fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    // Another user's lock file that this one may only read still takes a lock where the locks
    // are the folder's own; on a network share they need it writable, which ModeIn sees to.
    if (lock.fd < 0 && errno == EACCES) lock.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  }
  if (lock.fd < 0) {
    why_ = Why(errno);
    return;
  }
  for (;;) {
    if (::flock(lock.fd, LOCK_EX | LOCK_NB) == 0) break;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      why_ = Why(errno);
      ::close(lock.fd);
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      why_ = Busy(waitMs);
      ::close(lock.fd);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
#else
  lock.handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (lock.handle == INVALID_HANDLE_VALUE) {
    why_ = Why(GetLastError());
    return;
  }
  for (;;) {
    OVERLAPPED at{};
    if (LockFileEx(lock.handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) break;
    const DWORD err = GetLastError();
    if (err != ERROR_LOCK_VIOLATION && err != ERROR_IO_PENDING) {
      why_ = Why(err);
      CloseHandle(lock.handle);
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      why_ = Busy(waitMs);
      CloseHandle(lock.handle);
      return;
    }
    Sleep(1);
  }
#endif
  lock.holders = 1;
  locks.emplace(key_, lock);
  held_ = true;
}

FolderLock::~FolderLock() {
  if (!held_) return;
  std::lock_guard<std::mutex> guard(gLocksMutex);
  auto& locks = HeldLocks();
  auto it = locks.find(key_);
  if (it == locks.end() || --it->second.holders > 0) return;
  // Closing the file lets the lock go.
#ifndef _WIN32
  ::close(it->second.fd);
#else
  CloseHandle(it->second.handle);
#endif
  locks.erase(it);
}

namespace {

namespace fs = std::filesystem;

// The path with its links followed as far as they lead; as written, made absolute, where the
// file system cannot tell.
fs::path Canonical(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(p, ec);
  if (!ec) return c;
  return fs::absolute(p, ec).lexically_normal();
}

bool Beneath(const fs::path& p, const fs::path& folder) {
  auto at = p.begin();
  for (const auto& part : folder) {
    if (part.empty()) continue;  // the trailing separator of "/a/b/"
    if (at == p.end() || *at != part) return false;
    ++at;
  }
  return true;
}

}  // namespace

Refusal RefuseReplacing(const fs::path& file, const OwnFiles& own, std::string_view header, bool force) {
  std::error_code ec;
  const fs::path named = fs::absolute(file, ec).lexically_normal(), real = Canonical(file);
  for (const fs::path& candidate : {named, real}) {
    for (const auto& f : own.files)
      if (!f.empty() && (candidate == f.lexically_normal() || candidate == Canonical(f)))
        return {shell::Say("it is a file the program reads or runs from", "je to soubor, který program čte nebo spouští")};
    for (const auto& d : own.folders)
      if (!d.empty() && (Beneath(candidate, d.lexically_normal()) || Beneath(candidate, Canonical(d))))
        return {shell::Say("it lies in the program's own folder, among the files it reads",
                           "leží ve složce programu, mezi soubory, které program čte")};
  }
  const auto there = fs::symlink_status(file, ec);
  if (!fs::exists(there)) return {};
  if (fs::is_directory(file, ec)) return {shell::Say("it is a folder", "je to složka")};
  if (force) return {};
  std::ifstream in(file, std::ios::binary);
  std::string start(header.size(), '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  if (in && start == header) return {};
  return {shell::Say("a file is there that is not a ratings export of this program",
                     "už tam je soubor, který není hodnocením zapsaným tímto programem"),
          true};
}

}  // namespace platform
