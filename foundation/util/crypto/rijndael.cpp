/*
 * Encrypts and decrypts byte sequences with Rijndael on 32-byte blocks, chained in CBC mode. The
 * constructor expands the key into one round key per round and one more, which both directions
 * then only read. Encryption adds a key, substitutes, shifts and mixes in each round but the last,
 * which does not mix; decryption undoes those steps in reverse order with the inverse tables. The
 * substitution tables are worked out at compile time from the field arithmetic.
 */
#include "foundation/util/crypto/rijndael.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Hullan::Tools::Encryption {
namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;
using Box = std::array<Byte, 256>;
using Column = std::array<Byte, 4>;

// A block is eight columns of four bytes, one column after the other.
constexpr std::size_t kRows = 4;
constexpr std::size_t kColumns = 8;
using Shifts = std::array<std::size_t, kRows>;
// How many columns further on each row takes its bytes from. The last two rows move by 3 and 4 for
// this block size, where AES has 2 and 3.
constexpr Shifts kShifts{0, 1, 3, 4};
// The rest of the way round the eight columns, so that a shift and its unshift cancel: 3 + 5 = 8
// for row 2.
constexpr Shifts kUnshifts{0, kColumns - 1, kColumns - 3, kColumns - 4};
// The first row of the mixing matrix; `MixColumns` rotates it to get the others. `kUnmix` is the
// same for the inverse matrix.
constexpr Column kMix{2, 3, 1, 1};
constexpr Column kUnmix{14, 11, 13, 9};

/// In the field of 256 elements, modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte a, Byte b) {
  Byte product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    // Doubles `a`. When the top bit falls out, the polynomial's low part is folded in: 0x80
    // becomes 0x1b.
    a = static_cast<Byte>(a << 1 ^ (a & 0x80 ? 0x1b : 0));
  }
  return product;
}

/// Each byte's inverse in the field, through an affine map.
constexpr Box kBox = [] {
  // The powers of 3 visit every element but zero, and 0xf6 is the inverse of 3.
  Box box{};
  Byte power = 1, inverse = 1;
  // `power` and `inverse` multiply to 1 at each step. Zero is not visited, so its entry is still 0
  // when the constant makes it 0x63.
  for (int i = 0; i < 255; ++i, power = Multiply(power, 3), inverse = Multiply(inverse, 0xf6)) {
    for (int turn = 0; turn < 5; ++turn) box[power] ^= std::rotl(inverse, turn);
  }
  for (Byte& entry : box) entry ^= 0x63;
  return box;
}();

constexpr Box kInverseBox = [] {
  Box inverse{};
  for (std::size_t i = 0; i < kBox.size(); ++i) inverse[kBox[i]] = static_cast<Byte>(i);
  return inverse;
}();

Block Xor(Block a, const Block& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
  return a;
}

Block SubstituteAndShift(const Block& state, const Box& box, const Shifts& shifts) {
  Block next;
  // `i % kRows` is the row, and a step of `kRows` bytes is one column. Byte 30, in row 2, comes
  // from 30 + 12 = 42, which wraps to 10.
  for (std::size_t i = 0; i < next.size(); ++i)
    next[i] = box[state[(i + kRows * shifts[i % kRows]) % next.size()]];
  return next;
}

Block MixColumns(const Block& state, const Column& factors) {
  Block next{};
  for (std::size_t i = 0; i < next.size(); ++i) {
    const std::size_t top = i - i % kRows;
    // The factors start at the byte's own row, so row 1 takes twice itself, three times row 2, and
    // rows 3 and 0 once.
    for (std::size_t k = 0; k < kRows; ++k) next[i] ^= Multiply(state[top + (i + k) % kRows], factors[k]);
  }
  return next;
}

/// The key is as long as a block, so each round's key comes from the one before alone.
Block NextRoundKey(Block key, Byte roundConstant) {
  Column carry;
  // The key's last column, moved up by one byte with its first byte at the end.
  std::rotate_copy(key.end() - kRows, key.end() - kRows + 1, key.end(), carry.begin());
  for (std::size_t column = 0; column < kColumns; ++column) {
    // Column 4 is substituted as well, without the rotation or the constant, as Rijndael requires
    // for a key of this length.
    if (column % (kColumns / 2) == 0) {
      for (Byte& byte : carry) byte = kBox[byte];
    }
    if (column == 0) carry[0] ^= roundConstant;
    // Updates the key in place and leaves the new column in `carry` for the next one.
    for (std::size_t row = 0; row < kRows; ++row) carry[row] = key[column * kRows + row] ^= carry[row];
  }
  return key;
}

Block BlockAt(std::span<const Byte> bytes, std::size_t offset) {
  Block block;
  std::ranges::copy(bytes.subspan(offset, block.size()), block.begin());
  return block;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) : _roundKeys{key} {
  Byte roundConstant = 1;
  // The constant doubles in the field rather than as an integer, so 0x80 in round 8 is followed by
  // 0x1b in round 9.
  for (std::size_t round = 1; round <= kRounds; ++round, roundConstant = Multiply(roundConstant, 2)) {
    _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
  }
}

Rijndael256::Bytes Rijndael256::Encrypt(std::span<const Byte> plain, const Block& iv) const {
  Bytes bytes(plain.begin(), plain.end());
  // Between 1 and 32, never 0: 5 bytes gain 27, and 32 bytes gain a whole block. Decryption can
  // therefore always read a padding length from the last byte.
  const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
  bytes.resize(plain.size() + padding, static_cast<Byte>(padding));

  Block chain = iv;
  for (std::size_t at = 0; at < bytes.size(); at += kBlockSize) {
    chain = EncryptBlock(Xor(BlockAt(bytes, at), chain));
    std::ranges::copy(chain, &bytes[at]);
  }
  return bytes;
}

Rijndael256::Bytes Rijndael256::Decrypt(std::span<const Byte> cipher, const Block& iv) const {
  // Encryption yields at least one block, so empty input is refused too; reading the last byte
  // below depends on that.
  if (cipher.empty() || cipher.size() % kBlockSize != 0) {
    throw std::invalid_argument("The encrypted data is not a whole number of blocks");
  }
  Bytes bytes(cipher.size());
  for (std::size_t at = 0; at < bytes.size(); at += kBlockSize) {
    // The chain is the previous encrypted block, read from `cipher`, and not the decrypted one in
    // `bytes`.
    const Block chain = at == 0 ? iv : BlockAt(cipher, at - kBlockSize);
    std::ranges::copy(Xor(DecryptBlock(BlockAt(cipher, at)), chain), &bytes[at]);
  }

  const Byte padding = bytes.back();
  // The range is checked first, so that counting back from the end stays within the last block.
  if (padding == 0 || padding > kBlockSize ||
      std::count(bytes.end() - padding, bytes.end(), padding) != padding) {
    throw std::invalid_argument("The padding is invalid: the key is wrong or the data is damaged");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

Block Rijndael256::EncryptBlock(Block state) const {
  for (std::size_t round = 0; round < kRounds; ++round) {
    state = SubstituteAndShift(Xor(state, _roundKeys[round]), kBox, kShifts);
    if (round + 1 < kRounds) state = MixColumns(state, kMix);
  }
  return Xor(state, _roundKeys[kRounds]);
}

Block Rijndael256::DecryptBlock(Block state) const {
  state = Xor(state, _roundKeys[kRounds]);
  for (std::size_t round = kRounds; round-- > 0;) {
    // The first pass here undoes the last round, which had no mixing.
    if (round + 1 < kRounds) state = MixColumns(state, kUnmix);
    state = Xor(SubstituteAndShift(state, kInverseBox, kUnshifts), _roundKeys[round]);
  }
  return state;
}

}  // namespace Hullan::Tools::Encryption
