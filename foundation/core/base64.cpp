#include "foundation/core/base64.h"

namespace foundation {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr int kBitsPerDigit = 6;
constexpr std::size_t kDigitsPerGroup = 4;

}  // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const std::uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= kBitsPerDigit; bitCount -= kBitsPerDigit) {
      text += kDigits[(bits >> (bitCount - kBitsPerDigit)) % kDigits.size()];
    }
  }
  if (bitCount > 0) text += kDigits[(bits << (kBitsPerDigit - bitCount)) % kDigits.size()];
  while (text.size() % kDigitsPerGroup != 0) text += '=';
  return text;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  int padding = 0;
  for (const char c : text) {
    if (kWhiteSpace.find(c) != std::string_view::npos) continue;
    if (c == '=') {
      if (++padding > 2) return std::nullopt;
      continue;
    }
    const auto digit = kDigits.find(c);
    if (digit == std::string_view::npos || padding > 0) return std::nullopt;
    bits = bits << kBitsPerDigit | static_cast<std::uint32_t>(digit);
    bitCount += kBitsPerDigit;
    if (bitCount >= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> (bitCount -= 8)));
  }
  // Each "=" stands for two bits that are left over.
  if (bitCount != 2 * padding) return std::nullopt;
  return bytes;
}

}  // namespace foundation
