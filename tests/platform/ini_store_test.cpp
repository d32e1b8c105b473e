#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fakes.h"
#include "platform/ini_store.h"

namespace {

namespace fs = std::filesystem;

struct IniStoreTest : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("tulimora-ini-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  platform::IniStore store{root.string()};
  fakes::LogCapture quiet{false};
  void SetUp() override { fs::remove_all(root); }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root / "Tulimora", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  std::string FileText() {
    std::ifstream in(store.FileOf("Tulimora"), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void WriteFile(const std::string& text) {
    fs::create_directories(root / "Tulimora");
    std::ofstream(store.FileOf("Tulimora"), std::ios::binary) << text;
  }
};

TEST_F(IniStoreTest, NothingStoredYetIsAnEmptySection) {
  auto v = store.ReadSection("Tulimora", "1.1");
  ASSERT_TRUE(v.has_value());
  EXPECT_TRUE(v->empty());
}

TEST_F(IniStoreTest, RoundTripKeepsOrderEmptyValuesAndOtherSections) {
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.2", {{"t11", "1"}}));
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t11", "1"}, {"t12", ""}, {"t101", "0"}}));
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t11", "0"}}));
  EXPECT_EQ(FileText(), "[1.2]\nt11=1\n\n[1.1]\nt11=0\nt12=\nt101=0\n");
  auto v = store.ReadSection("Tulimora", "1.1");
  EXPECT_EQ(*v, (std::map<std::string, std::string>{{"t11", "0"}, {"t12", ""}, {"t101", "0"}}));
  EXPECT_EQ(store.ReadSection("Tulimora", "1.2")->at("t11"), "1");
  EXPECT_TRUE(store.ReadSection("Tulimora", "2.0")->empty());
}

TEST_F(IniStoreTest, DamagedFileIsReadAsFarAsItIsSound) {
  WriteFile(std::string("[1.1]\r\nt11=1\nt12 = 0 \ngarbage line\nt13=1\n\x01\x02\xff=1\nt14=1\n[1.1\nt21=1\n", 70));
  auto v = store.ReadSection("Tulimora", "1.1");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(*v, (std::map<std::string, std::string>{{"t11", "1"}, {"t12", "0"}, {"t13", "1"}}));
  // Writing over it keeps what was sound.
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t14", "0"}}));
  EXPECT_EQ(store.ReadSection("Tulimora", "1.1")->size(), 4u);
}

TEST_F(IniStoreTest, ValuesCannotBreakTheFile) {
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t11", "1\n[evil]\nt12=1"}}));
  auto v = store.ReadSection("Tulimora", "1.1");
  EXPECT_EQ(v->size(), 1u);
}

TEST_F(IniStoreTest, AFailedWriteLeavesTheOldFileWhole) {
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t11", "1"}}));
  const std::string before = FileText();
  if (::geteuid() == 0) {
    // Root writes anywhere: make the temporary file's name a folder instead.
    fs::create_directories(store.FileOf("Tulimora") + ".tmp");
  } else {
    fs::permissions(root / "Tulimora", fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_FALSE(store.WriteSection("Tulimora", "1.1", {{"t11", "0"}}));
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(store.ReadSection("Tulimora", "1.1")->at("t11"), "1");
  EXPECT_FALSE(quiet.lines.empty());  // the failure is a warning
}

TEST_F(IniStoreTest, AFolderWhereTheFileShouldBeCannotBeReadAndIsNotReplaced) {
  fs::create_directories(store.FileOf("Tulimora"));
  EXPECT_FALSE(store.ReadSection("Tulimora", "1.1").has_value());
  EXPECT_FALSE(store.WriteSection("Tulimora", "1.1", {{"t11", "1"}}));
}

}  // namespace
