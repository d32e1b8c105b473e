#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

// SHA-256 of the bytes, as 32 bytes.
std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
std::string Hex(const std::uint8_t* bytes, size_t n);

}  // namespace shell
