/*
 * Splits text at each newline and wraps every paragraph greedily, asking the caller's measure
 * function for each candidate line's width.
 */
#include "ui/text_wrap.h"

namespace ui {

namespace {

void WrapParagraph(const std::string& para, int width,
                   const std::function<int(const std::string&)>& measure,
                   std::vector<std::string>& lines) {
  // Tokens: runs of blanks and runs of other characters.
  std::vector<std::string> tokens;
  for (size_t i = 0; i < para.size();) {
    const bool blank = para[i] == ' ';
    size_t j = i;
    while (j < para.size() && (para[j] == ' ') == blank) ++j;
    tokens.push_back(para.substr(i, j - i));
    i = j;
  }
  std::string line;
  std::string pendingBlanks;
  for (const std::string& tok : tokens) {
    // Blanks wait for the next word, so blanks that fall at a break are dropped instead of ending
    // a line.
    if (tok[0] == ' ') {
      pendingBlanks += tok;
      continue;
    }
    std::string candidate = line + pendingBlanks + tok;
    // An empty line takes the next word whatever its width, so a word wider than the line stands
    // alone on it.
    if (!line.empty() && measure(candidate) > width) {
      lines.push_back(line);
      line = tok;
    } else {
      line = candidate;
    }
    pendingBlanks.clear();
  }
  // A paragraph of only blanks adds an empty line; an empty paragraph adds one only when nothing
  // came before it, so "" gives one empty line.
  if (!line.empty() || lines.empty() || !pendingBlanks.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int width,
                                  const std::function<int(const std::string&)>& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    WrapParagraph(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start), width,
                  measure, lines);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace ui
