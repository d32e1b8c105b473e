#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "pupils/pupil_class.h"
#include "shell/services.h"

namespace pupils {

// The options by which a teacher sets up the class from a script, and their exit codes. Each
// kind of failure has its own code, so a script can tell them apart.
enum ClassExit {
  kClassDone = 0,
  kClassUsage = 2,         // an unknown option, a missing or stray argument
  kClassBadName = 3,
  kClassUnknownPicture = 4,
  kClassPictureTaken = 5,
  kClassNoSuchPupil = 6,
  kClassFull = 7,
  kClassListFailed = 8,    // class.ini cannot be read or written
  kClassExportFailed = 9,  // the CSV file cannot be written
  kClassBusy = 10,         // another program held the class for longer than a change waits
  kClassRatingsUnreadable = 11,  // a pupil's ratings cannot be read; no export was written
  kClassBadPin = 12,
  kClassExportRefused = 13,  // the CSV would replace a file of the program's, or one it did not write
  kClassFolderMissing = 14,  // the class folder named is not there (or cannot be reached)
  kClassFolderNotAFolder = 15,
  kClassFolderReadOnly = 16,  // the class folder cannot be written, for a change of the class
};

// The lines of --help about the class, in the language of the command line.
const char* ClassUsageText();

// True when the arguments ask for the class rather than for the games.
bool IsClassCommand(const std::vector<std::string>& args);
// Whether the class command writes to the class folder, and whether it may make the folder.
bool ChangesClass(const std::vector<std::string>& args);
bool CreatesClass(const std::vector<std::string>& args);

// Writes the text to the file; gives why it failed, or nothing.
using WriteFileFn = std::function<std::string(const std::string& file, const std::string& text)>;

// Carries out a class command; messages for the teacher go to `err`, results to `out`. A new
// teacher's PIN is salted with `salt`.
int RunClassCommand(const std::vector<std::string>& args, shell::ClassFiles& files, const WriteFileFn& writeFile,
                    std::ostream& out, std::ostream& err, const std::string& salt = "");

// The class's ratings as a spreadsheet opens them as they are: UTF-8 with a byte-order mark,
// semicolons, one row a pupil and a column a game, "1", "0" or empty as on the board. The
// pupils whose ratings cannot be read go to `unreadable`: an export without them would show
// their games as not played, so none is written while there are any.
std::string RatingsCsv(const std::vector<Pupil>& pupils, shell::ClassFiles& files, std::vector<Pupil>* unreadable = nullptr);

// A field of the class's CSV files as a spreadsheet reads it back: quoted when it holds a
// separator, a quote or blanks at its ends, and never taken for a formula.
std::string CsvField(std::string s);

}  // namespace pupils
