/*
 * Runs the class options given on the command line. Parse turns the arguments into one command
 * with its value, an optional picture and the switches, or an error message. IsClassCommand,
 * ChangesClass and CreatesClass answer questions about the arguments without running anything.
 * RunClassCommand carries out the command against a ClassList built on the class files, prints
 * results to out and problems to err, and returns an exit code. RatingsCsv and CsvField build the
 * export: one semicolon-separated row per pupil, with CRLF line ends.
 */
#include "pupils/class_commands.h"

#include <algorithm>
#include <string_view>

#include "pupils/pupil_pictures.h"
#include "shell/language.h"
#include "shell/log.h"
#include "shell/module1.h"
#include "shell/ratings.h"

namespace pupils {

using namespace shell;

// Both languages list the same options and exit statuses in the same layout, so a change to one
// text belongs in the other too.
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
      "  --add-pupil NAME --picture PICTURE --create-class\n"
      "               the same, making the class folder of --class-dir when it is not there\n"
      "  --export-ratings FILE [--force]\n"
      "               write the class's ratings to FILE as CSV for a spreadsheet; a file\n"
      "               there already is replaced only when it is such an export, or with\n"
      "               --force; a file the program reads or runs from never\n"
      "  --repair-class\n"
      "               write back what can be read of a damaged class list (a copy of the\n"
      "               damaged file is kept beside it)\n"
      "  --set-teacher-pin PIN\n"
      "               guard the teacher's board by a PIN of 4 to 12 digits instead of a\n"
      "               multiplication; an empty PIN (\"\") takes it away\n"
      "  --teacher    open the board of the whole class, behind a multiplication or the PIN\n"
      "  --class-dir DIR\n"
      "               keep the class in DIR, such as a folder that the PCs of a lab share;\n"
      "               with the class options and with the games; an absolute path\n"
      "\n"
      "Exit status of the class options:\n"
      "   0 done                            9 the CSV file cannot be written\n"
      "   2 a wrong or missing argument    10 another program held the class too long\n"
      "   3 a refused name                 11 a pupil's ratings cannot be read\n"
      "   4 an unknown picture             12 a PIN that is not 4 to 12 digits\n"
      "   5 a picture taken                13 the CSV would replace another file\n"
      "   6 no such pupil                  14 the class folder is not there\n"
      "   7 the class is full              15 the class folder is not a folder\n"
      "   8 the class list cannot be read  16 the class folder cannot be written\n"
      "     or written\n",
      "  --add-pupil JMÉNO --picture OBRÁZEK\n"
      "               přidá žáka do třídy; žák se bude přihlašovat OBRÁZKEM (liška,\n"
      "               kočka, ..., nebo anglicky fox, cat, ...; viz --list-pictures)\n"
      "  --list-pupils\n"
      "               vypíše třídu: číslo, obrázek a jméno, jednoho žáka na řádek\n"
      "  --list-pictures\n"
      "               vypíše obrázky: anglický a český název\n"
      "  --remove-pupil ČÍSLO\n"
      "               odebere žáka s tímto číslem ze třídy; soubor jeho hodnocení zůstane\n"
      "  --add-pupil JMÉNO --picture OBRÁZEK --create-class\n"
      "               totéž, a není-li složka z --class-dir, vytvoří ji\n"
      "  --export-ratings SOUBOR [--force]\n"
      "               zapíše hodnocení třídy do SOUBORU ve formátu CSV pro tabulkový procesor;\n"
      "               soubor, který už existuje, nahradí jen tehdy, je-li to takový export,\n"
      "               nebo s --force; soubor, který program čte nebo spouští, nikdy\n"
      "  --repair-class\n"
      "               zapíše zpět, co se z poškozeného seznamu třídy dá přečíst (kopie\n"
      "               poškozeného souboru zůstane vedle něj)\n"
      "  --set-teacher-pin PIN\n"
      "               učitelskou obrazovku bude místo násobilky chránit PIN o 4 až 12\n"
      "               číslicích; prázdný PIN (\"\") ochranu PINem zruší\n"
      "  --teacher    otevře přehled celé třídy (chráněný příkladem z násobilky nebo PINem)\n"
      "  --class-dir SLOŽKA\n"
      "               třída je ve SLOŽCE, např. ve sdílené složce počítačové učebny;\n"
      "               platí pro volby třídy i pro hry; úplná cesta\n"
      "\n"
      "Návratové kódy voleb třídy:\n"
      "   0 hotovo                          9 soubor CSV nelze zapsat\n"
      "   2 chybný nebo chybějící argument 10 třídu příliš dlouho držel jiný program\n"
      "   3 nepřijaté jméno                11 hodnocení žáka nelze přečíst\n"
      "   4 neznámý obrázek                12 PIN, který nemá 4 až 12 číslic\n"
      "   5 obrázek už má jiný žák         13 CSV by nahradilo jiný soubor\n"
      "   6 takový žák neexistuje          14 složka třídy neexistuje\n"
      "   7 třída je plná                  15 složka třídy není složka\n"
      "   8 seznam třídy nelze přečíst     16 do složky třídy nelze zapisovat\n"
      "     nebo zapsat\n");
}

namespace {

// Each of these starts a command, and Parse accepts only one of them per run; --picture and the
// switches in kSwitches are the only other arguments a class run accepts, besides --verbose.
const char* const kCommands[] = {"--add-pupil", "--list-pupils", "--list-pictures", "--remove-pupil",
                                 "--export-ratings", "--set-teacher-pin", "--repair-class"};
// Switches that belong to one command.
struct Switch {
  // The switch as typed.
  const char* name;
  // The only command this switch may go with; Parse checks this after all arguments are read.
  const char* command;
};
constexpr Switch kSwitches[] = {{"--create-class", "--add-pupil"}, {"--force", "--export-ratings"}};

// Unreadable and Unwritable share one exit code. The return after the switch covers a value
// outside the enumerators, because the switch has no default.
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

// A negative result of WholeNumber becomes 0, which RunClassCommand refuses as no pupil's number.
int PupilNumber(const std::string& text) { return std::max(WholeNumber(text), 0); }


// command is the single command argument and value its argument (empty for commands that take
// none). picture is the value of --picture. switches lists the switch arguments in order, repeats
// kept. error is the first problem found; when it is empty, the other fields are usable.
struct Parsed {
  std::string command, value, picture;
  std::vector<std::string> switches;
  std::string error;
  bool Has(const char* name) const { return std::find(switches.begin(), switches.end(), name) != switches.end(); }
};

// Matches exactly and returns the table entry, so one call both recognises a switch and names the
// command it belongs to.
const Switch* SwitchOf(const std::string& a) {
  for (const auto& s : kSwitches)
    if (a == s.name) return &s;
  return nullptr;
}

// Reads the arguments left to right and returns at the first problem. The checks after the loop
// then catch what only the whole set shows.
Parsed Parse(const std::vector<std::string>& args) {
  Parsed p;
  // Only arguments that pass the check below get here, so in effect --add-pupil, --remove-pupil,
  // --export-ratings, --set-teacher-pin and --picture each take the next argument.
  auto takesValue = [](const std::string& a) {
    return a != "--list-pupils" && a != "--list-pictures" && a != "--verbose" && a != "--repair-class";
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // --verbose is allowed anywhere and left to other code.
    if (a == "--verbose") continue;
    if (SwitchOf(a)) {
      p.switches.push_back(a);
      continue;
    }
    const bool command = std::find(std::begin(kCommands), std::end(kCommands), a) != std::end(kCommands);
    // A stray argument is refused here, such as the second file in "--export-ratings a.csv b.csv".
    if (!command && a != "--picture") {
      p.error = Say("'", "„") + a + Say("' cannot be given with a class option", "“ nelze zadat spolu s volbou třídy");
      return p;
    }
    std::string value;
    if (takesValue(a)) {
      // The value is missing only at the end of the list. The last choice of noun is the one for
      // --export-ratings.
      if (i + 1 >= args.size()) {
        p.error = a + Say(" needs ", " potřebuje ") +
                  (a == "--picture"           ? Say("a picture", "obrázek")
                   : a == "--add-pupil"       ? Say("a name", "jméno")
                   : a == "--remove-pupil"    ? Say("a pupil's number", "číslo žáka")
                   : a == "--set-teacher-pin" ? "PIN"
                                              : Say("a file name", "název souboru"));
        return p;
      }
      // The next argument is taken whatever it looks like. So "--add-pupil --list-pupils" names a
      // pupil "--list-pupils", and --set-teacher-pin "" gives an empty value.
      value = args[++i];
    }
    if (a == "--picture") {
      // On a repeated --picture the error is set and the later value stored; the check below then
      // returns.
      if (!p.picture.empty()) p.error = Say("--picture is given twice", "--picture je zadáno dvakrát");
      p.picture = value;
    } else {
      if (!p.command.empty()) p.error = p.command + Say(" and ", " a ") + a + Say(" cannot be given together", " nelze zadat spolu");
      p.command = a;
      p.value = value;
    }
    if (!p.error.empty()) return p;
  }
  // --add-pupil without --picture and --picture without --add-pupil are each refused. For example,
  // --force with --add-pupil gives "--force belongs to --export-ratings". A switch error is
  // recorded only when no earlier error stands.
  if (p.command == "--add-pupil" && p.picture.empty())
    p.error = Say("--add-pupil needs --picture PICTURE", "--add-pupil potřebuje --picture OBRÁZEK");
  if (p.command != "--add-pupil" && !p.picture.empty())
    p.error = Say("--picture belongs to --add-pupil", "--picture patří k --add-pupil");
  for (const auto& name : p.switches)
    if (const Switch* s = SwitchOf(name); s && p.command != s->command && p.error.empty())
      p.error = name + Say(" belongs to ", " patří k ") + s->command;
  return p;
}

}  // namespace

// Looks only at which arguments are present, without Parse. A wrong combination still counts as a
// class run, and its error comes from Parse later.
bool IsClassCommand(const std::vector<std::string>& args) {
  for (const auto& a : args)
    if (a == "--picture" || SwitchOf(a) ||
        std::find(std::begin(kCommands), std::end(kCommands), a) != std::end(kCommands))
      return true;
  return false;
}

// Takes the command even when Parse also reported an error. A malformed run with one of these
// commands still answers true.
bool ChangesClass(const std::vector<std::string>& args) {
  const std::string command = Parse(args).command;
  return command == "--add-pupil" || command == "--remove-pupil" || command == "--set-teacher-pin" ||
         command == "--repair-class";
}

// --create-class with any command other than --add-pupil is a parse error, so true also means the
// command is --add-pupil.
bool CreatesClass(const std::vector<std::string>& args) {
  const Parsed p = Parse(args);
  return p.error.empty() && p.Has("--create-class");
}

// Writes the header, then one row per pupil in the list's order. When a ratings file cannot be
// read, a warning is logged and the pupil is added to unreadable (when given). The row is still
// written from the cells as the failed Load left them.
std::string RatingsCsv(const std::vector<Pupil>& pupils, ClassFiles& files, std::vector<Pupil>* unreadable) {
  std::string csv = RatingsCsvHeader();
  for (const auto& p : pupils) {
    Ratings cells;
    if (!cells.Load(files.Ratings(p.number))) {
      Log::Warn(Say("warning: the ratings of pupil ", "upozornění: nelze přečíst hodnocení žáka č. ") +
                std::to_string(p.number) + Say(" cannot be read", ""));
      if (unreadable) unreadable->push_back(p);
    }
    // The picture by the Czech name the child hears, as the header is Czech.
    const PupilPicture* picture = FindPupilPicture(p.picture);
    // A picture id with no known picture is written exactly as stored.
    csv += std::to_string(p.number) + ";" + CsvField(p.name) + ";" + std::string(picture ? picture->name : p.picture);
    // The rating columns run through the themes first, then through the games within each theme:
    // theme 1 games 1 to kGamesPerTheme, then theme 2, and so on.
    for (int t = 1; t <= kThemeCount; ++t)
      for (int g = 1; g <= kGamesPerTheme; ++g) csv += ";" + CsvField(cells.Get(t, g));
    csv += "\r\n";
  }
  return csv;
}

// writeFile returns an empty string on success and a reason otherwise. salt is used only for
// --set-teacher-pin.
int RunClassCommand(const std::vector<std::string>& args, ClassFiles& files, const WriteFileFn& writeFile,
                    std::ostream& out, std::ostream& err, const std::string& salt) {
  const Parsed p = Parse(args);
  if (!p.error.empty()) {
    err << "tulimora: " << p.error << Say(" (try --help)\n", " (viz --help)\n");
    return kClassUsage;
  }
  // The list is not read here. Adding, removing, setting the PIN and repairing go through
  // ClassList's own calls; listing and export read it further down.
  ClassList list(files);
  auto fail = [&](const ClassOutcome& o) {
    err << "tulimora: " << o.message << "\n";
    return ExitOf(o.problem);
  };
  // Needs no class at all, so it runs even where the class folder is not there.
  if (p.command == "--list-pictures") {
    for (const auto& picture : kPupilPictures) out << picture.id << "\t" << picture.name << "\n";
    return kClassDone;
  }
  if (p.command == "--add-pupil") {
    int number = 0;
    // The picture may be given by its English or Czech name. An unknown one is passed on as given,
    // and Add's outcome decides what follows.
    const PupilPicture* picture = FindPupilPictureByName(p.picture);
    const std::string id = picture ? std::string(picture->id) : p.picture;
    if (auto o = list.Add(p.value, id, &number); !o) return fail(o);
    out << Say("pupil ", "Přidán žák č. ") << number << ": " << TidyName(p.value) << " (" << PictureName(id)
        << ")\n";
    return kClassDone;
  }
  if (p.command == "--remove-pupil") {
    // For example, "0" or "-2" gives 0, which is refused with the usage exit before the class is
    // touched.
    const int number = PupilNumber(p.value);
    if (number == 0) {
      err << "tulimora: " << Say("'", "„") << p.value
          << Say("' is not a pupil's number (see --list-pupils)\n", "“ není číslo žáka (viz --list-pupils)\n");
      return kClassUsage;
    }
    // The name is taken before removal, for the message. When the list cannot be read or has no
    // such pupil, the name stays empty and Remove's outcome decides.
    const Pupil* found = list.Read() ? list.Find(number) : nullptr;
    const std::string name = found ? found->name : "";
    if (auto o = list.Remove(number); !o) return fail(o);
    out << Say("pupil ", "žák č. ") << number << " (" << name
        << Say(") removed; their ratings are kept\n", ") byl odebrán ze třídy; jeho hodnocení zůstává uloženo\n");
    return kClassDone;
  }
  if (p.command == "--set-teacher-pin") {
    // An empty value takes the PIN away, and the message says so.
    if (auto o = list.SetTeacherPin(p.value, salt); !o) return fail(o);
    out << (p.value.empty() ? Say("the teacher's board asks a multiplication again\n",
                                  "učitelská obrazovka se opět ptá na násobilku\n")
                            : Say("the teacher's board now asks this PIN\n",
                                  "učitelská obrazovka se teď ptá na tento PIN\n"));
    return kClassDone;
  }
  if (p.command == "--repair-class") {
    bool repaired = false;
    if (auto o = list.Repair(&repaired); !o) return fail(o);
    out << (repaired ? Say("the class list is written back as it is read; a copy of the damaged file is kept\n",
                           "seznam třídy je zapsán znovu tak, jak se dá přečíst; kopie poškozeného souboru zůstává\n")
                     : Say("the class list is sound; nothing was changed\n",
                           "seznam třídy je v pořádku; nic nebylo změněno\n"));
    return kClassDone;
  }
  // Listing and export need the list read. Problems found while reading are printed to err but do
  // not stop the command.
  if (!list.Read()) return fail({ClassProblem::Unreadable, Say("the class list cannot be read", "seznam třídy nelze přečíst")});
  for (const auto& problem : list.problems()) err << Say("tulimora: the class list: ", "tulimora: seznam třídy: ") << problem << "\n";
  if (!list.problems().empty())
    err << Say("tulimora: --repair-class writes back what can be read\n",
               "tulimora: --repair-class zapíše zpět, co se dá přečíst\n");
  if (p.command == "--list-pupils") {
    // Said where a script reading the list does not take it for a pupil.
    if (list.pupils().empty()) err << Say("tulimora: the class has no pupils\n", "tulimora: ve třídě nejsou žádní žáci\n");
    for (const auto& pupil : list.pupils())
      out << pupil.number << "\t" << PictureName(pupil.picture) << "\t" << pupil.name << "\n";
    return kClassDone;
  }
  // The target is checked before any ratings are read. forcible tells whether --force would let
  // the write through.
  if (const auto refusal = files.RefuseExport(p.value, p.Has("--force")); !refusal.why.empty()) {
    err << Say("tulimora: will not write ", "tulimora: nezapíšu ") << p.value << ": " << refusal.why
        << (refusal.forcible ? Say(" (--force replaces it)", " (--force jej nahradí)") : "") << "\n";
    return kClassExportRefused;
  }
  std::vector<Pupil> unreadable;
  const std::string csv = RatingsCsv(list.pupils(), files, &unreadable);
  // Nothing is written when any pupil's ratings are unreadable, so no export is ever left with
  // only part of the class.
  if (!unreadable.empty()) {
    for (const auto& pupil : unreadable)
      err << Say("tulimora: the ratings of pupil ", "tulimora: nelze přečíst hodnocení žáka č. ") << pupil.number << " ("
          << pupil.name << Say(") cannot be read\n", ")\n");
    err << Say("tulimora: nothing was written to ", "tulimora: do souboru nebylo nic zapsáno: ") << p.value << "\n";
    return kClassRatingsUnreadable;
  }
  const std::string why = writeFile(p.value, csv);
  if (!why.empty()) {
    err << Say("tulimora: cannot write ", "tulimora: nelze zapsat ") << p.value << ": " << why << "\n";
    return kClassExportFailed;
  }
  // In English, exactly 1 gives "pupil"; every other count, 0 included, gives "pupils".
  const auto count = static_cast<long long>(list.pupils().size());
  out << Say("the ratings of ", "hodnocení ") << count
      << (CurrentLanguage() == Language::Czech ? CzechPlural(count, " žáka zapsáno do souboru ", " žáků zapsáno do souboru ", " žáků zapsáno do souboru ")
                                               : count == 1 ? " pupil written to " : " pupils written to ")
      << p.value << "\n";
  return kClassDone;
}


// A field as a spreadsheet reads it back: quoted when it holds a separator, a quote or blanks
// at its ends.
std::string CsvField(std::string s) {
  // A spreadsheet would take a name such as "=1+2" or "@odkaz" for a formula and run it: a
  // leading apostrophe keeps it text, as spreadsheets themselves write it.
  if (!s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos) s.insert(0, "'");
  // A plain field comes back unchanged, for example "'=1" after the apostrophe is added. "Novák;
  // Jan" becomes "\"Novák; Jan\"", and a field with a blank at either end is quoted as well.
  if (s.find_first_of(";\"\r\n") == std::string::npos && (s.empty() || (s.front() != ' ' && s.back() != ' ')))
    return s;
  std::string q = "\"";
  // Each quote inside the field is doubled, so a"b becomes "a""b".
  for (char ch : s) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return q + "\"";
}

}  // namespace pupils
