/*
 * Runs the voice options of the command line: listing the clips, importing takes and exporting
 * them. An import decodes each file of a folder or each member of a tar archive, and ImportOne
 * maps its name to a clip with ClipOfName, trims and levels it with Prepare and keeps it with
 * VoiceStore::Keep. Every file adds one line to an ImportReport, and any refusal sets problems. An
 * export gathers the recorded takes into a tar written in one step, and RunVoiceCommand turns each
 * outcome into an exit code.
 */
#include "voice/commands.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "shell/language.h"
#include "voice/archive.h"
#include "voice/clip_list.h"
#include "voice/codec.h"
#include "voice/levelling.h"

namespace fs = std::filesystem;

namespace voice {

namespace {

// The clip's path without the leading separator and extension, "sound/hlasky/m".
std::string BareName(const std::string& clip) {
  std::string name = TakeFileOf(clip);
  // Drops the four characters of TakeFileOf's ".ogg": "sound/s9/m.ogg" becomes "sound/s9/m".
  return name.substr(0, name.size() - 4);
}

std::string Fixed(double value) {
  char text[32];
  // One decimal place, so -18.04 prints as "-18.0".
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// One file or archive member through trimming and levelling into the store.
void ImportOne(VoiceStore& store, const std::string& name, const Pcm* pcm, const std::string& decodeWhy,
               ImportReport& report) {
  std::string stem = name;
  // Backslashes become slashes before the extension is cut. The cut happens only when the last dot
  // follows the last slash, so "hlasky\m.m4a" gives "hlasky/m" while a dot in a folder name, as in
  // "v1.0/m", is kept.
  std::replace(stem.begin(), stem.end(), '\\', '/');
  if (const size_t slash = stem.rfind('/'), dot = stem.rfind('.');
      dot != std::string::npos && (slash == std::string::npos || dot > slash))
    stem.erase(dot);
  const std::string clip = ClipOfName(stem);
  auto problem = [&](const std::string& why) {
    report.problems = true;
    report.lines.push_back("refused " + name + ": " + why);
  };
  // Each refusal adds a "refused" line and sets problems; only this file is skipped, and the rest
  // are still imported.
  if (clip.empty()) return problem(shell::Say("names no clip of the program (see --list-voice)",
                                              "nejmenuje žádnou nahrávku programu (viz --list-voice)"));
  // A null pcm means decoding failed, and decodeWhy holds the decoder's reason.
  if (!pcm) return problem(decodeWhy);
  const Prepared prepared = Prepare(*pcm);
  if (!prepared.refused.empty()) return problem(prepared.refused);
  if (const std::string why = store.Keep(clip, prepared.pcm); !why.empty()) return problem(why);
  ++report.kept;
  // For example: "kept \sound\s9\m.mp3 -18.0 LUFS 640 ms (m.wav)".
  report.lines.push_back("kept " + clip + " " + Fixed(prepared.lufs) + " LUFS " + std::to_string(prepared.pcm.Ms()) +
                         " ms (" + name + ")");
}

}  // namespace

std::string ClipOfName(const std::string& stem) {
  if (stem.empty()) return {};
  std::string found;
  for (const ClipEntry& entry : AllClips()) {
    const std::string bare = BareName(entry.clip);
    const bool whole = bare == stem;
    // A tail must start at a path boundary: "hlasky/m" matches "sound/hlasky/m", but "m" does not
    // match "sound/hlasky/mm".
    const bool tail = bare.size() > stem.size() && bare.compare(bare.size() - stem.size(), stem.size(), stem) == 0 &&
                      bare[bare.size() - stem.size() - 1] == '/';
    // A whole match is returned at once, even when a tail match was found earlier in the list.
    if (whole) return entry.clip;
    if (tail) {
      // A second tail match makes the name ambiguous, so the result is empty at once, without
      // looking at later entries.
      if (!found.empty()) return {};  // names more than one clip
      found = entry.clip;
    }
  }
  return found;
}

ImportReport ImportFolder(VoiceStore& store, const fs::path& folder) {
  ImportReport report;
  std::vector<fs::path> files;
  std::error_code ec;
  // An error ends the walk; the files gathered so far are still imported, and the error is
  // reported below.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  if (ec) {
    report.problems = true;
    report.lines.push_back("refused " + platform::Utf8Of(folder) + ": " + ec.message());
  }
  // Sorting fixes the order of import and of the report's lines, whatever order the directory walk
  // gives.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    // The name is taken relative to the folder, so a file in a subfolder such as "hlasky/m.wav"
    // can name its clip by its tail.
    const std::string name = platform::Utf8Of(fs::relative(file, folder, ec));
    Pcm pcm;
    std::string why;
    const bool decoded = DecodeFile(platform::Utf8Of(file), pcm, why);
    ImportOne(store, name, decoded ? &pcm : nullptr, why, report);
  }
  return report;
}

ImportReport ImportArchive(VoiceStore& store, const std::string& archive) {
  ImportReport report;
  std::vector<ArchiveEntry> entries;
  std::vector<std::string> refused;
  std::string why;
  // When the archive cannot be read, nothing from it is imported, but the names it refused are
  // still reported.
  if (!ReadTar(archive, entries, refused, why)) {
    report.problems = true;
    report.lines.push_back("refused the archive: " + why);
    entries.clear();
  }
  for (const std::string& name : refused) {
    report.problems = true;
    report.lines.push_back("refused " + name + ": " + shell::Say("a name outside the voice folder",
                                                                  "jméno mimo složku hlasu"));
  }
  for (const ArchiveEntry& entry : entries) {
    Pcm pcm;
    std::string decodeWhy;
    const bool decoded = DecodeBytes(entry.bytes, pcm, decodeWhy);
    ImportOne(store, entry.name, decoded ? &pcm : nullptr, decodeWhy, report);
  }
  return report;
}

std::string ExportArchive(VoiceStore& store, const fs::path& file) {
  std::error_code ec;
  // symlink_status makes even a dangling link count as present, so an export never replaces
  // anything at that path.
  if (fs::exists(fs::symlink_status(file, ec)))
    return shell::Say("a file of that name is already there", "soubor toho jména už existuje");
  std::vector<ArchiveEntry> entries;
  for (const ClipEntry& entry : AllClips()) {
    // Only takes that decode as Recorded go into the archive; damaged and synthetic clips are left
    // out.
    if (store.Check(entry.clip).state != VoiceStore::State::Recorded) continue;
    std::ifstream in(store.FileOf(entry.clip), std::ios::binary);
    // Members are named in the TakeFileOf form, which ClipOfName recognises as a whole match when
    // the archive is imported.
    entries.push_back({TakeFileOf(entry.clip), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  if (entries.empty()) return shell::Say("no clip is recorded", "žádná nahrávka není nahraná");
  // Returns the writer's reason, which is empty when the archive was written.
  return platform::WriteFileAtomically(file, WriteTar(entries));
}

bool IsVoiceCommand(const std::vector<std::string>& args) {
  // The option counts at any position here, but RunVoiceCommand accepts it only as the first
  // argument.
  return std::any_of(args.begin(), args.end(), [](const std::string& a) {
    return a == "--list-voice" || a == "--import-voice" || a == "--export-voice";
  });
}

const char* VoiceUsageText() {
  return shell::Say(
      "  --list-voice list every clip the program speaks, by theme and game, and whether it\n"
      "               is recorded in the teacher's own voice, synthetic, or damaged\n"
      "  --import-voice DIR|ARCHIVE\n"
      "               take the recordings in DIR, each file named by its clip (m.wav,\n"
      "               hlasky/m.m4a, sound/s9/g2_01.flac, any format the program reads), or a\n"
      "               voice exported as an archive, trim and level them as the program's\n"
      "               clips and keep them in the class's voice\n"
      "  --export-voice FILE\n"
      "               write every recorded clip into one archive for another school\n",
      "  --list-voice vypíše všechny nahrávky programu po tématech a hrách a u každé, zda je\n"
      "               nahraná vlastním hlasem učitele, syntetická, nebo poškozená\n"
      "  --import-voice SLOŽKA|ARCHIV\n"
      "               převezme nahrávky ve SLOŽCE, každou pojmenovanou podle její nahrávky\n"
      "               (m.wav, hlasky/m.m4a, sound/s9/g2_01.flac, v libovolném formátu, který\n"
      "               program čte), nebo hlas vyvezený jako archiv, ořízne je, vyrovná jejich\n"
      "               hlasitost s nahrávkami programu a uloží je do hlasu třídy\n"
      "  --export-voice SOUBOR\n"
      "               zapíše všechny nahrané nahrávky do jednoho archivu pro jinou školu\n");
}

int RunVoiceCommand(const std::vector<std::string>& args, VoiceStore& store, std::ostream& out, std::ostream& error) {
  const std::string command = args.empty() ? "" : args[0];
  // Prints one tab-separated line per clip: its state, "theme.game" or "-" for clips outside the
  // games, the clip and its text. A recorded take adds its length, and a damaged one adds its
  // reason. Files in the voice folder that belong to no clip follow, each marked "foreign".
  if (command == "--list-voice" && args.size() == 1) {
    for (const ClipEntry& entry : AllClips()) {
      const VoiceStore::Entry state = store.Check(entry.clip);
      out << StateName(state.state) << '\t'
          << (entry.theme ? std::to_string(entry.theme) + "." + std::to_string(entry.game) : std::string("-")) << '\t'
          << entry.clip << '\t' << entry.written;
      if (state.state == VoiceStore::State::Recorded) out << '\t' << state.ms << " ms";
      if (state.state == VoiceStore::State::Damaged) out << '\t' << state.why;
      out << '\n';
    }
    for (const std::string& file : store.Foreign()) out << "foreign\t-\t" << file << '\n';
    return 0;
  }
  // Import and export each take exactly one path after the option.
  if ((command == "--import-voice" || command == "--export-voice") && args.size() == 2) {
    const fs::path path = platform::PathFromUtf8(args[1]);
    if (command == "--export-voice") {
      if (const std::string why = ExportArchive(store, path); !why.empty()) {
        error << "tulimora: " << args[1] << ": " << why << '\n';
        return kExitCannotWrite;
      }
      return 0;
    }
    std::error_code ec;
    ImportReport report;
    if (fs::is_directory(path, ec)) {
      report = ImportFolder(store, path);
    } else if (std::ifstream in(path, std::ios::binary); in && fs::is_regular_file(path, ec)) {
      report = ImportArchive(store, std::string(std::istreambuf_iterator<char>(in), {}));
    } else {
      error << "tulimora: " << args[1] << ": " << shell::Say("no such folder or archive", "složka ani archiv neexistuje")
            << '\n';
      return kExitNoInput;
    }
    // "kept" lines go to out and refusals go to error, in the report's order.
    for (const std::string& line : report.lines) (line.rfind("kept", 0) == 0 ? out : error) << line << '\n';
    // A single refused file makes the exit code 65, even when other files were kept.
    return report.problems ? kExitSomeRefused : 0;
  }
  error << "tulimora: " << shell::Say("use --list-voice, --import-voice DIR or --export-voice FILE alone (try --help)",
                                      "použijte samotné --list-voice, --import-voice SLOŽKA nebo --export-voice SOUBOR (viz --help)")
        << '\n';
  // Any other use of the options, including extra arguments, exits with 2.
  return 2;
}

}  // namespace voice
