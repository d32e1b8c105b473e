#pragma once
#include <string>
#include <system_error>

namespace platform {

// Why a file could not be read or written, for a message in the language of the command line:
// in Czech the common causes in words a teacher or an admin can act on (a folder missing, no
// right to write, a full disk, a read-only disk), with the system's own text left to the log;
// in English the system's text.
std::string SystemCause(int err);
// The same for an error of the file system library.
std::string CauseOf(const std::error_code& ec);
#ifdef _WIN32
std::string WindowsCause(unsigned long err, const std::string& systemText);
#endif

}  // namespace platform
