// A file that cannot be written is explained in the language of the messages: in Czech by the
// causes a teacher can act on, never by the system's English text, which goes to the log.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "fakes.h"
#include "platform/system_cause.h"
#include "shell/language.h"

namespace {

struct Czech {
  Czech() { shell::SetLanguage(shell::Language::Czech); }
  ~Czech() { shell::SetLanguage(shell::Language::English); }
};

TEST(SystemCause, InCzechTheCommonCausesAreCzechAndTheSystemsTextIsLogged) {
  const std::pair<int, const char*> cases[] = {{ENOENT, "složka nebo soubor neexistuje"},
                                               {EACCES, "chybí oprávnění k zápisu nebo ke čtení"},
                                               {EPERM, "chybí oprávnění k zápisu nebo ke čtení"},
                                               {ENOSPC, "disk je plný"},
                                               {EROFS, "disk je jen pro čtení"},
                                               {ENOTDIR, "v cestě je soubor místo složky"},
                                               {EPROTO, "systémová chyba 71"}};
  fakes::LogCapture log;
  Czech czech;
  for (const auto& [err, said] : cases) {
    EXPECT_EQ(platform::SystemCause(err), said) << err;
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find(std::strerror(err)), std::string::npos) << log.lines.back();
  }
  std::error_code missing;
  (void)std::filesystem::file_size("/nonexistent-tulimora/x", missing);
  ASSERT_TRUE(missing);
  EXPECT_EQ(platform::CauseOf(missing), "složka nebo soubor neexistuje");
}

TEST(SystemCause, InEnglishTheSystemsTextStands) {
  EXPECT_EQ(platform::SystemCause(ENOSPC), std::strerror(ENOSPC));
  EXPECT_EQ(platform::SystemCause(ENOENT), std::strerror(ENOENT));
}

}  // namespace
