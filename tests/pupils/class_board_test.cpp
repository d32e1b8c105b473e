#include <gtest/gtest.h>

#include "fakes.h"
#include "pupils/class_board.h"
#include "pupils/class_commands.h"
#include "pupils/pupil_pictures.h"
#include "shell/pending_results.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

using ui::colors::kGreen, ui::colors::kRed;

struct ClassBoardTest : ::testing::Test {
  fakes::World w;
  pupils::ClassBoard* board = nullptr;
  void Open() {
    board = &w.desktop.Create<pupils::ClassBoard>(w.module);
    w.desktop.Show(*board);
  }
  // As the keyboard gives them: a digit is a key and a piece of text, Enter a key.
  void Type(const std::string& keys) {
    for (char k : keys) {
      w.desktop.KeyDown(k == '\n' ? ui::keys::kEnter : k);
      if (k != '\n') w.desktop.TextInput(std::string(1, k));
    }
  }
};

// Random numbers that make the gate ask a × b, the products in `refused` not being asked.
std::vector<double> Ask(int a, int b, const std::vector<int>& refused = {}) {
  std::vector<int> products;
  for (int p : pupils::ClassBoard::Products())
    if (std::find(refused.begin(), refused.end(), p) == refused.end()) products.push_back(p);
  const size_t i = std::find(products.begin(), products.end(), a * b) - products.begin();
  std::vector<int> factors;
  for (int x = 2; x <= 9; ++x)
    if (a * b % x == 0 && a * b / x >= 2 && a * b / x <= 9) factors.push_back(x);
  const size_t j = std::find(factors.begin(), factors.end(), a) - factors.begin();
  return {(i + 0.5) / static_cast<double>(products.size()), (j + 0.5) / static_cast<double>(factors.size())};
}

std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(ClassBoardTest, TheGateAsksAProductOfTwoDigitsAndAWrongAnswerWaitsForAnotherOne) {
  w.random.values = Ask(7, 8) + Ask(3, 9, {54});
  Open();
  EXPECT_EQ(board->lQuestion->caption, "Pro učitele: kolik je 7 × 8?");
  Type("54\n");
  EXPECT_FALSE(board->open());
  EXPECT_TRUE(board->lWrong->visible);
  EXPECT_EQ(board->lQuestion->caption, "Další otázka za 2 s.");
  EXPECT_FALSE(board->key[5]->enabled || board->cOk->enabled);
  Type("56\n");
  EXPECT_EQ(board->lAnswer->caption, "") << "nothing is taken while the gate waits";
  w.desktop.Advance(1999);
  EXPECT_EQ(board->lQuestion->caption, "Další otázka za 1 s.");
  w.desktop.Advance(1);
  EXPECT_EQ(board->lQuestion->caption, "Pro učitele: kolik je 3 × 9?");
  EXPECT_EQ(board->lAnswer->caption, "");
  // By mouse: digits, a slip cleared, OK.
  for (ui::Control* k : {board->key[5], board->cClear, board->key[2], board->key[7], board->key[1]})
    fakes::ClickOn(w.desktop, *k);
  EXPECT_EQ(board->lAnswer->caption, "27") << "two digits at most";
  fakes::ClickOn(w.desktop, *board->cOk);
  EXPECT_TRUE(board->open());
  EXPECT_FALSE(board->fGate->visible);
  w.desktop.KeyDown(ui::keys::kEscape);
  EXPECT_TRUE(w.module.finished());
  EXPECT_EQ(w.store.writes, 0);
}

TEST_F(ClassBoardTest, EachPupilARowOfFortyMarksGreenRedOrEmpty) {
  w.pupils.list.data["Tulimora/pupils"] = {{"1", "fox Anička"}, {"2", ""}, {"3", "cat Petr"}};
  w.pupils.ratings[1].data["Tulimora/1.1"] = {{"t11", "1"}, {"t12", "0"}, {"t104", "1"}};
  w.pupils.ratings[3].data["Tulimora/1.1"] = {{"t11", "0"}, {"t12", ""}};
  w.random.values = Ask(2, 2);
  Open();
  Type("4\n");
  ASSERT_TRUE(board->open());
  ASSERT_EQ(board->rows.size(), 2u);
  auto marks = [&](size_t r) {
    std::string s;
    for (int t = 1; t <= shell::kThemeCount; ++t)
      for (int g = 1; g <= shell::kGamesPerTheme; ++g) {
        const ui::Color c = board->rows[r].mark[t][g]->fillColor;
        s += c == kGreen ? 'G' : c == kRed ? 'R' : '.';
      }
    return s;
  };
  EXPECT_EQ(marks(0), "GR" + std::string(37, '.') + "G");
  EXPECT_EQ(marks(1), "R" + std::string(39, '.'));
  EXPECT_EQ(board->rows[0].name->caption, "Anička");
  EXPECT_EQ(board->rows[1].picture->picture, "pupils/cat.png");
  // Themes side by side, each a group of four, all within the screen.
  EXPECT_LT(board->rows[0].mark[1][4]->rect.left, board->rows[0].mark[2][1]->rect.left);
  EXPECT_LE(board->rows[0].mark[10][4]->rect.left + board->rows[0].mark[10][4]->rect.width,
            ui::kCanvasWidth * ui::kTwipsPerPixel);
}

// A pupil chosen by a click on the row; reset and removal each asked once more, as the board
// asks before its reset, and "Ne" changes nothing.
TEST_F(ClassBoardTest, OnePupilsRatingsResetOrThePupilRemovedAfterAConfirmation) {
  w.pupils.list.data["Tulimora/pupils"] = {{"1", "fox Anička"}, {"3", "cat Petr"}};
  w.pupils.ratings[1].data["Tulimora/1.1"] = {{"t11", "1"}};
  w.pupils.ratings[3].data["Tulimora/1.1"] = {{"t11", "1"}, {"t12", "0"}};
  w.random.values = Ask(3, 3);
  Open();
  Type("9\n");
  ASSERT_TRUE(board->open());
  EXPECT_FALSE(board->cReset->enabled || board->cRemove->enabled);
  fakes::ClickOn(w.desktop, *board->rows[1].name);
  EXPECT_EQ(board->selected(), 1);
  EXPECT_EQ(board->rows[1].name->foreColor, ui::colors::kYellow);

  fakes::ClickOn(w.desktop, *board->cReset);
  EXPECT_TRUE(board->fConfirm->visible);
  EXPECT_EQ(board->lConfirm->caption, "Opravdu vynulovat všechna hodnocení: Petr?");
  fakes::ClickOn(w.desktop, *board->cNe);
  EXPECT_FALSE(board->fConfirm->visible);
  EXPECT_EQ(w.pupils.ratings[3].writes, 0);
  fakes::ClickOn(w.desktop, *board->cReset);
  fakes::ClickOn(w.desktop, *board->cAno);
  for (int t = 1; t <= shell::kThemeCount; ++t)
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) {
      EXPECT_EQ(w.pupils.ratings[3].Get("t" + std::to_string(t) + std::to_string(g)), "0");
      EXPECT_EQ(board->rows[1].mark[t][g]->fillColor, kRed);
    }
  EXPECT_EQ(w.pupils.ratings[1].Get("t11"), "1");
  EXPECT_EQ(board->rows[0].mark[1][1]->fillColor, kGreen);

  fakes::ClickOn(w.desktop, *board->rows[0].picture);
  fakes::ClickOn(w.desktop, *board->cRemove);
  EXPECT_EQ(board->lConfirm->caption, "Opravdu odebrat ze třídy: Anička?");
  EXPECT_EQ(board->cAlsoRatings->caption, "Smazat i hodnocení žáka: ne");
  fakes::ClickOn(w.desktop, *board->cAlsoRatings);
  EXPECT_EQ(board->cAlsoRatings->caption, "Smazat i hodnocení žáka: ano");
  fakes::ClickOn(w.desktop, *board->cAlsoRatings);
  fakes::ClickOn(w.desktop, *board->cAno);
  EXPECT_EQ(w.pupils.list.data["Tulimora/pupils"],
            (std::map<std::string, std::string>{{"1", ""}, {"3", "cat Petr"}}));
  EXPECT_EQ(board->rows[1].name->rect.top, 1440 + 15) << "the row left moves up into the removed one's place";
  EXPECT_FALSE(board->rows[0].name->visible || board->rows[0].mark[1][1]->visible);
  EXPECT_EQ(w.pupils.ratings[1].writes, 0) << "the removed pupil's ratings stay";
  EXPECT_TRUE(w.pupils.deleted.empty());
  EXPECT_FALSE(board->cReset->enabled || board->cRemove->enabled);

  // Another picture for Petr: the pictures of others are not offered, his own is marked.
  fakes::ClickOn(w.desktop, *board->rows[1].name);
  w.pupils.list.data["Tulimora/pupils"]["5"] = "owl Ota";  // added meanwhile from the command line
  fakes::ClickOn(w.desktop, *board->cPicture);
  ASSERT_TRUE(board->fPictures->visible);
  EXPECT_FALSE(board->freePicture[2]->enabled) << "the owl is Ota's";
  EXPECT_TRUE(board->freePicture[0]->enabled) << "Anička was removed: the fox is free";
  EXPECT_EQ(board->freePicture[1]->backColor, ui::colors::kYellow) << "the cat is Petr's";
  fakes::ClickOn(w.desktop, *board->freePicture[2]);
  EXPECT_TRUE(board->fPictures->visible) << "a picture taken cannot be clicked";
  fakes::ClickOn(w.desktop, *board->freePicture[0]);
  EXPECT_FALSE(board->fPictures->visible);
  EXPECT_EQ(w.pupils.list.data["Tulimora/pupils"]["3"], "fox Petr");
  EXPECT_EQ(board->rows[1].picture->picture, "pupils/fox.png");

  // The class's ratings to a spreadsheet, as the command line exports them.
  fakes::ClickOn(w.desktop, *board->cExport);
  EXPECT_EQ(board->lProblem->caption, "Hodnocení třídy je uloženo do souboru /home/ucitel/tulimora-hodnoceni.csv");
  EXPECT_EQ(w.pupils.exported, pupils::RatingsCsv({{3, "Petr", "fox"}, {5, "Ota", "owl"}}, w.pupils));
  EXPECT_NE(w.pupils.exported.find("\r\n3;Petr;liška;0;0;0;0;"), std::string::npos);
  w.pupils.exportFails = "Permission denied";
  fakes::ClickOn(w.desktop, *board->cExport);
  EXPECT_EQ(board->lProblem->caption, "Soubor nelze uložit: Permission denied");

  // Removed with the ratings, chosen on purpose: the store is deleted.
  w.pupils.list.data["Tulimora/pupils"]["6"] = "dog Dana";
  w.pupils.ratings[6].data["Tulimora/1.1"] = {{"t11", "1"}};
  board->rows.clear();
  w.desktop.Discard(*board);
  w.random.values = w.random.values + Ask(2, 2);
  Open();
  Type("4\n");
  fakes::ClickOn(w.desktop, *board->rows[2].name);  // Petr, Ota, Dana
  ASSERT_EQ(board->rows[2].name->caption, "Dana");
  fakes::ClickOn(w.desktop, *board->cRemove);
  fakes::ClickOn(w.desktop, *board->cAlsoRatings);
  fakes::ClickOn(w.desktop, *board->cAno);
  EXPECT_EQ(w.pupils.deleted, (std::vector<int>{6}));
  EXPECT_EQ(w.pupils.list.data["Tulimora/pupils"]["6"], "");

  // A store that cannot be written: the teacher is told, and the marks stay.
  fakes::ClickOn(w.desktop, *board->rows[0].name);  // Petr, on the board opened again
  w.pupils.ratings[3].unwritable = true;
  w.pupils.ratings[3].data["Tulimora/1.1"]["t11"] = "1";
  fakes::ClickOn(w.desktop, *board->cReset);
  fakes::ClickOn(w.desktop, *board->cAno);
  EXPECT_EQ(board->lProblem->caption, "Hodnocení nelze uložit; nic se nezměnilo.");
}

// A pupil added and renamed on the screen: the name typed in any letters, a letter taken back
// whole, a picture picked; an empty name is refused on the spot.
TEST_F(ClassBoardTest, APupilAddedAndRenamedByTypingOnTheScreen) {
  w.pupils.list.data["Tulimora/pupils"] = {{"1", "fox Anička"}};
  w.random.values = Ask(2, 3);
  Open();
  // As the keyboard gives them: each digit a key and a piece of text.
  w.desktop.KeyDown('6');
  w.desktop.TextInput("6");
  w.desktop.KeyDown(ui::keys::kBackspace);
  w.desktop.KeyDown(ui::keys::kEnter);
  ASSERT_TRUE(board->open());
  fakes::ClickOn(w.desktop, *board->cAdd);
  ASSERT_TRUE(board->fName->visible);
  fakes::ClickOn(w.desktop, *board->cNameOk);
  EXPECT_EQ(board->lNameProblem->caption, "Jméno musí mít 1 až 40 znaků, bez řídicích znaků.");
  w.desktop.TextInput("Jiří \"Jirka\"");
  w.desktop.KeyDown(ui::keys::kSpace);  // as the keyboard gives a blank: a key and a piece of text
  w.desktop.TextInput(" ");
  ASSERT_TRUE(board->fName->visible);
  for (const char* piece : {"Malý/Ř", "ř"}) w.desktop.TextInput(piece);
  w.desktop.KeyDown(ui::keys::kBackspace);
  EXPECT_EQ(board->lNameField->caption, "Jiří \"Jirka\" Malý/Ř_");
  w.desktop.KeyDown(ui::keys::kEnter);
  ASSERT_TRUE(board->fPictures->visible);
  EXPECT_FALSE(board->freePicture[0]->enabled) << "the fox is Anička's";
  fakes::ClickOn(w.desktop, *board->freePicture[24]);  // the rocket
  EXPECT_EQ(w.pupils.list.data["Tulimora/pupils"]["2"], "rocket Jiří \"Jirka\" Malý/Ř");
  ASSERT_EQ(board->rows.size(), 2u);
  EXPECT_EQ(board->rows[1].name->caption, "Jiří \"Jirka\" Malý/Ř");
  EXPECT_EQ(board->selected(), 1);

  fakes::ClickOn(w.desktop, *board->cRename);
  EXPECT_EQ(board->lNameField->caption, "Jiří \"Jirka\" Malý/Ř_");
  for (int k = 0; k < 6; ++k) w.desktop.KeyDown(ui::keys::kBackspace);  // "Malý/Ř"
  w.desktop.TextInput("Novák");
  fakes::ClickOn(w.desktop, *board->cNameOk);
  EXPECT_EQ(w.pupils.list.data["Tulimora/pupils"]["2"], "rocket Jiří \"Jirka\" Novák");
  EXPECT_EQ(board->rows[1].name->caption, "Jiří \"Jirka\" Novák");

  // Esc leaves the name being typed; a second Esc ends the screen.
  fakes::ClickOn(w.desktop, *board->cAdd);
  w.desktop.TextInput("x");
  w.desktop.KeyDown(ui::keys::kEscape);
  EXPECT_FALSE(board->fName->visible);
  EXPECT_FALSE(w.module.finished());
  EXPECT_EQ(w.pupils.list.data["Tulimora/pupils"].size(), 3u) << "Anička, Jiří and the highest number given";
  w.desktop.KeyDown(ui::keys::kEscape);
  EXPECT_TRUE(w.module.finished());
}

// A child typing one answer over and over, say 12, for an hour: each product is as likely as
// another, an answer once wrong is never the right one again, and the waits grow to a minute and
// then to a quarter of an hour, so that an hour holds ten tries, not sixty, and the next one four.
TEST_F(ClassBoardTest, RepeatingOneAnswerNeverPassesTheGateAndTheWaitsGrowToAMinute) {
  // Whatever the draws, here spread over the whole range.
  for (int i = 0; i < 400; ++i) w.random.values.push_back(std::fmod(0.123 + i * 0.618034, 1.0));
  w.random.values[0] = 0.0;  // the first question: 2 × 2
  Open();
  std::vector<int> waits;
  std::int64_t elapsed = 0;
  while (elapsed < 60 * 60 * 1000) {
    ASSERT_FALSE(board->open()) << "passed after " << waits.size() << " answers";
    EXPECT_NE(board->a() * board->b(), 12) << "12 was given wrongly; no question has it for an answer";
    Type("12\n");
    waits.push_back(board->waitLeft());
    w.desktop.Advance(board->waitLeft() * 1000);
    elapsed += waits.back() * 1000;
  }
  EXPECT_EQ(std::vector<int>(waits.begin(), waits.begin() + 8), (std::vector<int>{2, 4, 8, 16, 32, 60, 900, 900}));
  EXPECT_EQ(waits.size(), 10u);
  // Closed and opened again, the gate still waits as long.
  const auto missed = w.pupils.list.data["Tulimora/teacher"]["missed"];
  EXPECT_EQ(missed, std::to_string(waits.size()));
  EXPECT_NE(w.pupils.list.data["Tulimora/teacher"]["refused"].find("12"), std::string::npos);
  w.desktop.Discard(*board);
  w.random.values = Ask(3, 4, {12}) + Ask(3, 4, {12});
  w.random.next = 0;
  Open();
  EXPECT_EQ(board->waitLeft(), 900);
  EXPECT_EQ(board->lQuestion->caption, "Další otázka za 15 min.");
  EXPECT_FALSE(board->cOk->enabled);
  w.desktop.Advance(900000);
  // 12 stays refused; the right answer to the question asked passes and clears the count.
  Type(std::to_string(board->a() * board->b()) + "\n");
  EXPECT_TRUE(board->open());
  EXPECT_EQ(w.pupils.list.data["Tulimora/teacher"]["missed"], "0");
}

// Digits from the numeric keypad come as text alone; Enter answers whatever key has the focus,
// and never types that key's digit into the next answer.
TEST_F(ClassBoardTest, KeypadDigitsCountAndEnterAnswersOnceWhateverHasTheFocus) {
  w.random.values = Ask(3, 4) + Ask(6, 7, {13});
  Open();
  fakes::ClickOn(w.desktop, *board->key[1]);  // the mouse leaves the focus on the key "1"
  EXPECT_EQ(board->focus(), board->key[1]);
  w.desktop.TextInput("3");  // the keypad's 3
  EXPECT_EQ(board->lAnswer->caption, "13");
  w.desktop.KeyDown(ui::keys::kEnter);
  EXPECT_FALSE(board->open());
  EXPECT_EQ(board->waitLeft(), 2);
  EXPECT_EQ(board->lAnswer->caption, "") << "Enter answered; it typed nothing";
  w.desktop.Advance(2000);
  Type("42\n");
  EXPECT_TRUE(board->open());
}

// With a PIN of the teacher's own, the gate asks it instead of a product, shows stars, and a
// wrong PIN waits as a wrong product does.
TEST_F(ClassBoardTest, ATeachersPinReplacesTheProduct) {
  pupils::ClassList(w.pupils.list).SetTeacherPin("480153", "5a17");
  Open();
  EXPECT_EQ(board->lQuestion->caption, "Pro učitele: zadejte svůj PIN.");
  Type("480152");
  EXPECT_EQ(board->lAnswer->caption, "******");
  Type("\n");
  EXPECT_FALSE(board->open());
  EXPECT_EQ(board->waitLeft(), 2);
  w.desktop.Advance(2000);
  Type("480153\n");
  EXPECT_TRUE(board->open());
  EXPECT_EQ(w.random.next, 0u) << "no product was drawn";
}

// A name stops at forty characters however much is typed or pasted, a letter counting once.
TEST_F(ClassBoardTest, TheNameFieldStopsAtFortyCharacters) {
  w.random.values = Ask(2, 2);
  Open();
  Type("4\n");
  fakes::ClickOn(w.desktop, *board->cAdd);
  for (int i = 0; i < 8000; ++i) w.desktop.TextInput("ř");
  w.desktop.TextInput(std::string(5000, 'x'));
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "ř";
  EXPECT_EQ(board->lNameField->caption, forty + "_");
  w.desktop.KeyDown(ui::keys::kBackspace);
  w.desktop.TextInput("ab");
  EXPECT_EQ(board->lNameField->caption, forty.substr(0, forty.size() - 2) + "a_");
}

// Pupils removed and added in one visit: the rows stay one below another, above the buttons,
// for a class of any size up to forty rows.
TEST_F(ClassBoardTest, RowsAreLaidOutAfreshAfterEachChange) {
  std::map<std::string, std::string> lines;
  for (int i = 0; i < 28; ++i) lines[std::to_string(i + 1)] = std::string(pupils::kPupilPictures[i].id) + " Žák";
  w.pupils.list.data["Tulimora/pupils"] = lines;
  w.random.values = Ask(2, 2);
  Open();
  Type("4\n");
  auto removeRow = [&](size_t r) {
    fakes::ClickOn(w.desktop, *board->rows[r].name);
    fakes::ClickOn(w.desktop, *board->cRemove);
    fakes::ClickOn(w.desktop, *board->cAno);
  };
  auto add = [&](const std::string& name, int picture) {
    fakes::ClickOn(w.desktop, *board->cAdd);
    w.desktop.TextInput(name);
    w.desktop.KeyDown(ui::keys::kEnter);
    fakes::ClickOn(w.desktop, *board->freePicture[static_cast<size_t>(picture)]);
  };
  removeRow(0);
  removeRow(5);
  add("Nová", 28);
  add("Nový", 0);
  add("Další", 29);
  add("Poslední", 5);
  std::vector<const pupils::ClassBoard::PupilRow*> shown;
  for (const auto& row : board->rows)
    if (!row.removed) shown.push_back(&row);
  ASSERT_EQ(shown.size(), 30u);
  for (size_t i = 0; i < shown.size(); ++i) {
    const ui::Rect r = shown[i]->name->rect, m = shown[i]->mark[10][4]->rect;
    if (i > 0) {
      EXPECT_GE(r.top, shown[i - 1]->name->rect.top + shown[i - 1]->name->rect.height) << i;
    }
    EXPECT_LE(r.top + r.height, board->lProblem->rect.top) << "row " << i << " reaches the buttons";
    EXPECT_LE(m.top + m.height, board->lProblem->rect.top);
  }
  EXPECT_EQ(shown.back()->name->caption, "Poslední");
}

// An export with a pupil whose ratings cannot be read names the pupil and writes nothing; a
// damaged class list is said on the board.
TEST_F(ClassBoardTest, TheBoardSaysWhatCannotBeReadAndExportsNothingWithoutIt) {
  w.pupils.list.data["Tulimora/pupils"] = {{"1", "fox Anna"}, {"2", "cat Petr"}, {"3", "cat Ota"}};
  w.pupils.ratings[2].unreadable = true;
  w.random.values = Ask(2, 2);
  Open();
  Type("4\n");
  ASSERT_EQ(board->rows.size(), 2u);
  EXPECT_EQ(board->rows[1].mark[1][1]->fillColor, 0x808080u) << "marks that could not be read are grey";
  EXPECT_NE(board->lProblem->caption.find("poškozený"), std::string::npos) << board->lProblem->caption;
  fakes::ClickOn(w.desktop, *board->cExport);
  EXPECT_EQ(board->lProblem->caption, "Nelze přečíst hodnocení: Petr; soubor nebyl uložen.");
  EXPECT_EQ(w.pupils.exported, "");
}

// The class-wide reset asks first; after it no result older than the reset, waiting on this PC
// for the class, brings a game back, while one played later does.
TEST_F(ClassBoardTest, TheWholeClassIsResetAfterAConfirmationAndOnlyLaterResultsStand) {
  w.pupils.list.data["Tulimora/pupils"] = {{"1", "fox Anička"}, {"3", "cat Petr"}};
  w.pupils.ratings[1].data["Tulimora/1.1"] = {{"t11", "1"}};
  w.pupils.ratings[3].data["Tulimora/1.1"] = {{"t12", "1"}};
  w.random.values = Ask(3, 3);
  Open();
  Type("9\n");
  ASSERT_TRUE(board->open());
  EXPECT_TRUE(board->cResetAll->enabled) << "no pupil need be chosen";
  fakes::ClickOn(w.desktop, *board->cResetAll);
  EXPECT_EQ(board->lConfirm->caption, "Opravdu vynulovat hodnocení celé třídy (2 žáci)?");
  fakes::ClickOn(w.desktop, *board->cNe);
  EXPECT_EQ(w.pupils.ratings[1].writes + w.pupils.ratings[3].writes, 0);
  fakes::ClickOn(w.desktop, *board->cResetAll);
  fakes::ClickOn(w.desktop, *board->cAno);
  for (int pupil : {1, 3})
    for (int t = 1; t <= shell::kThemeCount; ++t)
      for (int g = 1; g <= shell::kGamesPerTheme; ++g) EXPECT_EQ(w.pupils.ratings[pupil].Get(shell::RatingKey(t, g)), "0") << pupil;
  for (const auto& row : board->rows) EXPECT_EQ(row.mark[1][1]->fillColor, kRed);

  const auto now = static_cast<std::int64_t>(std::time(nullptr));
  shell::PendingResults& pending = w.module.Pending();
  pending.Add(1, "t11", {"1", now - 3600});  // played an hour before the reset
  pending.Add(3, "t12", {"1", now + 3600});  // played after it
  EXPECT_TRUE(pending.DeliverAll());
  EXPECT_EQ(w.pupils.ratings[1].Get("t11"), "0");
  EXPECT_EQ(w.pupils.ratings[3].Get("t12"), "1");
}

// What waits on this PC for the class is shown on the board and listed beneath it; with the
// class's folder away the teacher reads that it is.
TEST_F(ClassBoardTest, ResultsWaitingForTheClassAreShownAndListed) {
  w.pupils.list.data["Tulimora/pupils"] = {{"1", "fox Anička"}, {"3", "cat Petr"}};
  w.pupils.reachable = false;
  w.module.Pending().Add(3, "t21", {"1", 100});
  w.module.Pending().Add(3, "t104", {"0", 100});
  w.random.values = Ask(3, 3);
  Open();
  Type("9\n");
  ASSERT_TRUE(board->open());
  EXPECT_EQ(board->rows[1].mark[2][1]->fillColor, kGreen);
  EXPECT_EQ(board->rows[1].mark[10][4]->fillColor, kRed);
  EXPECT_TRUE(board->lWaiting->visible);
  EXPECT_EQ(board->lWaiting->caption, "Složka třídy teď není dostupná. Výsledky čekají v tomto počítači: Petr (2.1, 10.4)");
  EXPECT_EQ(w.pupils.ratings[3].writes, 0);
  fakes::ClickOn(w.desktop, *board->rows[1].name);
  fakes::ClickOn(w.desktop, *board->cReset);
  fakes::ClickOn(w.desktop, *board->cAno);
  EXPECT_EQ(board->lProblem->caption, "Složka třídy teď není dostupná; nic se nezměnilo.");
  EXPECT_EQ(w.pupils.ratings[3].writes, 0);
}

}  // namespace
