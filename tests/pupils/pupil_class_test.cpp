#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "fakes.h"
#include "platform/class_files.h"
#include "pupils/pupil_class.h"
#include "pupils/pupil_pictures.h"
#include "shell/ratings.h"

namespace {

namespace fs = std::filesystem;
using pupils::ClassProblem;

TEST(PupilNames, AnyLettersQuotesAndSlashesAreNamesButNotEmptyLongOrControlText) {
  struct Case {
    std::string typed, kept;
    bool accepted;
  } cases[] = {
      {"Anička", "Anička", true},
      {"  Petr Novák\t", "Petr Novák", true},
      {"Žofie \"Zó\" / Ř", "Žofie \"Zó\" / Ř", true},
      {"../../etc/passwd", "../../etc/passwd", true},
      {"O'Brien\\x", "O'Brien\\x", true},
      {"李小龍", "李小龍", true},
      {"Ελένη", "Ελένη", true},
      {std::string(40 * 1, 'a'), std::string(40, 'a'), true},
      {[] { std::string s; for (int i = 0; i < 40; ++i) s += "ř"; return s; }(), "", true},
      {"", "", false},
      {"   ", "", false},
      {std::string(200, 'a'), std::string(200, 'a'), false},
      {std::string(41, 'a'), std::string(41, 'a'), false},
      {"Jan\nNovák", "Jan\nNovák", false},
      {"Jan\x01", "Jan\x01", false},
      {"Jan\xC2\x85", "Jan\xC2\x85", false},
      {"\xFF\xFE", "\xFF\xFE", false},
      {"Ja\xC5", "Ja\xC5", false},
      // Overlong forms, surrogates and code points beyond Unicode are not UTF-8.
      {"Jan\xC0\xAF", "Jan\xC0\xAF", false},
      {"Jan\xE0\x80\xAF", "Jan\xE0\x80\xAF", false},
      {"Jan\xF0\x80\x80\xAF", "Jan\xF0\x80\x80\xAF", false},
      {"Jan\xED\xA0\x80", "Jan\xED\xA0\x80", false},
      {"Jan\xF4\x90\x80\x80", "Jan\xF4\x90\x80\x80", false},
      {"Jan\xF5\x80\x80\x80", "Jan\xF5\x80\x80\x80", false},
      // A name of characters that show nothing cannot be told from another.
      {"\u200B", "\u200B", false},
      {"\u00A0\u00A0", "\u00A0\u00A0", false},
      {"\uFEFF\u200B\u00A0\u3000", "\uFEFF\u200B\u00A0\u3000", false},
      {"Ema\u00A0Malá", "Ema\u00A0Malá", true},
      {"\U0001F98A Liška", "\U0001F98A Liška", true},
      // What the sign-in screen cannot draw as typed: marks on no letter, private and reserved
      // characters, a line break, a change of writing direction.
      {"\u0301\u0308\u030C", "\u0301\u0308\u030C", false},
      {"Zoe\u0308", "Zoe\u0308", true},
      {"\uE000", "\uE000", false},
      {"Ema\uE000", "Ema\uE000", false},
      {"Ema\U000F0000", "Ema\U000F0000", false},
      {"Ema\uFFFF", "Ema\uFFFF", false},
      {"Ema\uFDD0", "Ema\uFDD0", false},
      {"Ema\U0001FFFE", "Ema\U0001FFFE", false},
      {"Jan\u2028Novák", "Jan\u2028Novák", false},
      {"Jan\u2029", "Jan\u2029", false},
      {"\u202ENovák", "\u202ENovák", false},
      {"Jan\u200FNovák", "Jan\u200FNovák", false},
      {"Jan\u2066Novák\u2069", "Jan\u2066Novák\u2069", false},
  };
  for (const auto& c : cases) {
    const std::string kept = pupils::TidyName(c.typed);
    if (!c.kept.empty()) {
      EXPECT_EQ(kept, c.kept) << c.typed;
    }
    EXPECT_EQ(pupils::NameProblem(kept).empty(), c.accepted) << c.typed << ": " << pupils::NameProblem(kept);
  }
  EXPECT_EQ(pupils::NameProblem(""), "the name is empty");
  EXPECT_EQ(pupils::NameProblem(std::string(200, 'a')), "the name is 200 characters long; at most 40 are allowed");
  EXPECT_EQ(pupils::NameProblem("\u202Eanna").rfind("the name holds a character the sign-in screen cannot show", 0), 0u);
}

// Numbers in the class's files and on its command line are the whole text or nothing: no
// blanks, no plus sign, nothing after the digits, nothing too large to hold.
TEST(PupilNumbers, OnlyTheWholeTextIsANumber) {
  const std::pair<const char*, int> cases[] = {{"12", 12},  {"007", 7},  {"-3", -3},       {"", 0},
                                               {" 1", 0},   {"1 ", 0},   {"+1", 0},        {"12a", 0},
                                               {"0x10", 0}, {"1.5", 0},  {"99999999999", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(pupils::WholeNumber(text), number) << '"' << text << '"';
}

TEST(PupilClass, NumbersAreNeverGivenTwicePicturesOnceAndEveryRefusalChangesNothing) {
  fakes::Store store;
  pupils::ClassList list(store);
  ASSERT_TRUE(list.Read());
  EXPECT_TRUE(list.pupils().empty());
  int n = 0;
  ASSERT_TRUE(list.Add("Anička", "fox", &n));
  EXPECT_EQ(n, 1);
  ASSERT_TRUE(list.Add(" Petr ", "cat", &n));
  ASSERT_TRUE(list.Add("Eliška", "owl", &n));
  EXPECT_EQ(n, 3);
  const auto before = store.data;

  struct Refusal {
    pupils::ClassOutcome outcome;
    ClassProblem problem;
  } refusals[] = {
      {list.Add("Jana", "fox"), ClassProblem::PictureTaken},
      {list.Add("Jana", "zebra"), ClassProblem::UnknownPicture},
      {list.Add("Jana", "../fox"), ClassProblem::UnknownPicture},
      {list.Add("", "dog"), ClassProblem::BadName},
      {list.Add(std::string(200, 'x'), "dog"), ClassProblem::BadName},
      {list.Remove(9), ClassProblem::NoSuchPupil},
      {list.Rename(2, ""), ClassProblem::BadName},
      {list.Rename(7, "Jan"), ClassProblem::NoSuchPupil},
      {list.ChangePicture(2, "owl"), ClassProblem::PictureTaken},
      {list.ChangePicture(2, "dragon"), ClassProblem::UnknownPicture},
  };
  for (const auto& r : refusals) {
    EXPECT_EQ(r.outcome.problem, r.problem) << r.outcome.message;
    EXPECT_FALSE(r.outcome.message.empty());
  }
  EXPECT_EQ(store.data, before);
  EXPECT_EQ(list.Add("Jana", "fox").message, "the picture 'fox' is already pupil 1's (Anička)");

  ASSERT_TRUE(list.Remove(2));
  ASSERT_TRUE(list.Add("Jana", "cat", &n));
  EXPECT_EQ(n, 4) << "a removed pupil's number stays with the ratings file that is kept";
  ASSERT_TRUE(list.Rename(4, "Jana Malá"));
  ASSERT_TRUE(list.ChangePicture(1, "apple"));
  ASSERT_TRUE(list.ChangePicture(3, "owl"));  // its own picture again
  EXPECT_EQ(store.data["Tulimora/pupils"],
            (std::map<std::string, std::string>{{"1", "apple Anička"}, {"2", ""}, {"3", "owl Eliška"},
                                                {"4", "cat Jana Malá"}, {"highest", "4"}}));
  pupils::ClassList again(store);
  ASSERT_TRUE(again.Read());
  EXPECT_EQ(again.pupils(), (std::vector<pupils::Pupil>{{1, "Anička", "apple"}, {3, "Eliška", "owl"},
                                                       {4, "Jana Malá", "cat"}}));
}

TEST(PupilClass, FortyPupilsAtMostAndAStoreThatFailsChangesNothing) {
  fakes::Store store;
  pupils::ClassList list(store);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(list.Add("Žák " + std::to_string(i), std::string(pupils::kPupilPictures[i].id)));
  // Forty pupils need more than thirty pictures only when pictures could repeat; they cannot,
  // so the thirty-first is refused for its picture before the class is full.
  EXPECT_EQ(list.Add("Žák 31", "fox").problem, ClassProblem::PictureTaken);
  store.unwritable = true;
  EXPECT_EQ(list.Remove(1).problem, ClassProblem::Unwritable);
  store.unwritable = false;
  store.unreadable = true;
  EXPECT_FALSE(list.Read());
  EXPECT_EQ(list.Add("Jan", "fox").problem, ClassProblem::Unreadable);
  store.unreadable = false;
  ASSERT_TRUE(list.Read());
  EXPECT_EQ(list.pupils().size(), 30u);
}

// A class list with lines that make no pupil: the pupils of the other lines are read, and the
// odd lines stay in the file.
TEST(PupilClass, LinesThatMakeNoPupilArePassedOverAndKept) {
  fakes::Store store;
  fakes::LogCapture log(false);
  store.data["Tulimora/pupils"] = {{"1", "fox Anna"}, {"2", "zebra Karel"}, {"x", "cat Olga"},
                                   {"05", "owl Ota"},  {"6", "dog"},         {"7", "frog Jiří"}};
  pupils::ClassList list(store);
  ASSERT_TRUE(list.Read());
  EXPECT_EQ(list.pupils(), (std::vector<pupils::Pupil>{{1, "Anna", "fox"}, {7, "Jiří", "frog"}}));
  int n = 0;
  ASSERT_TRUE(list.Add("Olga", "cat", &n));
  EXPECT_EQ(n, 8);
  EXPECT_EQ(store.data["Tulimora/pupils"]["2"], "zebra Karel");
  EXPECT_EQ(store.data["Tulimora/pupils"]["x"], "cat Olga");
}

struct ClassFilesTest : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("tulimora-class-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path folder = root / "Tulimora";
  fakes::LogCapture log{false};
  void SetUp() override { fs::remove_all(root); }
  void TearDown() override { fs::remove_all(root); }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::set<std::string> Files() {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root))
      names.insert(fs::relative(e.path(), root).generic_string());
    return names;
  }
};

// Whatever a pupil is called, the files are the class list and pupil-<number>.ini, beside the
// settings file, and a pupil's cells go to that pupil's file alone.
TEST_F(ClassFilesTest, NamesNeverBecomePathsAndEachPupilsCellsHaveTheirOwnFile) {
  platform::ClassFiles files(root.string());
  pupils::ClassList list(files.List());
  const char* names[] = {"../../etc/passwd", "Žofie \"Zó\" / Ř", "C:\\Windows", "*?<>|", ".."};
  const char* pictures[] = {"fox", "cat", "owl", "dog", "frog"};
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(list.Add(names[i], pictures[i])) << names[i];

  fakes::Session session({.pupils = &files});
  session.Load();
  shell::Module1& module = session.w.module;
  rating::Form12& board = *session.board;
  for (int pupil : {2, 5}) {
    module.CurrentPupil = pupil;
    module.LoadTextBoxes(board);
    module.RecordResult(1, 1, pupil == 2);
  }
  EXPECT_EQ(Files(), (std::set<std::string>{"Tulimora", "Tulimora/class.ini", "Tulimora/lock",
                                            "Tulimora/pupil-2.ini", "Tulimora/pupil-5.ini"}));
  EXPECT_EQ(Read(folder / "class.ini"), "[pupils]\nhighest=5\n1=fox ../../etc/passwd\n2=cat Žofie \"Zó\" / Ř\n"
                                        "3=owl C:\\Windows\n4=dog *?<>|\n5=frog ..\n");
  // Each cell with the time it was saved at, which decides against a result saved later.
  EXPECT_EQ(Read(folder / "pupil-2.ini").rfind("[1.1]\nt11=1\n\n[saved]\nt11=", 0), 0u) << Read(folder / "pupil-2.ini");
  EXPECT_EQ(Read(folder / "pupil-5.ini").rfind("[1.1]\nt11=0\n\n[saved]\nt11=", 0), 0u) << Read(folder / "pupil-5.ini");
  EXPECT_EQ(session.w.store.writes, 0) << "no pupil's cells reach the settings of a PC without a class";

  module.CurrentPupil = 2;
  module.LoadTextBoxes(board);
  EXPECT_EQ(board.Cell(1, 1).caption, "1");
  module.CurrentPupil = 3;  // no file yet: empty cells
  module.LoadTextBoxes(board);
  EXPECT_EQ(board.Cell(1, 1).caption, "");
}

// A damaged class list is read as far as it is sound; the first change keeps a copy of it and
// writes every pupil that could be read, never an empty class.
TEST_F(ClassFilesTest, ADamagedClassListIsReadAsFarAsSoundAndCopiedBeforeItIsChanged) {
  fs::create_directories(folder);
  const std::string damaged = "[pupils]\n1=fox Anna\n\x01\x02\xff garbage\n2=cat Petr\n[pup\n3=owl Ota\n";
  std::ofstream(folder / "class.ini", std::ios::binary) << damaged;
  platform::ClassFiles files(root.string());
  pupils::ClassList list(files.List());
  ASSERT_TRUE(list.Read());
  EXPECT_EQ(list.pupils(), (std::vector<pupils::Pupil>{{1, "Anna", "fox"}, {2, "Petr", "cat"}}));
  EXPECT_EQ(Read(folder / "class.ini"), damaged) << "reading changes nothing";
  int n = 0;
  ASSERT_TRUE(list.Add("Olga", "dog", &n));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(Read(folder / "class.ini"), "[pupils]\n1=fox Anna\n2=cat Petr\nhighest=3\n3=dog Olga\n");
  int copies = 0;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().rfind("class.ini.damaged-", 0) == 0) {
      ++copies;
      EXPECT_EQ(Read(e.path()), damaged);
    }
  EXPECT_EQ(copies, 1);
}

// Ratings deleted on purpose are gone from the disk, and the pupil's store reads empty.
TEST_F(ClassFilesTest, DeletedRatingsAreGone) {
  platform::ClassFiles files(root.string());
  ASSERT_TRUE(files.Ratings(2).WriteSection("Tulimora", "1.1", {{"t11", "1"}}));
  ASSERT_TRUE(files.Ratings(3).WriteSection("Tulimora", "1.1", {{"t11", "0"}}));
  EXPECT_TRUE(files.DeleteRatings(2));
  EXPECT_TRUE(files.DeleteRatings(9)) << "no file: nothing to delete";
  EXPECT_EQ(Files(), (std::set<std::string>{"Tulimora", "Tulimora/lock", "Tulimora/pupil-3.ini"}));
  EXPECT_TRUE(files.Ratings(2).ReadSection("Tulimora", "1.1")->empty());
}

// The screen's export lands in the home folder, named by the day, never by a pupil.
TEST_F(ClassFilesTest, TheScreensExportGoesToTheHomeFolder) {
  const char* was = std::getenv("HOME");
  const std::string saved = was ? was : "";
  fs::create_directories(root / "domů ř");
  setenv("HOME", (root / "domů ř").c_str(), 1);
  platform::ClassFiles files(root.string());
  std::string why;
  const std::string file = files.SaveExport("\xEF\xBB\xBFčíslo;jméno\r\n", why);
  setenv("HOME", (root / "no such folder").c_str(), 1);
  std::string why2;
  const std::string none = files.SaveExport("x", why2);
  if (was) setenv("HOME", saved.c_str(), 1); else unsetenv("HOME");
  EXPECT_EQ(fs::path(file).parent_path(), root / "domů ř");
  EXPECT_EQ(fs::path(file).filename().string().rfind("tulimora-hodnoceni-", 0), 0u) << file;
  EXPECT_EQ(Read(file), "\xEF\xBB\xBFčíslo;jméno\r\n");
  EXPECT_EQ(none, "");
  EXPECT_EQ(why2, "No such file or directory");
}

// A class list that lost its lines (a bad byte in the header, or an export pointed at it)
// gives no number again whose ratings file is there; the highest number given is kept too.
TEST_F(ClassFilesTest, ANumberIsNeverGivenAgainWhenTheListLosesItsLines) {
  platform::ClassFiles files(root.string());
  {
    pupils::ClassList list(files);
    ASSERT_TRUE(list.Add("Anna", "fox"));
    ASSERT_TRUE(list.Add("Petr", "cat"));
    ASSERT_TRUE(list.Remove(2));
  }
  ASSERT_TRUE(files.Ratings(1).WriteSection("Tulimora", "1.1", {{"t11", "1"}}));
  struct Case {
    const char* what;
    std::string text;
    int given;
  } cases[] = {
      {"a bad byte in the header", "[pup\x01ils]\nhighest=2\n1=fox Anna\n2=\n", 2},
      {"only the highest number left", "[pupils]\nhighest=2\n", 3},
      {"an export over it", "\xEF\xBB\xBFčíslo;jméno;obrázek\r\n1;Anna;fox\r\n", 2},
      {"empty", "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(folder / "class.ini", std::ios::binary) << c.text;
    platform::ClassFiles again(root.string());
    pupils::ClassList list(again);
    int n = 0;
    ASSERT_TRUE(list.Add("Olga", "owl", &n));
    EXPECT_EQ(n, c.given) << "pupil 1's ratings file is there";
    EXPECT_EQ(again.Ratings(n).ReadSection("Tulimora", "1.1")->count("t11"), 0u);
  }
}

// Numbers are read from 1 to 99999; one beyond, such as one near the integer limit typed by
// hand, is a damaged line passed over, never a number to count on from.
TEST(PupilClass, ANumberBeyondTheRangeIsADamagedLine) {
  fakes::Store store;
  fakes::LogCapture log(false);
  for (const char* number : {"2147483647", "99999999999", "100000", "-3", "0"}) {
    SCOPED_TRACE(number);
    store.data["Tulimora/pupils"] = {{"1", "fox Anna"}, {number, "cat Big"}};
    pupils::ClassList list(store);
    ASSERT_TRUE(list.Read());
    EXPECT_EQ(list.pupils().size(), 1u);
    ASSERT_EQ(list.problems().size(), 1u);
    EXPECT_NE(list.problems()[0].find("not a number from 1 to 99999"), std::string::npos) << list.problems()[0];
    int n = 0;
    ASSERT_TRUE(list.Add("Ota", "owl", &n));
    EXPECT_EQ(n, 2);
  }
  store.data["Tulimora/pupils"] = {{"99999", "fox Anna"}};
  pupils::ClassList full(store);
  EXPECT_EQ(full.Add("Ota", "owl").problem, ClassProblem::ClassFull);
  store.data["Tulimora/pupils"] = {{"highest", "2147483647"}};
  EXPECT_EQ(full.Add("Ota", "owl").problem, ClassProblem::None) << "a highest number beyond the range is damage";
}

// A damaged class list: forty places read at most, the rest, two pupils with one picture and a
// number given twice are passed over, said and kept in a copy of the file; a huge file costs
// no more than its forty pupils.
TEST_F(ClassFilesTest, AClassListBeyondFortyOrWithDuplicatesIsReadAsFarAsSoundWithACopyKept) {
  fs::create_directories(folder);
  std::string text = "[pupils]\n1=fox Anna\n2=fox Petr\n3=cat Ota\n3=owl Eva\n";
  for (int n = 4; n < 100000; ++n) text += std::to_string(n) + "=" + std::string(pupils::kPupilPictures[n % 30].id) + " Žák\n";
  std::ofstream(folder / "class.ini", std::ios::binary) << text;
  platform::ClassFiles files(root.string());
  pupils::ClassList list(files);
  ASSERT_TRUE(list.Read());
  // Numbers 4 .. 31 bring the 28 pictures Anna and Eva do not have; 32 .. 99999 repeat them.
  EXPECT_LE(list.pupils().size(), 40u);
  EXPECT_EQ(list.pupils()[0], (pupils::Pupil{1, "Anna", "fox"}));
  EXPECT_EQ(list.pupils()[1], (pupils::Pupil{3, "Eva", "owl"})) << "the last of a number given twice stands";
  std::set<std::string> pictures;
  for (const auto& p : list.pupils()) EXPECT_TRUE(pictures.insert(p.picture).second) << p.number;
  ASSERT_GE(list.problems().size(), 3u);
  EXPECT_EQ(list.problems()[0], "the file holds lines that cannot be read") << "number 3 is given twice";
  EXPECT_EQ(list.problems()[1], "pupil 2 has a picture that another pupil has");
  EXPECT_NE(list.problems().back().find("more lines passed over"), std::string::npos);
  int copies = 0;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().rfind("class.ini.damaged-", 0) == 0) {
      ++copies;
      EXPECT_EQ(Read(e.path()), text);
    }
  EXPECT_EQ(copies, 1);
}

// A change of the class waits for another program's, and says so when it waits too long.
TEST_F(ClassFilesTest, AChangeWaitsForTheClassFoldersLockAndSaysSoWhenItCannotHaveIt) {
  fs::create_directories(folder);
  int fd = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT, 0666);
  ASSERT_GE(fd, 0);
  const pid_t holder = fork();
  if (holder == 0) {
    ::flock(fd, LOCK_EX);
    ::sleep(30);
    _exit(0);
  }
  ::close(fd);
  // The holder has the lock once the file cannot be locked here.
  for (int i = 0; i < 500; ++i) {
    int probe = ::open((folder / "lock").c_str(), O_RDWR);
    const bool free = ::flock(probe, LOCK_EX | LOCK_NB) == 0;
    ::close(probe);
    if (!free) break;
    ::usleep(2000);
  }
  platform::IniStore store(root.string(), "class.ini");
  store.SetLockWait(50);
  pupils::ClassList list(store);
  const auto refused = list.Add("Anna", "fox");
  EXPECT_EQ(refused.problem, ClassProblem::Busy);
  EXPECT_NE(refused.message.find("another program"), std::string::npos) << refused.message;
  EXPECT_FALSE(fs::exists(folder / "class.ini"));
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_TRUE(list.Add("Anna", "fox")) << "the lock goes with the process that held it";
}

// A reset made on the teacher's screen while a child's program runs with that pupil signed in
// stands: the child's program saves only the games played since, over what the file holds.
TEST_F(ClassFilesTest, AResetOnTheTeachersScreenIsNotUndoneByARunningProgramsSave) {
  platform::ClassFiles childsFiles(root.string()), teachersFiles(root.string());
  ASSERT_TRUE(pupils::ClassList(childsFiles).Add("Anna", "fox"));
  ASSERT_TRUE(childsFiles.Ratings(1).WriteSection("Tulimora", "1.1", {{"t21", "1"}, {"t22", "1"}}));

  fakes::Session session({.pupils = &childsFiles});
  session.Load();
  shell::Module1& child = session.w.module;
  child.CurrentPupil = 1;
  child.LoadRatings();
  child.RecordResult(1, 1, true);

  // The teacher resets Anna's ratings from another program.
  shell::Ratings zeros;
  zeros.SetAll("0");
  ASSERT_TRUE(zeros.Save(teachersFiles.Ratings(1)));

  child.RecordResult(1, 2, true);
  child.QuitProgram();
  auto cells = platform::ClassFiles(root.string()).Ratings(1).ReadSection("Tulimora", "1.1");
  ASSERT_TRUE(cells.has_value());
  EXPECT_EQ(cells->size(), 40u);
  for (const auto& [key, value] : *cells) EXPECT_EQ(value, key == "t12" ? "1" : "0") << key;
}

}  // namespace
