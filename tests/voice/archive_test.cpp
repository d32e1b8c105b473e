/*
 * Checks WriteTar and ReadTar. Written entries come back with the same names and bytes, in order.
 * Names that could leave the voice folder are listed as refused while the others are still read,
 * and damaged input makes ReadTar return false with a reason in why.
 */
#include "voice/archive.h"

#include <gtest/gtest.h>

namespace voice {
namespace {

TEST(VoiceArchive, WhatIsWrittenIsReadBack) {
  // The entries cover a body spanning several blocks, an empty body and bytes holding a NUL, which
  // must survive as data.
  const std::vector<ArchiveEntry> written{{"sound/hlasky/m.ogg", std::string(1300, 'x')},
                                          {"sound/s9/g2_01.ogg", ""},
                                          {"sound/slabiky/ko.ogg", std::string("OggS\0\1", 6)}};
  const std::string tar = WriteTar(written);
  // The archive is whole 512-byte blocks, whatever the entry sizes, here 1300 bytes or none.
  EXPECT_EQ(tar.size() % 512, 0u);
  std::vector<ArchiveEntry> read;
  std::vector<std::string> refused;
  std::string why;
  ASSERT_TRUE(ReadTar(tar, read, refused, why)) << why;
  ASSERT_EQ(read.size(), written.size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].name, written[i].name);
    EXPECT_EQ(read[i].bytes, written[i].bytes);
  }
  EXPECT_TRUE(refused.empty());
}

// An archive from elsewhere may name any path: none that leaves the folder is taken.
TEST(VoiceArchive, NamesLeavingTheFolderAreRefused) {
  const std::vector<std::string> bad{"/etc/passwd", "../x.ogg", "sound/../../x.ogg", "sound//x.ogg",
                                     "sound\\..\\x.ogg", "./x.ogg", "C:x.ogg", std::string("a\nb.ogg")};
  std::vector<ArchiveEntry> entries;
  for (const std::string& name : bad) entries.push_back({name, "data"});
  entries.push_back({"sound/hlasky/m.ogg", "ok"});
  std::vector<ArchiveEntry> read;
  std::vector<std::string> refused;
  std::string why;
  ASSERT_TRUE(ReadTar(WriteTar(entries), read, refused, why)) << why;
  // Refused names come back in the order they were written, and refusing them does not make the
  // whole read fail.
  EXPECT_EQ(refused, bad);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].name, "sound/hlasky/m.ogg");
}

TEST(VoiceArchive, DamagedArchivesAreRefused) {
  const std::string good = WriteTar({{"sound/hlasky/m.ogg", std::string(2000, 'y')}});
  std::string flipped = good;
  flipped[10] ^= 1;  // the checksum no longer holds
  // The inputs are plain text, a copy cut after 1024 bytes while its 2000-byte body needs more,
  // the copy with one header bit flipped, and 600 bytes of filler.
  for (const std::string& bad : {std::string("not a tar at all"), good.substr(0, 1024), flipped,
                                 std::string(600, 'z')}) {
    std::vector<ArchiveEntry> read;
    std::vector<std::string> refused;
    std::string why;
    EXPECT_FALSE(ReadTar(bad, read, refused, why));
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
}  // namespace voice
