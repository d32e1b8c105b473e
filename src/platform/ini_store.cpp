#include "platform/ini_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <shlobj.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/paths.h"
#include "shell/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct Section {
  std::string name;
  std::vector<std::pair<std::string, std::string>> values;
};

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Only text that is plainly sound is taken: a damaged file gives the values before and after
// the damage, never bytes of it.
bool Sound(const std::string& s) {
  for (unsigned char ch : s)
    if (ch < 0x20 && ch != '\t') return false;
  return true;
}

std::vector<Section> Parse(const std::string& text) {
  std::vector<Section> sections;
  std::istringstream in(text);
  std::string line;
  Section* current = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!Sound(line)) {
      current = nullptr;  // what follows a damaged line may belong to any section
      continue;
    }
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') continue;
    if (t.front() == '[') {
      if (t.back() != ']') {
        current = nullptr;
        continue;
      }
      sections.push_back({Trim(t.substr(1, t.size() - 2)), {}});
      current = &sections.back();
      continue;
    }
    size_t eq = t.find('=');
    if (!current || eq == std::string::npos) continue;
    std::string key = Trim(t.substr(0, eq));
    if (key.empty()) continue;
    std::string value = Trim(t.substr(eq + 1));
    bool replaced = false;
    for (auto& kv : current->values)
      if (kv.first == key) kv.second = value, replaced = true;
    if (!replaced) current->values.emplace_back(key, value);
  }
  return sections;
}

std::string Clean(const std::string& s) {
  std::string out;
  for (unsigned char ch : s) out += (ch < 0x20 ? ' ' : static_cast<char>(ch));
  return Trim(out);
}

// Reads a whole file; nothing when it exists but cannot be read.
std::optional<std::string> ReadFile(const fs::path& p, bool& exists) {
  std::error_code ec;
  exists = fs::exists(p, ec);
  if (!exists) return std::string();
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

// A temporary file, flushed to the disk and renamed over the old one: a crash or a full disk
// leaves either the old file or the new one, never half of one. Gives why it failed, or nothing.
#ifndef _WIN32
std::string ReplaceFile(const fs::path& file, const std::string& text) {
  const fs::path tmp = file.string() + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return std::strerror(errno);
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return why;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return why;
  }
  std::error_code ec;
  fs::rename(tmp, file, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return ec.message();
  }
  return "";
}
#else
std::string LastError() { return "Windows error " + std::to_string(GetLastError()); }

std::string ReplaceFile(const fs::path& file, const std::string& text) {
  const fs::path tmp = file.wstring() + L".tmp";
  HANDLE h = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return LastError();
  size_t done = 0;
  bool ok = true;
  while (ok && done < text.size()) {
    DWORD n = 0;
    ok = WriteFile(h, text.data() + done, static_cast<DWORD>(text.size() - done), &n, nullptr);
    done += n;
  }
  if (!ok || !FlushFileBuffers(h)) {
    std::string why = LastError();
    CloseHandle(h);
    DeleteFileW(tmp.c_str());
    return why;
  }
  CloseHandle(h);
  // Replaces the old file in one step, and only once the rename itself is on the disk.
  if (!MoveFileExW(tmp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    std::string why = LastError();
    DeleteFileW(tmp.c_str());
    return why;
  }
  return "";
}
#endif

}  // namespace

std::string IniStore::DefaultRoot() {
#ifdef _WIN32
  // The roaming profile folder, which in a school's domain follows the pupil from PC to PC.
  if (const wchar_t* a = _wgetenv(L"APPDATA"); a && *a) return Utf8Of(fs::path(a));
  wchar_t folder[MAX_PATH];
  if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
    return Utf8Of(fs::path(folder));
#else
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return x;
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.config";
#endif
  return ".";
}

std::string IniStore::FileOf(const std::string& app) const {
  return Utf8Of(PathFromUtf8(root_) / PathFromUtf8(app) / "settings.ini");
}

std::optional<std::map<std::string, std::string>> IniStore::ReadSection(const std::string& app,
                                                                         const std::string& section) {
  bool exists = false;
  auto text = ReadFile(PathFromUtf8(FileOf(app)), exists);
  if (!text) {
    shell::Log::Warn("warning: cannot read the settings file " + FileOf(app));
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (const auto& s : Parse(*text))
    if (s.name == section)
      for (const auto& kv : s.values) values[kv.first] = kv.second;
  return values;
}

bool IniStore::WriteSection(const std::string& app, const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& values) {
  const fs::path file = PathFromUtf8(FileOf(app));
  bool exists = false;
  auto old = ReadFile(file, exists);
  // A file that is there but cannot be read holds values that must not be lost by a rewrite.
  if (!old) {
    shell::Log::Warn("warning: cannot write the settings file " + FileOf(app) + ": it cannot be read");
    return false;
  }
  std::vector<Section> sections = Parse(*old);
  Section* target = nullptr;
  for (auto& s : sections)
    if (s.name == section) target = &s;
  if (!target) {
    sections.push_back({section, {}});
    target = &sections.back();
  }
  for (const auto& [key, value] : values) {
    bool replaced = false;
    for (auto& kv : target->values)
      if (kv.first == key) kv.second = Clean(value), replaced = true;
    if (!replaced) target->values.emplace_back(key, Clean(value));
  }
  std::string text;
  for (const auto& s : sections) {
    if (!text.empty()) text += "\n";
    text += "[" + s.name + "]\n";
    for (const auto& [k, v] : s.values) text += k + "=" + v + "\n";
  }

  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (std::string why = ReplaceFile(file, text); !why.empty()) {
    shell::Log::Warn("warning: cannot write the settings file " + FileOf(app) + ": " + why);
    return false;
  }
  return true;
}

}  // namespace platform
