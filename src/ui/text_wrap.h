#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ui {

// Breaks a caption into lines no wider than `width`, at blanks, as a label or button shows it.
// Blanks at a break vanish; other blanks, leading ones too, are kept. A word wider than the
// line stands alone on its line. "\n" always breaks.
std::vector<std::string> WrapText(const std::string& text, int width,
                                  const std::function<int(const std::string&)>& measure);

}  // namespace ui
