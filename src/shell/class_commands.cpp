#include "shell/class_commands.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "shell/log.h"
#include "shell/module1.h"
#include "shell/ratings.h"

namespace shell {

const char kClassUsageText[] =
    "  --add-pupil NAME --picture PICTURE\n"
    "               add a pupil to the class of this user, signing in by PICTURE\n"
    "  --list-pupils\n"
    "               list the class: number, picture and name, one pupil a line\n"
    "  --remove-pupil N\n"
    "               remove pupil N from the class; the pupil's ratings file is kept\n"
    "  --export-ratings FILE\n"
    "               write the class's ratings to FILE as CSV for a spreadsheet\n"
    "  --set-teacher-pin PIN\n"
    "               guard the teacher's board by a PIN of 4 to 12 digits instead of a\n"
    "               multiplication; an empty PIN (\"\") takes it away\n"
    "  --teacher    open the board of the whole class, behind a multiplication or the PIN\n";

namespace {

const char* const kCommands[] = {"--add-pupil", "--list-pupils", "--remove-pupil", "--export-ratings",
                                 "--set-teacher-pin"};

int ExitOf(ClassProblem p) {
  switch (p) {
    case ClassProblem::None: return kClassDone;
    case ClassProblem::BadName: return kClassBadName;
    case ClassProblem::UnknownPicture: return kClassUnknownPicture;
    case ClassProblem::PictureTaken: return kClassPictureTaken;
    case ClassProblem::NoSuchPupil: return kClassNoSuchPupil;
    case ClassProblem::ClassFull: return kClassFull;
    case ClassProblem::Unreadable:
    case ClassProblem::Unwritable: return kClassListFailed;
    case ClassProblem::Busy: return kClassBusy;
    case ClassProblem::BadPin: return kClassBadPin;
  }
  return kClassListFailed;
}

int PupilNumber(const std::string& text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size() && n > 0 ? n : 0;
}

// A field as a spreadsheet reads it back: quoted when it holds a separator, a quote or blanks
// at its ends.
std::string Field(std::string s) {
  // A spreadsheet would take a name such as "=1+2" or "@odkaz" for a formula and run it: a
  // leading apostrophe keeps it text, as spreadsheets themselves write it.
  if (!s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos) s.insert(0, "'");
  if (s.find_first_of(";\"\r\n") == std::string::npos && (s.empty() || (s.front() != ' ' && s.back() != ' ')))
    return s;
  std::string q = "\"";
  for (char ch : s) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return q + "\"";
}

struct Parsed {
  std::string command, value, picture;
  std::string error;
};

Parsed Parse(const std::vector<std::string>& args) {
  Parsed p;
  auto takesValue = [](const std::string& a) { return a != "--list-pupils" && a != "--verbose"; };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--verbose") continue;
    const bool command = std::find(std::begin(kCommands), std::end(kCommands), a) != std::end(kCommands);
    if (!command && a != "--picture") {
      p.error = "'" + a + "' cannot be given with a class option";
      return p;
    }
    std::string value;
    if (takesValue(a)) {
      if (i + 1 >= args.size()) {
        p.error = a + " needs " + (a == "--picture" ? "a picture" : a == "--add-pupil" ? "a name" :
                                   a == "--remove-pupil" ? "a pupil's number" :
                                   a == "--set-teacher-pin" ? "a PIN" : "a file name");
        return p;
      }
      value = args[++i];
    }
    if (a == "--picture") {
      if (!p.picture.empty()) p.error = "--picture is given twice";
      p.picture = value;
    } else {
      if (!p.command.empty()) p.error = p.command + " and " + a + " cannot be given together";
      p.command = a;
      p.value = value;
    }
    if (!p.error.empty()) return p;
  }
  if (p.command == "--add-pupil" && p.picture.empty()) p.error = "--add-pupil needs --picture PICTURE";
  if (p.command != "--add-pupil" && !p.picture.empty()) p.error = "--picture belongs to --add-pupil";
  return p;
}

}  // namespace

bool IsClassCommand(const std::vector<std::string>& args) {
  for (const auto& a : args)
    if (a == "--picture" || std::find(std::begin(kCommands), std::end(kCommands), a) != std::end(kCommands))
      return true;
  return false;
}

std::string RatingsCsv(const std::vector<Pupil>& pupils, ClassFiles& files, std::vector<Pupil>* unreadable) {
  std::string csv = "\xEF\xBB\xBF" "číslo;jméno;obrázek";
  for (int t = 1; t <= kThemeCount; ++t)
    for (int g = 1; g <= kGamesPerTheme; ++g) csv += ";" + std::to_string(t) + "." + std::to_string(g);
  csv += "\r\n";
  for (const auto& p : pupils) {
    Ratings cells;
    if (!cells.Load(files.Ratings(p.number))) {
      Log::Warn("warning: the ratings of pupil " + std::to_string(p.number) + " cannot be read");
      if (unreadable) unreadable->push_back(p);
    }
    csv += std::to_string(p.number) + ";" + Field(p.name) + ";" + p.picture;
    for (int t = 1; t <= kThemeCount; ++t)
      for (int g = 1; g <= kGamesPerTheme; ++g) csv += ";" + Field(cells.Get(t, g));
    csv += "\r\n";
  }
  return csv;
}

int RunClassCommand(const std::vector<std::string>& args, ClassFiles& files, const WriteFileFn& writeFile,
                    std::ostream& out, std::ostream& err, const std::string& salt) {
  const Parsed p = Parse(args);
  if (!p.error.empty()) {
    err << "tulimora: " << p.error << " (try --help)\n";
    return kClassUsage;
  }
  ClassList list(files);
  auto fail = [&](const ClassOutcome& o) {
    err << "tulimora: " << o.message << "\n";
    return ExitOf(o.problem);
  };
  if (p.command == "--add-pupil") {
    int number = 0;
    if (auto o = list.Add(p.value, p.picture, &number); !o) return fail(o);
    out << "pupil " << number << ": " << TidyName(p.value) << " (" << p.picture << ")\n";
    return kClassDone;
  }
  if (p.command == "--remove-pupil") {
    const int number = PupilNumber(p.value);
    if (number == 0) {
      err << "tulimora: '" << p.value << "' is not a pupil's number (see --list-pupils)\n";
      return kClassUsage;
    }
    const Pupil* found = list.Read() ? list.Find(number) : nullptr;
    const std::string name = found ? found->name : "";
    if (auto o = list.Remove(number); !o) return fail(o);
    out << "pupil " << number << " (" << name << ") removed; their ratings are kept\n";
    return kClassDone;
  }
  if (p.command == "--set-teacher-pin") {
    if (auto o = list.SetTeacherPin(p.value, salt); !o) return fail(o);
    out << (p.value.empty() ? "the teacher's board asks a multiplication again\n"
                            : "the teacher's board now asks this PIN\n");
    return kClassDone;
  }
  if (!list.Read()) return fail({ClassProblem::Unreadable, "the class list cannot be read"});
  for (const auto& problem : list.problems()) err << "tulimora: the class list: " << problem << "\n";
  if (p.command == "--list-pupils") {
    for (const auto& pupil : list.pupils()) out << pupil.number << "\t" << pupil.picture << "\t" << pupil.name << "\n";
    return kClassDone;
  }
  std::vector<Pupil> unreadable;
  const std::string csv = RatingsCsv(list.pupils(), files, &unreadable);
  if (!unreadable.empty()) {
    for (const auto& pupil : unreadable)
      err << "tulimora: the ratings of pupil " << pupil.number << " (" << pupil.name << ") cannot be read\n";
    err << "tulimora: nothing was written to " << p.value << "\n";
    return kClassRatingsUnreadable;
  }
  const std::string why = writeFile(p.value, csv);
  if (!why.empty()) {
    err << "tulimora: cannot write " << p.value << ": " << why << "\n";
    return kClassExportFailed;
  }
  out << "the ratings of " << list.pupils().size() << " pupils written to " << p.value << "\n";
  return kClassDone;
}

}  // namespace shell
