#pragma once
#include <string>
#include <vector>

namespace platform {

// The font file for a face the screens name: the face's own file where the system has it (as
// on Windows), else its metric-compatible free twin, else a plain sans face as the last
// resort. Empty when no font file is found at all.
std::string FontFileFor(const std::string& family, bool bold);
// The same search over the given folders (UTF-8 paths), best first.
std::string FindFontFile(const std::vector<std::string>& folders, const std::string& family, bool bold);
// The folders FontFileFor searches on this system.
std::vector<std::string> FontFolders();
// Pixel size of a point size on the 96 dpi design canvas.
int FontPixels(double points);

}  // namespace platform
