#pragma once
#include "ui/colors.h"

namespace theme2 {

// The colours the games name, as the pictures are tinted with them.
enum Colour { kCerveny, kModry, kZluty, kZeleny, kOranzovy, kHnedy, kFialovy, kRuzovy, kBily, kSedy, kCerny, kColours };
inline constexpr ui::Color kTint[kColours] = {
    0xE02424, 0x2463E0, 0xFFDD1F, 0x2FA33A, 0xFF8A14, 0x8B4A1E, 0x8E3CC8, 0xFF8CC8, 0xFFFFFF, 0x9A9A9A, 0x303030,
};

}  // namespace theme2
