/*
 * Keeps the class's takes as Ogg files under classFolder/voice, one path per clip given by
 * TakeFileOf. Check tells whether a clip has a playable take by decoding its file, and caches each
 * answer under the mutex, keyed by the file's size and write time. Take and the listing build on
 * Check. Keep and Remove change files only while holding a lock on the class folder, and Foreign
 * lists files under the voice folder that belong to no clip.
 */
#include "voice/store.h"

#include <algorithm>
#include <set>

#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "voice/clip_list.h"
#include "voice/codec.h"

namespace fs = std::filesystem;

namespace voice {

VoiceStore::VoiceStore(fs::path classFolder, int lockWaitMs)
    : classFolder_(std::move(classFolder)), folder_(classFolder_ / "voice"), lockWaitMs_(lockWaitMs) {}

fs::path VoiceStore::FileOf(const std::string& clip) const {
  const std::string relative = TakeFileOf(clip);
  return relative.empty() ? fs::path() : folder_ / platform::PathFromUtf8(relative);
}

VoiceStore::Entry VoiceStore::Check(const std::string& clip) {
  const fs::path file = FileOf(clip);
  // A name that is no clip's form gets a default Entry, as a clip with no file does.
  if (file.empty()) return {};
  std::error_code ec;
  const auto status = fs::status(file, ec);
  // A file that is gone also drops its cached answer.
  if (ec || !fs::exists(status)) {
    std::lock_guard lock(mutex_);
    known_.erase(clip);
    return {};
  }
  const std::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(file, ec) : 0;
  const auto modified = fs::last_write_time(file, ec);
  {
    std::lock_guard lock(mutex_);
    // The cached answer stands only while both the size and the write time are unchanged.
    if (const auto it = known_.find(clip); it != known_.end() && it->second.size == size &&
                                           it->second.modified == modified)
      return it->second.entry;
  }
  Entry entry;
  Pcm pcm;
  // Something at the path that is not a regular file, such as a folder, is Damaged rather than
  // absent.
  if (!fs::is_regular_file(status)) {
    entry = {State::Damaged, 0, "not a file"};
  } else if (std::string why; !DecodeFile(platform::Utf8Of(file), pcm, why)) {
    entry = {State::Damaged, 0, why};
  } else {
    entry = {State::Recorded, pcm.Ms(), {}};
  }
  // Decoding runs outside the lock, and only storing the answer takes it again.
  std::lock_guard lock(mutex_);
  known_[clip] = {size, modified, entry};
  return entry;
}

std::string VoiceStore::Keep(const std::string& clip, const Pcm& prepared) {
  const fs::path file = FileOf(clip);
  // The clip must both have a file name and be in the program's list.
  if (file.empty() || !FindClip(clip)) return "no clip of the program: " + clip;
  std::string why;
  const std::string bytes = EncodeOgg(prepared, why);
  if (bytes.empty()) return "cannot encode the take: " + why;
  std::error_code ec;
  // Folders are created before the lock is taken; a failure returns its message.
  fs::create_directories(file.parent_path(), ec);
  if (ec) return ec.message();
  // Held until the return, so the write below happens under the class folder's lock.
  platform::FolderLock lock(classFolder_, lockWaitMs_);
  if (!lock.held()) return lock.why();
  platform::RemoveStaleTemporaries(file);
  return platform::WriteFileAtomically(file, bytes);
}

std::string VoiceStore::Remove(const std::string& clip) {
  const fs::path file = FileOf(clip);
  if (file.empty()) return "no clip of the program: " + clip;
  platform::FolderLock lock(classFolder_, lockWaitMs_);
  if (!lock.held()) return lock.why();
  std::error_code ec;
  // Removing a file that is not there is no error, so removing a clip with no take returns an
  // empty string.
  fs::remove(file, ec);
  return ec ? ec.message() : std::string();
}

std::vector<std::string> VoiceStore::Foreign() const {
  std::set<std::string> ours;
  for (const ClipEntry& entry : AllClips()) ours.insert(TakeFileOf(entry.clip));
  std::vector<std::string> foreign;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_directory(ec)) continue;
    std::string relative = platform::Utf8Of(fs::relative(it->path(), folder_, ec));
    // Backslashes become slashes so that names compare with TakeFileOf's form.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // Paths containing the temporary mark are not listed.
    if (!ours.count(relative) && relative.find(platform::kTemporaryMark) == std::string::npos)
      foreign.push_back(relative);
  }
  return foreign;
}

bool VoiceStore::Take(const std::string& clip, std::string& file, int& ms) {
  const Entry entry = Check(clip);
  // Only a Recorded take fills file and ms; in every other case both are left unchanged.
  if (entry.state != State::Recorded) return false;
  file = platform::Utf8Of(FileOf(clip));
  ms = entry.ms;
  return true;
}

const char* StateName(VoiceStore::State state) {
  switch (state) {
    case VoiceStore::State::Recorded: return "recorded";
    case VoiceStore::State::Damaged: return "damaged";
    // Every state other than Recorded and Damaged is named "synthetic".
    default: return "synthetic";
  }
}

}  // namespace voice
