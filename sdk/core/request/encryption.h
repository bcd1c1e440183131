#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velkor::Services::DevTools {

/// The proofs that the backend checks on sensitive calls: AES-256 in CBC mode, with a vector made from the
/// call's time stamp. The settings "signingKey" and "signingDigits" must be the backend's own.
class Encryption {
 public:
  /// In Base64. Throws for a time stamp of fewer than eight digits; 0 stands for now.
  static std::string Encrypt(std::string_view str, double timestamp);
  static std::string Encrypt(int score, double timestamp) {
    return Encrypt(std::to_string(score), timestamp);
  }

  static bool CheckEncryption(std::string_view str, std::string_view encryptedString, double timestamp) {
    return encryptedString == Encrypt(str, timestamp);
  }
  static bool CheckEncryption(int score, std::string_view encryptedString, double timestamp) {
    return encryptedString == Encrypt(score, timestamp);
  }

  /// The last eight digits through the table, twice. Empty when there are fewer.
  static std::string GetIV(std::int64_t timestamp);
  /// The table's character for a digit; for any other value, that of 0.
  static char GetCharFromInt(int i);
  static double GetTimeStamp();
};

}  // namespace Velkor::Services::DevTools
