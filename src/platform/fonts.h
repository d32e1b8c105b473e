#pragma once
#include <string>

namespace platform {

// The font file for a face the screens name, or its metric-compatible free twin; DejaVu as the
// last resort. Empty when no font file is found at all.
std::string FontFileFor(const std::string& family, bool bold);
// Pixel size of a point size on the 96 dpi design canvas.
int FontPixels(double points);

}  // namespace platform
