/*
 * Writes and reads a pupil's record as text lines of tab-separated fields, each closed by a CRC-32
 * of the line's body, so ParseLine rejects any line whose checksum does not match. ParseLog splits
 * a whole record into events and a map of task words, counting damaged lines. TrimmedRecord
 * formats the newest events again with FormatLine to cut a record down to a byte limit, keeping
 * the task words its answers need. FormatLine and ParseLine must agree on the ten fields, their
 * order and the escaping.
 */
#include "record/event.h"

#include <algorithm>
#include <vector>
#include <set>
#include <array>
#include <charconv>
#include <cstdio>

namespace record {

namespace {

constexpr char kSep = '\t';

std::uint32_t Crc32(std::string_view s) {
  // The lookup table is built on the first call and reused; the running value starts inverted and
  // is inverted again at the end.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char ch : s) c = table[(c ^ ch) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Texts may hold anything a game describes; tabs, line ends and backslashes are escaped.
void AppendEscaped(std::string& out, std::string_view s) {
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

// Returns false for a backslash at the end or before any character other than t, n, r or a
// backslash, none of which AppendEscaped writes; a field without backslashes is copied as it is.
bool Unescape(std::string_view s, std::string& out) {
  if (s.find('\\') == std::string_view::npos) {
    out.assign(s);
    return true;
  }
  out.clear();
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i == s.size()) return false;
    switch (s[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

template <typename T>
bool Number(std::string_view s, T& v) {
  // Empty text and any trailing characters fail, so "12x" is rejected rather than read as 12.
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

bool KnownKind(char c) { return c == 'S' || c == 'A' || c == 'E' || c == 'T'; }
bool KnownOutcome(char c) { return c == '-' || c == 'W' || c == 'L' || c == 'X'; }

}  // namespace

std::string TaskKey(int theme, int game, std::string_view task) {
  std::string key = std::to_string(theme) + "." + std::to_string(game) + " ";
  key += task;
  return key;
}

std::string FormatLine(const Event& e) {
  std::string line;
  line.reserve(64 + e.task.size() + e.given.size() + e.expected.size());
  line += static_cast<char>(e.kind);
  line += kSep;
  line += std::to_string(e.when);
  line += kSep;
  line += std::to_string(e.theme);
  line += kSep;
  line += std::to_string(e.game);
  line += kSep;
  AppendEscaped(line, e.task);
  line += kSep;
  AppendEscaped(line, e.given);
  line += kSep;
  AppendEscaped(line, e.expected);
  line += kSep;
  line += e.right ? '1' : '0';
  line += kSep;
  line += std::to_string(e.ms);
  line += kSep;
  line += static_cast<char>(e.outcome);
  char crc[10];
  std::snprintf(crc, sizeof crc, "\t%08x", static_cast<unsigned>(Crc32(line)));
  line += crc;
  line += '\n';
  return line;
}

std::optional<Event> ParseLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // The last nine characters must be a tab and eight hex digits, as FormatLine's "\t%08x" writes
  // them; the checksum covers everything before that tab.
  if (line.size() < 10 || line[line.size() - 9] != kSep) return std::nullopt;
  std::uint32_t crc = 0;
  const std::string_view sum = line.substr(line.size() - 8);
  const auto [end, ec] = std::from_chars(sum.data(), sum.data() + 8, crc, 16);
  const std::string_view body = line.substr(0, line.size() - 9);
  if (ec != std::errc() || end != sum.data() + 8 || crc != Crc32(body)) return std::nullopt;
  std::array<std::string_view, 10> f;
  size_t from = 0, n = 0;
  // Splits the body at tabs into exactly ten fields; n counts the fields found, and any tab left
  // after the tenth makes the line unsound.
  for (; n < f.size(); ++n) {
    const size_t tab = body.find(kSep, from);
    f[n] = body.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from);
    if (tab == std::string_view::npos) {
      ++n;
      break;
    }
    from = tab + 1;
  }
  if (n != f.size() || body.find(kSep, from) != std::string_view::npos) return std::nullopt;
  Event e;
  // The kind, the right flag and the outcome must each be one known character before they are cast
  // to their enums.
  if (f[0].size() != 1 || !KnownKind(f[0][0]) || f[7].size() != 1 || (f[7][0] != '0' && f[7][0] != '1') ||
      f[9].size() != 1 || !KnownOutcome(f[9][0]))
    return std::nullopt;
  e.kind = static_cast<Kind>(f[0][0]);
  e.right = f[7][0] == '1';
  e.outcome = static_cast<Outcome>(f[9][0]);
  if (!Number(f[1], e.when) || !Number(f[2], e.theme) || !Number(f[3], e.game) || !Number(f[8], e.ms) ||
      !Unescape(f[4], e.task) || !Unescape(f[5], e.given) || !Unescape(f[6], e.expected))
    return std::nullopt;
  return e;
}

Log ParseLog(std::string_view text) {
  Log log;
  // Reserves one slot per newline; task-word lines and damaged lines only make this larger than
  // needed, never too small.
  log.events.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')));
  size_t from = 0;
  while (from < text.size()) {
    const size_t end = text.find('\n', from);
    // A last line without its newline was torn by a crash while it was written.
    if (end == std::string_view::npos) {
      ++log.skipped;
      break;
    }
    const std::string_view line = text.substr(from, end - from);
    from = end + 1;
    if (line.empty()) continue;
    std::optional<Event> e = ParseLine(line);
    if (!e) {
      ++log.skipped;
      continue;
    }
    // Task words go to the map rather than the event list; a later line for the same key replaces
    // an earlier one.
    if (e->kind == Kind::TaskText)
      log.taskText[TaskKey(e->theme, e->game, e->task)] = std::move(e->given);
    else
      log.events.push_back(std::move(*e));
  }
  return log;
}

std::string TrimmedRecord(const std::string& text, std::uintmax_t limit) {
  const Log log = ParseLog(text);
  // The newest events that fit, beside the words of the tasks they name.
  std::vector<std::string> kept;
  std::set<std::string> named;
  std::uintmax_t size = 0;
  // Walks back from the newest event and stops at the first one that does not fit, so what is kept
  // is an unbroken run of the newest events. An answer whose task words are not kept yet brings
  // their TaskText line along, and that line counts against the limit too.
  for (auto e = log.events.rbegin(); e != log.events.rend(); ++e) {
    std::string line = FormatLine(*e);
    std::string textLine;
    const std::string key = TaskKey(e->theme, e->game, e->task);
    if (e->kind == Kind::Answer && !named.count(key)) {
      if (auto t = log.taskText.find(key); t != log.taskText.end()) {
        Event words{.kind = Kind::TaskText, .when = e->when, .theme = e->theme, .game = e->game,
                            .task = e->task, .given = t->second};
        textLine = FormatLine(words);
      }
    }
    if (size + line.size() + textLine.size() > limit) break;
    size += line.size() + textLine.size();
    if (!textLine.empty()) named.insert(key);
    kept.push_back(std::move(line));
    if (!textLine.empty()) kept.push_back(std::move(textLine));
  }
  std::string out;
  out.reserve(size);
  // kept holds the lines newest first, each text line after its answer, so reading it backwards
  // puts every text line before the answer that names it and restores the written order.
  for (auto l = kept.rbegin(); l != kept.rend(); ++l) out += *l;
  return out;
}


}  // namespace record
