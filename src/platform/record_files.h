#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "shell/record_sink.h"

namespace platform {

// The pupils' records in the class's folder: record-<number>.log, one a pupil, each line
// appended under the class's lock and on the disk before the append returns, so that a PC
// switched off or a program killed loses at most the line being written; a torn last line
// is passed over when read, and the next append starts on a line of its own. A record that
// grows past its limit drops its oldest lines, rewritten at once as one atomic save.
class RecordFiles : public record::Sink {
 public:
  // About two school years of a child who plays every day.
  static constexpr std::uintmax_t kDefaultLimit = 4u << 20;

  // What a record grown past its limit becomes: its text cut to at most so many bytes (the
  // record's own rule, record::TrimmedRecord).
  using Trimmer = std::function<std::string(const std::string& text, std::uintmax_t limit)>;
  RecordFiles(std::string folder, Trimmer trim, std::uintmax_t limit = kDefaultLimit, int lockWaitMs = 3000)
      : folder_(std::move(folder)), trim_(std::move(trim)), limit_(limit), lockWaitMs_(lockWaitMs) {}
  bool Append(int pupil, const std::string& lines) override;
  std::optional<std::string> Read(int pupil) override;
  std::int64_t Now() override;
  std::string FileOf(int pupil) const;

 private:
  bool Trim(int pupil);

  std::string folder_;
  Trimmer trim_;
  std::uintmax_t limit_;
  int lockWaitMs_;
  std::map<int, std::string> waiting_;  // lines not yet written, by pupil
};


}  // namespace platform
