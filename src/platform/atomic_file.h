#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What identifies one version of a file on the disk: every save, ours or another program's,
// gives a new one, so a file whose identity is unchanged need not be read again.
struct FileIdentity {
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modified = 0;
  bool operator==(const FileIdentity&) const = default;
};

#ifndef _WIN32
// Puts a finished temporary file in the place of the file, as ::rename does; tests put in one
// that fails.
using RenameFn = int (*)(const char* from, const char* to);
#endif

// The one way the program writes a file of its own or for the teacher: the text goes to a
// temporary file of this process beside the file, reaches the disk, and is renamed over the
// file, so a crash, a full disk or another program saving at the same moment leaves the old file
// or the new one, never a mix. A link in the file's place is replaced, never written through.
// Gives why it failed, or nothing; `written` gets the new file's identity.
std::string WriteFileAtomically(const std::filesystem::path& file, const std::string& text,
                                FileIdentity* written = nullptr
#ifndef _WIN32
                                ,
                                RenameFn rename = nullptr
#endif
);

// What the program reads or runs from, which a file it writes for the teacher must never
// replace: single files, and folders that guard every file beneath them.
struct OwnFiles {
  std::vector<std::filesystem::path> files, folders;
};

// Why a file for the teacher must not be written to `file`, or nothing. Never over one of
// `own`, whether named directly or through a link; over another file that is there only when it
// begins with `header` (an earlier file of the same kind, written by the program), or when
// `force` says so. `forcible` tells that only `force` was missing.
struct Refusal {
  std::string why;
  bool forcible = false;
};
Refusal RefuseReplacing(const std::filesystem::path& file, const OwnFiles& own, std::string_view header,
                        bool force);

// The marker every temporary file of WriteFileAtomically carries after the file's name.
inline constexpr const char* kTemporaryMark = ".tmp-";

// Removes what killed copies of the program left behind while saving this file.
void RemoveStaleTemporaries(const std::filesystem::path& file);

// An advisory lock on a folder that several programs change together (the class's folder on
// one PC or on a network share), held as a lock on a file "lock" in it: flock here, LockFileEx
// on Windows. Each read-change-write of the folder's files holds it. Within one process the
// lock is counted, so a holder may take it again.
class FolderLock {
 public:
  // Waits at most `waitMs` for the lock; `held()` tells whether it was had, `why()` why not.
  FolderLock(const std::filesystem::path& folder, int waitMs);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool held() const { return held_; }
  const std::string& why() const { return why_; }

 private:
  std::string key_;
  bool held_ = false;
  std::string why_;
};

}  // namespace platform
