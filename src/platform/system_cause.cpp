/*
 * Turns an error number into the text of its cause. SystemCause takes an errno value and CauseOf
 * an error_code; on Windows, WindowsCause first maps a handful of Windows codes onto the errno
 * they resemble. All three end in InWords. When the language is not Czech, InWords returns the
 * system's text unchanged. In Czech it logs the system text with its number and returns the Czech
 * words, or a general phrase with the number when CzechWords has none.
 */
#include "platform/system_cause.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

#include "shell/language.h"
#include "shell/log.h"

namespace platform {

namespace {

// The Czech words for a cause, or nothing for one without words of its own.
const char* CzechWords(int err) {
  // EACCES and EPERM share one text, as do EBUSY and ETXTBSY; EDQUOT is listed only where the
  // platform defines it.
  switch (err) {
    case ENOENT: return "složka nebo soubor neexistuje";
    case ENOTDIR: return "v cestě je soubor místo složky";
    case EISDIR: return "je to složka, ne soubor";
    case EACCES:
    case EPERM: return "chybí oprávnění k zápisu nebo ke čtení";
    case ENOSPC: return "disk je plný";
#ifdef EDQUOT
    case EDQUOT: return "byla překročena kvóta disku";
#endif
    case EROFS: return "disk je jen pro čtení";
    case EFBIG: return "soubor by byl příliš velký";
    case EBUSY:
    case ETXTBSY: return "soubor právě používá jiný program";
    case EIO: return "chyba čtení nebo zápisu na disk";
    case ENAMETOOLONG: return "cesta je příliš dlouhá";
    case ELOOP: return "cesta obsahuje zacyklený odkaz";
    default: return nullptr;
  }
}

std::string InWords(const char* czech, const std::string& system, const std::string& code) {
  if (shell::CurrentLanguage() != shell::Language::Czech) return system;
  shell::Log::Event("system error " + code + ": " + system);
  return czech ? czech : "systémová chyba " + code;
}

}  // namespace

std::string SystemCause(int err) { return InWords(CzechWords(err), std::strerror(err), std::to_string(err)); }

std::string CauseOf(const std::error_code& ec) {
#ifdef _WIN32
  // Only system_category values are Windows codes here; any other category is read as an errno
  // value.
  if (ec.category() == std::system_category()) return WindowsCause(static_cast<unsigned long>(ec.value()), ec.message());
#endif
  return InWords(CzechWords(ec.value()), ec.message(), std::to_string(ec.value()));
}

#ifdef _WIN32
std::string WindowsCause(unsigned long err, const std::string& systemText) {
  int like = 0;
  switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: like = ENOENT; break;
    case ERROR_ACCESS_DENIED: like = EACCES; break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: like = ENOSPC; break;
    case ERROR_WRITE_PROTECT: like = EROFS; break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: like = EBUSY; break;
    default: break;
  }
  return InWords(like ? CzechWords(like) : nullptr, systemText, std::to_string(err));
}
#endif

}  // namespace platform
