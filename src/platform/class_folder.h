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
// folder that is not an absolute path is said and passed over.
std::string ClassFolderOf(const std::string& settingsFile);

// Takes "--class-dir DIR" out of the arguments and gives the class folder, absolute (UTF-8),
// from it or else from the system-wide settings file; empty for the class beside the user's
// settings. `error` gets what is wrong with the option, given twice or without a folder.
std::string TakeClassFolder(std::vector<std::string>& args, std::string& error,
                            const std::string& settingsFile = SystemSettingsFile());

}  // namespace platform
