#pragma once
#include <string>
#include <vector>

namespace voice {

// A voice travels between schools as one tar archive (POSIX ustar), its takes named as in the
// voice folder ("sound/hlasky/m.ogg").
struct ArchiveEntry {
  std::string name;
  std::string bytes;
};

std::string WriteTar(const std::vector<ArchiveEntry>& entries);

// The regular files of an archive. Names that would leave the folder (absolute, with "..",
// with a backslash or a control character) are refused and listed in `refused`; links,
// devices and folders are passed over. False with why when it is no tar archive or is cut short.
bool ReadTar(const std::string& archive, std::vector<ArchiveEntry>& entries, std::vector<std::string>& refused,
             std::string& why);

}  // namespace voice
