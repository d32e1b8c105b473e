/*
 * Packs entries into a ustar archive held in memory, and unpacks one. Each entry is a 512-byte
 * header followed by its data padded to whole blocks, and zero blocks end the archive. Reading
 * checks the magic, checksum and size, then keeps regular files with safe names.
 */
#include "voice/archive.h"

#include <algorithm>
#include <cstring>

namespace voice {

namespace {

constexpr size_t kBlock = 512;

// Zero-padded octal digits filling all but the last byte of the field, which stays NUL.
void Octal(char* field, size_t width, unsigned long long value) {
  // Writes from the rightmost digit leftwards: an 8-byte field holds seven digits, so 0644 becomes
  // "0000644" and a NUL.
  for (size_t i = width - 1; i-- > 0; value >>= 3) field[i] = static_cast<char>('0' + (value & 7));
  field[width - 1] = '\0';
}

unsigned long long ReadOctal(const char* field, size_t width, bool& ok) {
  unsigned long long value = 0;
  size_t i = 0;
  while (i < width && field[i] == ' ') ++i;
  for (; i < width && field[i] >= '0' && field[i] <= '7'; ++i) value = value * 8 + static_cast<unsigned>(field[i] - '0');
  // Leading blanks are skipped, and trailing blanks or NULs are allowed; any other byte after the
  // digits clears ok.
  for (; i < width; ++i)
    if (field[i] != ' ' && field[i] != '\0') ok = false;
  return value;
}

unsigned Checksum(const char* header) {
  unsigned sum = 0;
  // The checksum field counts as eight blanks, so the sum is the same before and after it is
  // filled in.
  for (size_t i = 0; i < kBlock; ++i) sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(header[i]);
  return sum;
}

bool SafeName(const std::string& name) {
  // Refuses empty, absolute and over-255-byte names, and any empty, "." or ".." part, so "a//b"
  // fails too.
  if (name.empty() || name.front() == '/' || name.size() > 255) return false;
  size_t start = 0;
  for (;;) {
    const size_t end = name.find('/', start);
    const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (unsigned char ch : name)
    if (ch < 0x20 || ch == 0x7f || ch == '\\' || ch == ':') return false;
  return true;
}

}  // namespace

std::string WriteTar(const std::vector<ArchiveEntry>& entries) {
  std::string out;
  for (const ArchiveEntry& e : entries) {
    char header[kBlock] = {};
    std::strncpy(header, e.name.c_str(), 100);
    Octal(header + 100, 8, 0644);
    Octal(header + 108, 8, 0);
    Octal(header + 116, 8, 0);
    Octal(header + 124, 12, e.bytes.size());
    Octal(header + 136, 12, 0);
    header[156] = '0';
    std::memcpy(header + 257, "ustar", 6);
    std::memcpy(header + 263, "00", 2);
    // The sum is written as six digits and a NUL, then a blank closes the eight-byte field.
    Octal(header + 148, 7, Checksum(header));
    header[155] = ' ';
    out.append(header, kBlock);
    out += e.bytes;
    // Pads the data to a whole block: 700 bytes get 324 zero bytes, and 1024 bytes get none.
    out.append((kBlock - e.bytes.size() % kBlock) % kBlock, '\0');
  }
  out.append(2 * kBlock, '\0');
  return out;
}

bool ReadTar(const std::string& archive, std::vector<ArchiveEntry>& entries, std::vector<std::string>& refused,
             std::string& why) {
  size_t at = 0;
  while (true) {
    if (at + kBlock > archive.size()) {
      why = "the archive is cut short";
      return false;
    }
    const char* header = archive.data() + at;
    if (std::all_of(header, header + kBlock, [](char c) { return c == '\0'; })) return true;
    bool ok = std::memcmp(header + 257, "ustar", 5) == 0;
    const unsigned long long stored = ReadOctal(header + 148, 8, ok);
    const unsigned long long size = ReadOctal(header + 124, 12, ok);
    if (!ok || stored != Checksum(header)) {
      why = "not a tar archive, or a damaged one";
      return false;
    }
    at += kBlock;
    // Compares size with the bytes left after the header, so the data must lie wholly inside the
    // archive.
    if (size > archive.size() - at) {
      why = "the archive is cut short";
      return false;
    }
    std::string name(header, strnlen(header, 100));
    if (const std::string prefix(header + 345, strnlen(header + 345, 155)); !prefix.empty()) name = prefix + "/" + name;
    const char type = header[156];
    // Only regular files ('0' or NUL) are taken; any other type is skipped, but its data is still
    // stepped over.
    if (type == '0' || type == '\0') {
      if (SafeName(name))
        entries.push_back({name, archive.substr(at, static_cast<size_t>(size))});
      else
        refused.push_back(name);
    }
    at += static_cast<size_t>((size + kBlock - 1) / kBlock * kBlock);
  }
}

}  // namespace voice
