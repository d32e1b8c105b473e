/*
 * Runs the class options of the command line. Parse checks that the arguments hold at most one
 * command, with --picture only beside --add-pupil. RunClassCommand then serves it from the picture
 * table, the class list or a ratings export, and ExitOf maps each class outcome to an exit code.
 * Results go to out and messages to err, prefixed with the program name, in the language Say
 * picks. The export builds the whole CSV in memory and writes it only when every pupil's ratings
 * were read.
 */
#include "shell/class_commands.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "shell/language.h"
#include "shell/log.h"
#include "shell/module1.h"
#include "shell/pupil_pictures.h"
#include "shell/ratings.h"

namespace shell {

// Both texts list the same options in the same order; Say returns one of them by the command-line
// language.
const char* ClassUsageText() {
  return Say(
      "  --add-pupil NAME --picture PICTURE\n"
      "               add a pupil to the class, signing in by PICTURE (fox, cat, ...,\n"
      "               or its Czech name: liška, kočka, ...; see --list-pictures)\n"
      "  --list-pupils\n"
      "               list the class: number, picture and name, one pupil a line\n"
      "  --list-pictures\n"
      "               list the pictures: the name to give and the Czech name\n"
      "  --remove-pupil N\n"
      "               remove pupil N from the class; the pupil's ratings file is kept\n"
      "  --export-ratings FILE\n"
      "               write the class's ratings to FILE as CSV for a spreadsheet\n"
      "  --set-teacher-pin PIN\n"
      "               guard the teacher's board by a PIN of 4 to 12 digits instead of a\n"
      "               multiplication; an empty PIN (\"\") takes it away\n"
      "  --teacher    open the board of the whole class, behind a multiplication or the PIN\n"
      "  --class-dir DIR\n"
      "               keep the class in DIR, such as a folder that the PCs of a lab share;\n"
      "               with the class options and with the games\n",
      "  --add-pupil JMÉNO --picture OBRÁZEK\n"
      "               přidá žáka do třídy; přihlašuje se OBRÁZKEM (liška, kočka, ...,\n"
      "               nebo anglicky fox, cat, ...; viz --list-pictures)\n"
      "  --list-pupils\n"
      "               vypíše třídu: číslo, obrázek a jméno, každého žáka na řádek\n"
      "  --list-pictures\n"
      "               vypíše obrázky: anglický a český název\n"
      "  --remove-pupil ČÍSLO\n"
      "               odebere žáka s tímto číslem ze třídy; soubor jeho hodnocení zůstane\n"
      "  --export-ratings SOUBOR\n"
      "               zapíše hodnocení třídy do SOUBORU ve formátu CSV pro tabulkový procesor\n"
      "  --set-teacher-pin PIN\n"
      "               učitelskou obrazovku bude místo násobilky chránit PIN o 4 až 12\n"
      "               číslicích; prázdný PIN (\"\") ochranu PINem zruší\n"
      "  --teacher    otevře přehled celé třídy, za násobilkou nebo PINem\n"
      "  --class-dir SLOŽKA\n"
      "               třída je ve SLOŽCE, např. ve sdílené složce počítačové učebny;\n"
      "               platí pro volby třídy i pro hry\n");
}

namespace {

// The options that name a class command; --picture is not among them, as it only goes with
// --add-pupil. IsClassCommand and Parse both test arguments against this list.
const char* const kCommands[] = {"--add-pupil", "--list-pupils", "--list-pictures", "--remove-pupil",
                                 "--export-ratings", "--set-teacher-pin"};

// Unreadable and Unwritable share one exit code, and a value outside the switch also falls to
// kClassListFailed.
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

// The whole text must be the decimal digits of a positive int that fits. Anything else, such as
// "3a", "0", "-2", an overflowing number or an empty text, gives 0, which the caller takes as no
// number.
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
  // Example: "Novák" comes back as it is, "a;b" comes back wrapped in quotes, and a name with a
  // trailing blank or a quote inside is quoted too, each inner quote doubled. An empty field stays
  // empty.
  if (s.find_first_of(";\"\r\n") == std::string::npos && (s.empty() || (s.front() != ' ' && s.back() != ' ')))
    return s;
  std::string q = "\"";
  for (char ch : s) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return q + "\"";
}

// The outcome of Parse; when error is not empty, the other fields may be only partly filled and
// are not to be used.
struct Parsed {
  std::string command, value, picture;
  std::string error;
};

Parsed Parse(const std::vector<std::string>& args) {
  Parsed p;
  // Every accepted option except these takes the next argument as its value, even one that begins
  // with --.
  auto takesValue = [](const std::string& a) {
    return a != "--list-pupils" && a != "--list-pictures" && a != "--verbose";
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // --verbose may sit among the class options and is ignored here.
    if (a == "--verbose") continue;
    const bool command = std::find(std::begin(kCommands), std::end(kCommands), a) != std::end(kCommands);
    // Any argument that is neither a class command nor --picture, a stray word included, makes the
    // whole command line an error.
    if (!command && a != "--picture") {
      p.error = Say("'", "„") + a + Say("' cannot be given with a class option", "“ nelze zadat spolu s volbou třídy");
      return p;
    }
    std::string value;
    if (takesValue(a)) {
      if (i + 1 >= args.size()) {
        p.error = a + Say(" needs ", " potřebuje ") +
                  (a == "--picture"           ? Say("a picture", "obrázek")
                   : a == "--add-pupil"       ? Say("a name", "jméno")
                   : a == "--remove-pupil"    ? Say("a pupil's number", "číslo žáka")
                   : a == "--set-teacher-pin" ? "PIN"
                                              : Say("a file name", "název souboru"));
        return p;
      }
      // The value is consumed, so the loop goes on after it.
      value = args[++i];
    }
    if (a == "--picture") {
      // A second --picture records the error yet still overwrites the value; the check below the
      // branch returns before anything uses it.
      if (!p.picture.empty()) p.error = Say("--picture is given twice", "--picture je zadáno dvakrát");
      p.picture = value;
    } else {
      // Example: "--list-pupils --remove-pupil 3" gives "--list-pupils and --remove-pupil cannot
      // be given together".
      if (!p.command.empty()) p.error = p.command + Say(" and ", " a ") + a + Say(" cannot be given together", " nelze zadat spolu");
      p.command = a;
      p.value = value;
    }
    if (!p.error.empty()) return p;
  }
  // Checked after the loop because --picture may come before or after --add-pupil.
  if (p.command == "--add-pupil" && p.picture.empty())
    p.error = Say("--add-pupil needs --picture PICTURE", "--add-pupil potřebuje --picture OBRÁZEK");
  if (p.command != "--add-pupil" && !p.picture.empty())
    p.error = Say("--picture belongs to --add-pupil", "--picture patří k --add-pupil");
  return p;
}

}  // namespace

// True when any argument is a class command or --picture, even among other options; Parse then
// reports whatever does not fit.
bool IsClassCommand(const std::vector<std::string>& args) {
  for (const auto& a : args)
    if (a == "--picture" || std::find(std::begin(kCommands), std::end(kCommands), a) != std::end(kCommands))
      return true;
  return false;
}

std::string RatingsCsv(const std::vector<Pupil>& pupils, ClassFiles& files, std::vector<Pupil>* unreadable) {
  // The header opens with the UTF-8 byte order mark and names number, name and picture in Czech.
  // It then gives one column per game as theme.game, such as 1.1, 1.2 and on to
  // kThemeCount.kGamesPerTheme. Fields are split by semicolons and rows end in CRLF.
  std::string csv = "\xEF\xBB\xBF" "číslo;jméno;obrázek";
  for (int t = 1; t <= kThemeCount; ++t)
    for (int g = 1; g <= kGamesPerTheme; ++g) csv += ";" + std::to_string(t) + "." + std::to_string(g);
  csv += "\r\n";
  for (const auto& p : pupils) {
    Ratings cells;
    // A pupil whose ratings cannot be loaded still gets a row, with cells as Load left them, and
    // is added to unreadable when the caller passed a list.
    if (!cells.Load(files.Ratings(p.number))) {
      Log::Warn(Say("warning: the ratings of pupil ", "upozornění: nelze přečíst hodnocení čísla ") +
                std::to_string(p.number) + Say(" cannot be read", ""));
      if (unreadable) unreadable->push_back(p);
    }
    // The picture by the Czech name the child hears, as the header is Czech.
    const PupilPicture* picture = FindPupilPicture(p.picture);
    // Falls back to the stored picture id when the picture table does not know it.
    csv += std::to_string(p.number) + ";" + Field(p.name) + ";" + std::string(picture ? picture->name : p.picture);
    for (int t = 1; t <= kThemeCount; ++t)
      for (int g = 1; g <= kGamesPerTheme; ++g) csv += ";" + Field(cells.Get(t, g));
    csv += "\r\n";
  }
  return csv;
}

int RunClassCommand(const std::vector<std::string>& args, ClassFiles& files, const WriteFileFn& writeFile,
                    std::ostream& out, std::ostream& err, const std::string& salt) {
  // Parse errors return kClassUsage before the class files are touched.
  const Parsed p = Parse(args);
  if (!p.error.empty()) {
    err << "tulimora: " << p.error << Say(" (try --help)\n", " (viz --help)\n");
    return kClassUsage;
  }
  ClassList list(files);
  // Prints the outcome's message and turns its problem into the exit code.
  auto fail = [&](const ClassOutcome& o) {
    err << "tulimora: " << o.message << "\n";
    return ExitOf(o.problem);
  };
  // The picture table is built in, so this command needs no class at all.
  if (p.command == "--list-pictures") {
    for (const auto& picture : kPupilPictures) out << picture.id << "\t" << picture.name << "\n";
    return kClassDone;
  }
  if (p.command == "--add-pupil") {
    int number = 0;
    const PupilPicture* picture = FindPupilPictureByName(p.picture);
    // A picture given by its Czech name becomes its id; an unknown one goes to Add as it was
    // typed.
    const std::string id = picture ? std::string(picture->id) : p.picture;
    if (auto o = list.Add(p.value, id, &number); !o) return fail(o);
    out << Say("pupil ", "ve třídě pod číslem ") << number << ": " << TidyName(p.value) << " (" << PictureName(id)
        << ")\n";
    return kClassDone;
  }
  if (p.command == "--remove-pupil") {
    // A text that is no number is a usage error, kept apart from a number that is not in the
    // class.
    const int number = PupilNumber(p.value);
    if (number == 0) {
      err << "tulimora: " << Say("'", "„") << p.value
          << Say("' is not a pupil's number (see --list-pupils)\n", "“ není číslo žáka (viz --list-pupils)\n");
      return kClassUsage;
    }
    // The name is looked up only to be printed; when the list cannot be read or the number is
    // absent, it stays empty and Remove decides the outcome.
    const Pupil* found = list.Read() ? list.Find(number) : nullptr;
    const std::string name = found ? found->name : "";
    if (auto o = list.Remove(number); !o) return fail(o);
    out << Say("pupil ", "číslo ") << number << " (" << name
        << Say(") removed; their ratings are kept\n", ") odebráno ze třídy; hodnocení zůstává uloženo\n");
    return kClassDone;
  }
  if (p.command == "--set-teacher-pin") {
    // An empty value takes the PIN away; the salt passed in goes with the PIN to SetTeacherPin.
    if (auto o = list.SetTeacherPin(p.value, salt); !o) return fail(o);
    out << (p.value.empty() ? Say("the teacher's board asks a multiplication again\n",
                                  "učitelská obrazovka se opět ptá na násobilku\n")
                            : Say("the teacher's board now asks this PIN\n",
                                  "učitelská obrazovka se teď ptá na tento PIN\n"));
    return kClassDone;
  }
  // What follows serves --list-pupils and otherwise the ratings export. Problems the list reports
  // while being read are printed but do not stop the command.
  if (!list.Read()) return fail({ClassProblem::Unreadable, Say("the class list cannot be read", "seznam třídy nelze přečíst")});
  for (const auto& problem : list.problems()) err << Say("tulimora: the class list: ", "tulimora: seznam třídy: ") << problem << "\n";
  if (p.command == "--list-pupils") {
    for (const auto& pupil : list.pupils())
      out << pupil.number << "\t" << PictureName(pupil.picture) << "\t" << pupil.name << "\n";
    return kClassDone;
  }
  std::vector<Pupil> unreadable;
  const std::string csv = RatingsCsv(list.pupils(), files, &unreadable);
  // Any unreadable ratings stop the export before writing, so no file with missing cells is
  // written; each such pupil is named.
  if (!unreadable.empty()) {
    for (const auto& pupil : unreadable)
      err << Say("tulimora: the ratings of pupil ", "tulimora: nelze přečíst hodnocení čísla ") << pupil.number << " ("
          << pupil.name << Say(") cannot be read\n", ")\n");
    err << Say("tulimora: nothing was written to ", "tulimora: do souboru nebylo nic zapsáno: ") << p.value << "\n";
    return kClassRatingsUnreadable;
  }
  // writeFile returns why it failed, or an empty text on success.
  const std::string why = writeFile(p.value, csv);
  if (!why.empty()) {
    err << Say("tulimora: cannot write ", "tulimora: nelze zapsat ") << p.value << ": " << why << "\n";
    return kClassExportFailed;
  }
  // The count is of every pupil in the list, as each got a row.
  out << Say("the ratings of ", "hodnocení ") << list.pupils().size() << Say(" pupils written to ", " žáků zapsáno do ")
      << p.value << "\n";
  return kClassDone;
}

}  // namespace shell
