/*
 * Encrypts a text under a key derived from a pass phrase, and puts what decryption needs in front
 * of the result. Encryption draws a new salt and vector on each call, derives the key from the
 * salt, and emits salt, vector and encrypted blocks as one Base64 text. Decryption cuts that
 * layout apart and derives the key again, so the pass phrase, the iteration count and the layout
 * must be the same on both sides.
 */
#include "foundation/util/crypto/velkor_encryption.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/storage/settings.h"
#include "foundation/core/base64.h"
#include "foundation/core/hullan_log.h"

namespace Hullan::Tools::Encryption {
namespace {

using Block = Rijndael256::Block;
using Bytes = Rijndael256::Bytes;

// Part of the format in effect: with another count, texts encrypted earlier no longer decrypt.
constexpr int kIterations = 1000;
constexpr int kBlockSize = Rijndael256::kBlockSize;
/// The salt, then the initialisation vector.
constexpr int kHeaderSize = 2 * kBlockSize;

Rijndael256 CipherFor(const Block& salt) {
  const std::string passPhrase = engine::Settings::Get("encryptionPassPhrase").AsText();
  Block key;
  // OpenSSL reports failure by returning 0, and `key` must not be used then. The salt and the key
  // are both one block long.
  if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(), kBlockSize,
                              kIterations, kBlockSize, key.data())) {
    throw std::runtime_error("No key could be derived from the pass phrase");
  }
  return Rijndael256(key);
}

template <class Work>
std::string LoggingErrors(Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    foundation::HullanLog::LogError(error);
    // Rethrows the same exception, so callers can still tell its type.
    throw;
  }
}

}  // namespace

std::string VelkorEncryption::Encrypt(std::string_view plainText) {
  return LoggingErrors([plainText] {
    const Block salt = Generate256BitsOfRandomEntropy(), iv = Generate256BitsOfRandomEntropy();
    Bytes bytes = CipherFor(salt).Encrypt(Bytes(plainText.begin(), plainText.end()), iv);
    // Both inserts go to the front, so the vector must go in before the salt for the salt to end
    // up first.
    bytes.insert(bytes.begin(), iv.begin(), iv.end());
    bytes.insert(bytes.begin(), salt.begin(), salt.end());
    return foundation::ToBase64(bytes);
  });
}

std::string VelkorEncryption::Decrypt(std::string_view cipherText) {
  return LoggingErrors([cipherText] {
    const auto bytes = foundation::FromBase64(cipherText);
    if (!bytes) throw std::invalid_argument("The encrypted text is not Base64");
    // Exactly a header passes here, and is then refused by the cipher because no block follows.
    if (bytes->size() < kHeaderSize) throw std::invalid_argument("The encrypted text is too short");
    Block salt, iv;
    std::copy_n(bytes->begin(), kBlockSize, salt.begin());
    std::copy_n(bytes->begin() + kBlockSize, kBlockSize, iv.begin());
    const Bytes plain = CipherFor(salt).Decrypt(std::span(*bytes).subspan(kHeaderSize), iv);
    return std::string(plain.begin(), plain.end());
  });
}

Block VelkorEncryption::Generate256BitsOfRandomEntropy() {
  Block bytes;
  // Any answer but 1 leaves the block without usable random bytes, so it must not be returned.
  if (RAND_bytes(bytes.data(), kBlockSize) != 1) throw std::runtime_error("The system gave no random bytes");
  return bytes;
}

}  // namespace Hullan::Tools::Encryption
