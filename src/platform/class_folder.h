#pragma once
#include <string>
#include <vector>

namespace platform {

// Where the class lives. Without a word about it, beside each user's settings file: a class
// on one PC under one account. A lab whose PCs share one class names its folder, on the
// school's file server, either on the command line (--class-dir DIR) or once for every user
// in the system-wide settings file:
//
//   [class]
//   folder=/mnt/skola/trida
//
// /etc/tulimora.conf, or %PROGRAMDATA%\Tulimora\tulimora.ini on Windows. The command line wins.

// The system-wide settings file of this system.
std::string SystemSettingsFile();

// The class folder the file names, absolute; empty when it names none or cannot be read. A
// folder that is not an absolute path, and a file that is there but cannot be read, are said
// (unless `quiet`) and passed over.
std::string ClassFolderOf(const std::string& settingsFile, bool quiet = false);

// Takes "--class-dir DIR" out of the arguments and gives the class folder, absolute (UTF-8),
// from it or else from the system-wide settings file; empty for the class beside the user's
// settings. `error` gets what is wrong with the option: given twice, without a folder or with
// one that is not an absolute path (which would name another folder in each place it is run).
std::string TakeClassFolder(std::vector<std::string>& args, std::string& error,
                            const std::string& settingsFile = SystemSettingsFile());

// Whether a class folder named on the command line or in the system-wide settings can be used.
// A share that is not mounted, a typo, a file in its place: each is said, never taken for an
// empty class, and never made into a folder of its own but when the teacher asks.
enum class FolderState { Usable, Missing, NotAFolder, ReadOnly };
FolderState ClassFolderState(const std::string& folder, std::string& why);
// The message for the teacher, in the language of the command line.
std::string FolderStateMessage(FolderState state, const std::string& folder, const std::string& why);
// Makes the class folder itself (its parent must be there); gives why not, or nothing.
std::string CreateClassFolder(const std::string& folder);

}  // namespace platform
