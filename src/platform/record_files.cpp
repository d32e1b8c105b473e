/*
 * Writes and reads each pupil's record file in the class folder. Append first adds the lines to
 * waiting_, then writes everything waiting under FolderLock, syncs it to disk and clears it only
 * on success, so lines from a failed append go out with the next one. When the file grows past
 * limit_, Trim reads it back with Read and replaces it through WriteFileAtomically with what trim_
 * returns, still under Append's lock.
 */
#include "platform/record_files.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <stdio.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/atomic_file.h"
#include "platform/paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// fflush moves the bytes out of the C buffer, _commit then has the system put them on the disk;
// fclose runs even after a failed step, and any failure gives false.
bool AppendSynced(const fs::path& file, const std::string& text) {
  FILE* f = _wfopen(file.c_str(), L"ab");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
            _commit(_fileno(f)) == 0;
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool EndsInNewline(const fs::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // A missing or empty file counts as ending in a newline, so nothing is put before the first
  // line.
  if (!in || in.tellg() <= 0) return true;
  in.seekg(-1, std::ios::end);
  return in.get() == '\n';
}
#else
bool AppendSynced(const fs::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  // write may take fewer bytes than asked, so the loop goes on from where it stopped; a write cut
  // short by a signal is retried, and a write of zero bytes ends as a failure.
  while (ok && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  // close runs even after a failed write or fsync.
  return ::close(fd) == 0 && ok;
}

bool EndsInNewline(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  // A file that cannot be opened, or whose last byte cannot be read, counts as ending in a
  // newline.
  if (fd < 0) return true;
  char last = '\n';
  const off_t size = ::lseek(fd, 0, SEEK_END);
  if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1) last = '\n';
  ::close(fd);
  return last == '\n';
}
#endif

}  // namespace

std::string RecordFiles::FileOf(int pupil) const {
  return Utf8Of(PathFromUtf8(folder_) / ("record-" + std::to_string(pupil) + ".log"));
}

std::int64_t RecordFiles::Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

bool RecordFiles::Append(int pupil, const std::string& lines) {
  // The lines join what earlier failed appends left before anything can fail: two appends made
  // while another program holds the lock are both written by the third.
  std::string& waiting = waiting_[pupil];
  waiting += lines;
  if (folder_.empty()) return false;
  FolderLock lock(PathFromUtf8(folder_), lockWaitMs_);
  if (!lock.held()) return false;
  const fs::path file = PathFromUtf8(FileOf(pupil));
  // A line torn by a crash is ended, so that it spoils no line written after it.
  const std::string text = EndsInNewline(file) ? waiting : "\n" + waiting;
  if (!AppendSynced(file, text)) return false;
  waiting.clear();
  std::error_code ec;
  // A size that cannot be read skips the trim, and a failed trim still leaves Append true, since
  // the lines are on the disk.
  if (fs::file_size(file, ec) > limit_ && !ec) Trim(pupil);
  return true;
}

// With the default limit of 4194304 bytes the record is cut to at most 3145728.
bool RecordFiles::Trim(int pupil) {
  std::optional<std::string> text = Read(pupil);
  if (!text) return false;
  // Room is left for a good while of appends before the next rewrite.
  return WriteFileAtomically(PathFromUtf8(FileOf(pupil)), trim_(*text, limit_ - limit_ / 4)).empty();
}

std::optional<std::string> RecordFiles::Read(int pupil) {
  const fs::path file = PathFromUtf8(FileOf(pupil));
  std::error_code ec;
  // A file that does not exist is an empty record; only a failed check gives nullopt.
  if (!fs::exists(file, ec)) return ec ? std::nullopt : std::optional<std::string>(std::string());
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(text.data(), size);
  if (in.bad()) return std::nullopt;
  // A file that grew meanwhile is read as far as it was; one that shrank, as far as it is.
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

}  // namespace platform
