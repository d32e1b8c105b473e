#pragma once
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "shell/services.h"
#include "voice/pcm.h"

namespace voice {

// The takes of the teacher's own voice: one Ogg/Vorbis file a clip, named by the clip, in the
// folder "voice" of the class's folder, so that every PC of a lab sharing the class hears them
// (without a class, beside the user's settings). Each is written atomically while the class's
// lock is held, as every file of the class is; a file that cannot be decoded is passed over,
// and the shipped clip plays.
class VoiceStore : public shell::OwnVoice {
 public:
  // `classFolder`: the folder of the class list and of its lock.
  explicit VoiceStore(std::filesystem::path classFolder, int lockWaitMs = 10000);

  enum class State { Synthetic, Recorded, Damaged };
  struct Entry {
    State state = State::Synthetic;
    int ms = 0;       // of a recorded take
    std::string why;  // of a damaged file
  };
  // What stands for the clip now; a file changed by another PC is read again.
  Entry Check(const std::string& clip);
  // Keeps a take made ready by Prepare for the clip; why it could not, or nothing.
  std::string Keep(const std::string& clip, const Pcm& prepared);
  // Removes the clip's take, so that the shipped one plays again; why it could not, or nothing.
  std::string Remove(const std::string& clip);
  // The files in the folder that are no take of a clip the program has (relative paths).
  std::vector<std::string> Foreign() const;

  std::filesystem::path Folder() const { return folder_; }
  std::filesystem::path FileOf(const std::string& clip) const;

  bool Take(const std::string& clip, std::string& file, int& ms) override;

 private:
  struct Known {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    Entry entry;
  };
  std::filesystem::path classFolder_, folder_;
  int lockWaitMs_;
  std::mutex mutex_;
  std::map<std::string, Known> known_;
};

const char* StateName(VoiceStore::State state);

}  // namespace voice
