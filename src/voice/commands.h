#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "voice/store.h"

namespace voice {

// The clip a file recorded elsewhere stands for, by its name without the extension: the
// clip's path ("sound/hlasky/m"), or as much of its end as names one clip alone ("hlasky/m",
// "g2_01" where only one game has it); empty when it names none or several.
std::string ClipOfName(const std::string& relativeWithoutExtension);

// What an import did, a line for each file, and whether any could not be used.
struct ImportReport {
  int kept = 0;
  bool problems = false;
  std::vector<std::string> lines;
};

// Files named by clip, in any format the sound library reads, each trimmed and levelled as a
// take recorded here is, then kept.
ImportReport ImportFolder(VoiceStore& store, const std::filesystem::path& folder);
// A voice exported from another PC (a tar archive of takes), through the same levelling.
ImportReport ImportArchive(VoiceStore& store, const std::string& archive);
// Every recorded take as one tar archive; why it could not be written, or nothing. A file
// already there is not replaced.
std::string ExportArchive(VoiceStore& store, const std::filesystem::path& file);

// The voice options of the command line.
bool IsVoiceCommand(const std::vector<std::string>& args);
int RunVoiceCommand(const std::vector<std::string>& args, VoiceStore& store, std::ostream& out, std::ostream& error);
const char* VoiceUsageText();

// Exit codes: files that could not be used (EX_DATAERR), a folder or archive not there (EX_NOINPUT),
// an archive that could not be written (EX_CANTCREAT).
inline constexpr int kExitSomeRefused = 65, kExitNoInput = 66, kExitCannotWrite = 73;

}  // namespace voice
