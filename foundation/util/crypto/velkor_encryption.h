#pragma once

#include <string>
#include <string_view>

#include "foundation/util/crypto/rijndael.h"

namespace Hullan::Tools::Encryption {

/// Turns a text into Base64 that carries its own salt and initialisation vector, and back. The key comes from
/// the setting "encryptionPassPhrase". Both ways log an error before they throw it.
class VelkorEncryption {
 public:
  static std::string Encrypt(std::string_view plainText);
  static std::string Decrypt(std::string_view cipherText);

  /// From the system's cryptographic source.
  static Rijndael256::Block Generate256BitsOfRandomEntropy();
};

}  // namespace Hullan::Tools::Encryption
