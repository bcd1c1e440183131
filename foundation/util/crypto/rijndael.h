#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Hullan::Tools::Encryption {

/// Rijndael with a 256-bit key and a 256-bit block. AES is the same cipher with a 128-bit block only, so no
/// common library has this one. It looks up tables, and so does not hide its key from whoever can time it.
class Rijndael256 {
 public:
  static constexpr std::size_t kBlockSize = 32;
  using Block = std::array<std::uint8_t, kBlockSize>;
  using Bytes = std::vector<std::uint8_t>;

  explicit Rijndael256(const Block& key);

  /// CBC mode with PKCS7 padding.
  Bytes Encrypt(std::span<const std::uint8_t> plain, const Block& iv) const;
  /// Throws `std::invalid_argument` for a partial block, and for padding that shows a wrong key or damage.
  Bytes Decrypt(std::span<const std::uint8_t> cipher, const Block& iv) const;

 private:
  static constexpr std::size_t kRounds = 14;

  Block EncryptBlock(Block state) const;
  Block DecryptBlock(Block state) const;

  std::array<Block, kRounds + 1> _roundKeys;
};

}  // namespace Hullan::Tools::Encryption
