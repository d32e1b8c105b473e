/*
 * Tests the class options that add, list and remove pupils, export ratings and set the teacher's
 * PIN. They run first through pupils::RunClassCommand with fake stores, then by starting the built
 * program in a child process. The fixture gives RunClassCommand the fake pupils, a write callback
 * and two string streams, and keeps what each call printed so tests can check output, errors and
 * exit code call by call. Czech tests switch the language and put English back with a scoped
 * guard. The process tests point XDG_CONFIG_HOME at a temporary folder for this process and remove
 * it afterwards.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fakes.h"
#include "faults/program_run.h"
#include "pupils/class_commands.h"
#include "shell/language.h"

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Reads the file byte for byte; a file that cannot be opened gives an empty string, so a missing
// output shows up as a failed comparison.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ClassCommands : ::testing::Test {
  fakes::Pupils pupils;
  // Filled by the write callback only while writeFails is empty, so a failed export leaves no
  // entry.
  std::map<std::string, std::string> written;  // file -> text
  // Empty means every export write succeeds; any other text is returned as the reason, as in the
  // "Permission denied" case that ends with exit code 9.
  std::string writeFails;
  std::string out, err;
  fakes::LogCapture log{false};

  // Fresh streams on each call, so out and err hold only this command's text and an earlier
  // message cannot satisfy a later check.
  int Run(const Args& args) {
    std::ostringstream o, e;
    const int code = pupils::RunClassCommand(
        args, pupils,
        [this](const std::string& file, const std::string& text) {
          // An empty returned string tells RunClassCommand the write succeeded.
          if (writeFails.empty()) written[file] = text;
          return writeFails;
        },
        o, e);
    out = o.str();
    err = e.str();
    return code;
  }
};

// Options work in either order and --verbose leaves the output unchanged; blanks around a name are
// dropped but inner quotes and slashes stay, and removal leaves a gap, so the list goes 1 then 3.
TEST_F(ClassCommands, AddListAndRemoveAsAScriptDoes) {
  EXPECT_EQ(Run({"--add-pupil", "Anička", "--picture", "fox"}), 0);
  EXPECT_EQ(out, "pupil 1: Anička (fox)\n");
  EXPECT_EQ(Run({"--picture", "cat", "--add-pupil", " Petr \"Péťa\" Novák/2 "}), 0);
  EXPECT_EQ(Run({"--verbose", "--add-pupil", "Eliška", "--picture", "owl"}), 0);
  EXPECT_EQ(Run({"--list-pupils"}), 0);
  EXPECT_EQ(out, "1\tfox\tAnička\n2\tcat\tPetr \"Péťa\" Novák/2\n3\towl\tEliška\n");
  EXPECT_EQ(err, "");
  EXPECT_EQ(Run({"--remove-pupil", "2"}), 0);
  EXPECT_EQ(out, "pupil 2 (Petr \"Péťa\" Novák/2) removed; their ratings are kept\n");
  EXPECT_EQ(Run({"--list-pupils"}), 0);
  EXPECT_EQ(out, "1\tfox\tAnička\n3\towl\tEliška\n");
}

// Under a Czech locale the messages are Czech, pictures are named in Czech, with or without
// accents, and shown so; the class file keeps the ids whatever the language.
TEST_F(ClassCommands, InCzechPicturesAndMessagesAreCzech) {
  shell::SetLanguage(shell::Language::Czech);
  struct English {
    // Restores English on any exit from the test, including an early return after a failed
    // assertion, so later tests see English messages.
    ~English() { shell::SetLanguage(shell::Language::English); }
  } back;
  EXPECT_EQ(Run({"--add-pupil", "Anička", "--picture", "liška"}), 0);
  EXPECT_EQ(out, "Přidán žák č. 1: Anička (liška)\n");
  EXPECT_EQ(Run({"--add-pupil", "Petr", "--picture", "zaba"}), 0);
  EXPECT_EQ(Run({"--add-pupil", "Eliška", "--picture", "owl"}), 0);
  EXPECT_EQ(Run({"--list-pupils"}), 0);
  EXPECT_EQ(out, "1\tliška\tAnička\n2\tžába\tPetr\n3\tsova\tEliška\n");
  // The stored line holds the picture id "frog" though it was typed as "zaba", so the class file
  // does not depend on the language.
  EXPECT_EQ(pupils.list.data["Tulimora/pupils"]["2"], "frog Petr");
  // "Liška" with a capital letter still matches pupil 1's picture, so this gives the taken-picture
  // code 5 rather than unknown picture.
  EXPECT_EQ(Run({"--add-pupil", "Jan", "--picture", "Liška"}), 5);
  EXPECT_EQ(err, "tulimora: obrázek „liška“ už má žák č. 1 (Anička)\n");
  EXPECT_EQ(Run({"--add-pupil", "Jan", "--picture", "lev"}), 4);
  // rfind at position 0 tests a prefix, because the full list of pictures goes on past "sova,".
  EXPECT_EQ(err.rfind("tulimora: obrázek „lev“ neexistuje; lze vybrat: liška, kočka, sova,", 0), 0u) << err;
  EXPECT_EQ(Run({"--add-pupil", "Jan"}), 2);
  EXPECT_EQ(err, "tulimora: --add-pupil potřebuje --picture OBRÁZEK (viz --help)\n");
  EXPECT_EQ(Run({"--remove-pupil", "2"}), 0);
  EXPECT_EQ(out, "žák č. 2 (Petr) byl odebrán ze třídy; jeho hodnocení zůstává uloženo\n");
  EXPECT_EQ(Run({"--remove-pupil", "7"}), 6);
  EXPECT_EQ(err, "tulimora: ve třídě není žák č. 7\n");
  EXPECT_EQ(Run({"--list-pictures"}), 0);
  EXPECT_EQ(out.rfind("fox\tliška\ncat\tkočka\n", 0), 0u) << out;
}

// The count of pupils takes the Czech form its number needs.
TEST_F(ClassCommands, InCzechTheExportCountsPupilsInTheRightForm) {
  shell::SetLanguage(shell::Language::Czech);
  struct English {
    ~English() { shell::SetLanguage(shell::Language::English); }
  } back;
  // Each pupil needs a different picture, so the five counts need five ids.
  const char* const pictures[] = {"fox", "cat", "owl", "frog", "rocket"};
  const std::pair<int, std::string> cases[] = {
      {1, "hodnocení 1 žáka zapsáno do souboru t.csv\n"}, {2, "hodnocení 2 žáků zapsáno do souboru t.csv\n"},
      {4, "hodnocení 4 žáků zapsáno do souboru t.csv\n"}, {5, "hodnocení 5 žáků zapsáno do souboru t.csv\n"}};
  int added = 0;
  // Pupils accumulate: for the case of 4 only the third and fourth pupils are added, and the
  // export then counts all four.
  for (const auto& [count, said] : cases) {
    while (added < count) ASSERT_EQ(Run({"--add-pupil", "Žák", "--picture", pictures[added++]}), 0) << err;
    ASSERT_EQ(Run({"--export-ratings", "t.csv"}), 0) << err;
    EXPECT_EQ(out, said);
  }
  // 1 takes the first form, 2 to 4 the second, and 0, 5, 12 and 22 the third.
  const std::tuple<int, const char*> forms[] = {{0, "žáků"}, {1, "žák"}, {2, "žáci"}, {3, "žáci"}, {4, "žáci"}, {5, "žáků"}, {12, "žáků"}, {22, "žáků"}};
  for (const auto& [n, form] : forms) EXPECT_STREQ(shell::CzechPlural(n, "žák", "žáci", "žáků"), form) << n;
}

// Every failure has its message and its own exit code, and changes nothing.
TEST_F(ClassCommands, ErrorsSayWhatIsWrongWithTheirOwnExitCodes) {
  ASSERT_EQ(Run({"--add-pupil", "Anička", "--picture", "fox"}), 0);
  // Snapshot of the store, compared after all refusals to show that none of them wrote anything.
  const auto before = pupils.list.data;
  struct Case {
    Args args;
    int code;
    std::string message;
  } cases[] = {
      {{"--add-pupil", "Jan"}, 2, "tulimora: --add-pupil needs --picture PICTURE (try --help)\n"},
      {{"--add-pupil"}, 2, "tulimora: --add-pupil needs a name (try --help)\n"},
      {{"--add-pupil", "Jan", "--picture"}, 2, "tulimora: --picture needs a picture (try --help)\n"},
      {{"--picture", "cat"}, 2, "tulimora: --picture belongs to --add-pupil (try --help)\n"},
      {{"--list-pupils", "--windowed"}, 2, "tulimora: '--windowed' cannot be given with a class option (try --help)\n"},
      {{"--list-pupils", "--remove-pupil", "1"}, 2,
       "tulimora: --list-pupils and --remove-pupil cannot be given together (try --help)\n"},
      {{"--remove-pupil", "Anička"}, 2, "tulimora: 'Anička' is not a pupil's number (see --list-pupils)\n"},
      {{"--remove-pupil", "-1"}, 2, "tulimora: '-1' is not a pupil's number (see --list-pupils)\n"},
      {{"--export-ratings"}, 2, "tulimora: --export-ratings needs a file name (try --help)\n"},
      {{"--add-pupil", "", "--picture", "cat"}, 3, "tulimora: the name is empty\n"},
      {{"--add-pupil", std::string(200, 'a'), "--picture", "cat"}, 3,
       "tulimora: the name is 200 characters long; at most 40 are allowed\n"},
      {{"--add-pupil", "Jan", "--picture", "../cat"}, 4, ""},
      {{"--add-pupil", "Jan", "--picture", "fox"}, 5, "tulimora: the picture 'fox' is already pupil 1's (Anička)\n"},
      {{"--remove-pupil", "7"}, 6, "tulimora: there is no pupil 7\n"},
  };
  for (const auto& c : cases) {
    // Streams the first argument so a failing case can be identified.
    EXPECT_EQ(Run(c.args), c.code) << c.args[0];
    if (!c.message.empty()) {
      EXPECT_EQ(err, c.message);
    } else {
      // The "../cat" case has no fixed message because the error lists every picture; only its
      // start is checked.
      EXPECT_EQ(err.rfind("tulimora: there is no picture '../cat'; the pictures are: fox, cat, owl,", 0), 0u) << err;
    }
    EXPECT_EQ(out, "");
  }
  EXPECT_EQ(pupils.list.data, before);

  // Store failures have one code: 8 both for a class list that cannot be written and for one that
  // cannot be read.
  pupils.list.unwritable = true;
  EXPECT_EQ(Run({"--add-pupil", "Jan", "--picture", "cat"}), 8);
  EXPECT_EQ(err, "tulimora: the class list cannot be written; nothing was changed\n");
  pupils.list.unreadable = true;
  EXPECT_EQ(Run({"--list-pupils"}), 8);
  EXPECT_EQ(err, "tulimora: the class list cannot be read\n");
  // Clears the store faults so the export failure comes only from the write callback.
  pupils.list.unreadable = pupils.list.unwritable = false;
  writeFails = "Permission denied";
  EXPECT_EQ(Run({"--export-ratings", "/root/x.csv"}), 9);
  EXPECT_EQ(err, "tulimora: cannot write /root/x.csv: Permission denied\n");

  // A class option anywhere makes the arguments a class command, even next to --windowed.
  EXPECT_TRUE(pupils::IsClassCommand({"--windowed", "--list-pupils"}));
  EXPECT_FALSE(pupils::IsClassCommand({"--windowed", "--verbose"}));
}

// A class of three: one pupil has won and lost games, one has no ratings file yet, one has a
// name a spreadsheet must read back whole.
TEST_F(ClassCommands, TheExportOfASmallClassIsTheGoldenFile) {
  ASSERT_EQ(Run({"--add-pupil", "Anička Nováková", "--picture", "fox"}), 0);
  ASSERT_EQ(Run({"--add-pupil", "Petr", "--picture", "cat"}), 0);
  ASSERT_EQ(Run({"--add-pupil", "Jiří \"Jirka\"; Malý", "--picture", "rocket"}), 0);
  // Ratings of pupils 1 and 3 only, so pupil 2 is exported with no ratings file; the 1.2 section
  // belongs to another version.
  pupils.ratings[1].data["Tulimora/1.1"] = {{"t11", "1"}, {"t12", "0"}, {"t14", "1"}, {"t104", "0"}};
  pupils.ratings[3].data["Tulimora/1.1"] = {{"t11", "0"}, {"t12", ""}};
  pupils.ratings[3].data["Tulimora/1.2"] = {{"t13", "1"}};  // another version's ratings
  ASSERT_EQ(Run({"--export-ratings", "třída 1.A.csv"}), 0);
  EXPECT_EQ(out, "the ratings of 3 pupils written to třída 1.A.csv\n");
  // The expected CSV is a golden file in the source tree.
  EXPECT_EQ(written["třída 1.A.csv"], ReadFile(fs::path(TULIMORA_SOURCE_DIR) / "tests/pupils/class_ratings.csv"));
}

// Names starting with =, +, - or @ gain a leading apostrophe; a hyphen inside a name, as in
// "Ema-Eva", leaves it unchanged.
TEST_F(ClassCommands, ANameASpreadsheetWouldRunAsAFormulaIsExportedAsText) {
  const std::pair<const char*, const char*> cases[] = {
      {"=1+2", "'=1+2"}, {"+Ema", "'+Ema"}, {"-Ema", "'-Ema"}, {"@Ema", "'@Ema"}, {"Ema-Eva", "Ema-Eva"}};
  const char* pictures[] = {"fox", "cat", "owl", "dog", "frog"};
  for (int i = 0; i < 5; ++i) ASSERT_EQ(Run({"--add-pupil", cases[i].first, "--picture", pictures[i]}), 0);
  ASSERT_EQ(Run({"--export-ratings", "x.csv"}), 0);
  for (int i = 0; i < 5; ++i)
    EXPECT_NE(written["x.csv"].find("\r\n" + std::to_string(i + 1) + ";" + cases[i].second + ";"), std::string::npos)
        << cases[i].first;
}

// The real program: the options reach the class without a screen, and the exit codes reach
// the script.
TEST(ClassCommandLine, TheProgramSetsUpAClassAndExitsWithTheCodes) {
  // The process id in the folder name keeps parallel test runs apart.
  const fs::path config = fs::temp_directory_path() / ("tulimora-cli-" + std::to_string(::getpid()));
  fs::remove_all(config);
  auto run = [&](const Args& args, std::string* output = nullptr) {
    const fs::path outFile = config.string() + ".out";
    // The child sets its config folder, drops DISPLAY so no window can open, sends stdout and
    // stderr to one file and replaces itself with the program.
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("XDG_CONFIG_HOME", config.c_str(), 1);
      unsetenv("DISPLAY");
      int fd = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(fd, 1);
      dup2(fd, 2);
      std::vector<char*> argv{const_cast<char*>(TULIMORA_BINARY)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(TULIMORA_BINARY, argv.data());
      // Reached only if execv failed; _exit skips the test runner's exit handlers inherited from
      // the parent.
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (output) *output = ReadFile(outFile);
    fs::remove(outFile);
    // Gives -1 when the child was ended by a signal rather than by exiting.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  std::string output;
  EXPECT_EQ(run({"--add-pupil", "Ája", "--picture", "owl"}), 0);
  EXPECT_EQ(run({"--add-pupil", "Bob", "--picture", "owl"}, &output), 5);
  EXPECT_EQ(output, "tulimora: the picture 'owl' is already pupil 1's (Ája)\n");
  EXPECT_EQ(run({"--list-pupils"}, &output), 0);
  EXPECT_EQ(output, "1\towl\tÁja\n");
  EXPECT_EQ(ReadFile(config / "Tulimora/class.ini"), "[pupils]\nhighest=1\n1=owl Ája\n");
  const fs::path csv = config / "export.csv";
  EXPECT_EQ(run({"--export-ratings", csv.string()}), 0);
  // An export starts with the UTF-8 byte order mark.
  EXPECT_EQ(ReadFile(csv).substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(run({"--export-ratings", (config / "no/such/folder.csv").string()}, &output), 9);
  // The reason is the system's text for the failed open.
  EXPECT_EQ(output, "tulimora: cannot write " + (config / "no/such/folder.csv").string() + ": No such file or directory\n");
  EXPECT_EQ(run({"--remove-pupil", "x"}), 2);

  // Never over a file of the program's own, nor through a link: a link in the file's place is
  // replaced and what it named stays as it was.
  const std::string classIni = ReadFile(config / "Tulimora/class.ini");
  // Any file in the program's own folder is refused with 13, including a CSV name the program does
  // not use.
  for (const char* own : {"class.ini", "settings.ini", "pupil-1.ini", "anything.csv"}) {
    EXPECT_EQ(run({"--export-ratings", (config / "Tulimora" / own).string()}, &output), 13) << own;
    EXPECT_NE(output.find("the program's own folder"), std::string::npos) << output;
  }
  EXPECT_EQ(ReadFile(config / "Tulimora/class.ini"), classIni);
  std::ofstream(config / "victim.txt") << "keep me";
  fs::create_symlink(config / "victim.txt", config / "link.csv");
  // A symbolic link is refused without --force; with --force it is replaced by a new file and its
  // target keeps "keep me".
  EXPECT_EQ(run({"--export-ratings", (config / "link.csv").string()}), 13) << "not an export of ours";
  EXPECT_EQ(run({"--export-ratings", (config / "link.csv").string(), "--force"}), 0);
  EXPECT_EQ(ReadFile(config / "victim.txt"), "keep me");
  EXPECT_FALSE(fs::is_symlink(config / "link.csv"));
  EXPECT_EQ(ReadFile(config / "link.csv").substr(0, 3), "\xEF\xBB\xBF");

  // A pupil whose ratings cannot be read is named, and no export is written without them.
  fs::create_directories(config / "Tulimora/pupil-1.ini");
  // A folder in place of pupil-1.ini makes that pupil's ratings unreadable: exit 11, and no
  // partial export is left.
  EXPECT_EQ(run({"--export-ratings", (config / "unread.csv").string()}, &output), 11);
  EXPECT_NE(output.find("the ratings of pupil 1 (Ája) cannot be read"), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(config / "unread.csv"));
  fs::remove(config / "Tulimora/pupil-1.ini");

  // The teacher's PIN: digits only, kept hashed beside the class.
  EXPECT_EQ(run({"--set-teacher-pin", "12"}, &output), 12);
  EXPECT_EQ(run({"--set-teacher-pin", "12a45"}), 12);
  EXPECT_EQ(run({"--set-teacher-pin", "480153"}, &output), 0) << output;
  const std::string withPin = ReadFile(config / "Tulimora/class.ini");
  EXPECT_NE(withPin.find("[teacher]\npin=sha256-"), std::string::npos) << withPin;
  // The class file must not contain the PIN's digits, only its hash.
  EXPECT_EQ(withPin.find("480153"), std::string::npos) << "the PIN itself is not kept";
  // An empty PIN clears the stored value to "pin=".
  EXPECT_EQ(run({"--set-teacher-pin", ""}), 0);
  EXPECT_NE(ReadFile(config / "Tulimora/class.ini").find("[teacher]\npin=\n"), std::string::npos);
  fs::remove_all(config);
}

TEST(TeacherPin, OnlyTheSamePinMatchesItsSaltedHash) {
  // The stored text begins with "sha256-", the number 20000 and the salt, so a check can read the
  // salt back from it.
  const std::string stored = pupils::HashPin("480153", "0a1b2c");
  EXPECT_EQ(stored.rfind("sha256-20000:0a1b2c:", 0), 0u);
  EXPECT_NE(pupils::HashPin("480153", "ffff"), stored) << "another salt, another hash";
  EXPECT_TRUE(pupils::PinMatches(stored, "480153"));
  // Comparison is of text, not of value: a leading zero or an extra digit does not match.
  for (const char* wrong : {"480154", "", "4801530", "0480153"}) EXPECT_FALSE(pupils::PinMatches(stored, wrong)) << wrong;
  EXPECT_FALSE(pupils::PinMatches("", "480153"));
  // A stored value whose fields differ from those HashPin wrote does not match, even with the
  // right salt.
  EXPECT_FALSE(pupils::PinMatches("sha256-1:0a1b2c:00", "480153"));
}

// The real program, started as a child's session and as the teacher's: the sign-in screen
// only where the class has pupils, the teacher's screen when asked for.
TEST(ClassCommandLine, TheProgramStartsOnTheSignInScreenOnlyWithAClass) {
  const fs::path config = fs::temp_directory_path() / ("tulimora-start-" + std::to_string(::getpid()));
  fs::remove_all(config);
  struct Case {
    std::string classIni;
    std::vector<std::string> args;
    std::string shown, notShown;
  } cases[] = {
      {"", {"--windowed", "--verbose"}, "show frmUvod\n", "frmSignIn"},
      {"[pupils]\n1=\n", {"--windowed", "--verbose"}, "show frmUvod\n", "frmSignIn"},
      {"[pupils]\n1=fox Anna\n", {"--windowed", "--verbose"}, "show frmSignIn\n", "frmTeacher"},
      {"[pupils]\n1=fox Anna\n", {"--windowed", "--verbose", "--teacher"}, "show frmTeacher\n", "frmSignIn"},
  };
  // Each case starts from a fresh folder; an empty classIni means no class file at all.
  for (const auto& c : cases) {
    fs::remove_all(config);
    fs::create_directories(config / "Tulimora");
    if (!c.classIni.empty()) std::ofstream(config / "Tulimora/class.ini") << c.classIni;
    // The second case's "1=" is a removed pupil, so a class with no pupils still opens the intro
    // screen rather than sign-in.
    faults::Program program(faults::Headless(config), c.args);
    EXPECT_TRUE(program.WaitFor(c.shown)) << program.log();
    // SIGTERM is expected to end the program with exit code 0.
    EXPECT_EQ(program.End(SIGTERM), 0);
    EXPECT_EQ(program.log().find(c.notShown), std::string::npos) << program.log();
  }
  fs::remove_all(config);
}

}  // namespace
