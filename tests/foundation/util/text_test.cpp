/*
 * Checks the block cipher, the layout of encrypted texts, and template replacement. Expected
 * cipher bytes come from libmcrypt and the key from OpenSSL, so a mistake made alike in encrypting
 * and decrypting cannot cancel out. Keys, vectors and plain bytes come from a generator with a
 * fixed seed, which makes a failure repeatable.
 */
#include <mcrypt.h>
#include <openssl/evp.h>

#include "foundation/core/base64.h"
#include "foundation/util/crypto/velkor_encryption.h"
#include "foundation/util/text/template_string.h"
#include "tests/support/engine_test.h"

namespace Hullan::Tools {
namespace {

using Encryption::Rijndael256;
using Encryption::VelkorEncryption;
using Block = Rijndael256::Block;
using Bytes = Rijndael256::Bytes;

/// By libmcrypt, which does not pad.
Bytes ReferenceEncrypt(Bytes bytes, Block key, Block iv) {
  // Between 1 and 32 bytes are added, each holding their number: 31 bytes gain one, while 32 gain
  // a whole block. Decryption can therefore read the count from the last byte.
  const std::size_t padding = 32 - bytes.size() % 32;
  bytes.resize(bytes.size() + padding, padding);
  // Writable arrays, as libmcrypt takes plain char pointers.
  char algorithm[] = "rijndael-256", mode[] = "cbc";
  const MCRYPT cipher = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
  mcrypt_generic_init(cipher, key.data(), key.size(), iv.data());
  mcrypt_generic(cipher, bytes.data(), bytes.size());
  mcrypt_generic_deinit(cipher);
  mcrypt_module_close(cipher);
  return bytes;
}

class Texts : public EngineTest {
 protected:
  // Takes the range by value and returns it, so one call fills a fixed Block or a Bytes of any
  // length.
  template <class Range>
  Range Filled(Range bytes) {
    for (auto& byte : bytes) byte = random.Next(256);
    return bytes;
  }

  engine::RandomGenerator random{1};
};

TEST_F(Texts, TheCipherAgreesWithLibmcrypt) {
  // Covers the lengths on both sides of the block limits 32, 64 and 96, as well as the limits
  // themselves.
  for (std::size_t length = 0; length < 100; ++length) {
    const Block key = Filled(Block()), iv = Filled(Block());
    const Bytes plain = Filled(Bytes(length)), expected = ReferenceEncrypt(plain, key, iv);
    ASSERT_EQ(Rijndael256(key).Encrypt(plain, iv), expected) << length;
    ASSERT_EQ(Rijndael256(key).Decrypt(expected, iv), plain) << length;
  }
}

TEST_F(Texts, AnEncryptedTextIsSaltVectorAndCipher) {
  // The accented letter takes two bytes in UTF-8, and the key must be derived from those bytes.
  WriteSettings(R"({"encryptionPassPhrase": "sésame"})");
  const std::string plain = "déjà vu", phrase = "sésame", text = VelkorEncryption::Encrypt(plain);
  // Salt and vector are new each time, so equal texts must not give equal results.
  EXPECT_NE(VelkorEncryption::Encrypt(plain), text);
  EXPECT_EQ(VelkorEncryption::Decrypt(text), plain);
  // A text under 32 bytes is padded to a single block, so salt, vector and cipher make 32 + 32 +
  // 32 bytes.
  EXPECT_EQ(foundation::FromBase64(VelkorEncryption::Encrypt(""))->size(), 96u);

  const Bytes bytes = *foundation::FromBase64(text);
  Block key, iv;
  // The salt is the first 32 bytes, the vector the next 32 and the cipher the rest. The 1000
  // rounds and SHA-1 belong to the format: changing either makes stored texts unreadable.
  PKCS5_PBKDF2_HMAC_SHA1(phrase.data(), phrase.size(), bytes.data(), 32, 1000, 32, key.data());
  std::copy_n(bytes.begin() + 32, 32, iv.begin());
  EXPECT_EQ(Bytes(bytes.begin() + 64, bytes.end()),
            ReferenceEncrypt(Bytes(plain.begin(), plain.end()), key, iv));
}

TEST_F(Texts, BadInputIsLoggedAndThrown) {
  const auto zeros = [](std::size_t count) { return foundation::ToBase64(Bytes(count)); };
  // Salt and vector take 64 bytes, so 63 are too few and 64 leave no cipher block. 97 leave 33,
  // which is no multiple of 32, and 96 leave one block whose padding turns out wrong.
  for (const auto& [text, reason] : {std::pair<std::string, const char*>{"not base64!", "not Base64"},
                                     {"", "too short"},
                                     {zeros(63), "too short"},
                                     {zeros(64), "whole number of blocks"},
                                     {zeros(97), "whole number of blocks"},
                                     {zeros(96), "padding is invalid"}}) {
    ExpectError(reason);
    EXPECT_THROW(VelkorEncryption::Decrypt(text), std::invalid_argument) << text;
  }
}

TEST_F(Texts, TemplatesTakeKeysAndValuesLiterally) {
  using Class::TemplateString;
  // The dot must not match the b in {{abc}}, as it would in a regular expression. `$1` and `$$&`
  // are copied as they stand, and the key inside its own value is not replaced again.
  EXPECT_EQ(TemplateString::replace("{{a.c}} {{abc}} {{a.c}}", {{"a.c", "$1$$&{{a.c}}"}}),
            "$1$$&{{a.c}} {{abc}} $1$$&{{a.c}}");
  // A value may still hold another key: {{x}} becomes <{{y}}> and then <1>.
  EXPECT_EQ(TemplateString::replace("{{x}}{{z}}", {{"x", "<{{y}}>"}, {"y", "1"}, {"z", ""}}), "<1>");

  const auto in = host().dataFolder() / "in", out = host().dataFolder() / "out";
  // Has to come before the write below, while the input does not exist yet.
  EXPECT_THROW(Class::TemplateFile::replace(in, out, {}), std::runtime_error);
  // The byte order mark at the start must not reach the output. The function passed below replaces
  // the braces with a leading percent sign.
  engine::WriteFile(in, "\xEF\xBB\xBFHello %NAME");
  Class::TemplateFile::replace(in, out, {{"NAME", "World"}},
                               [](const std::string& key) { return "%" + key; });
  EXPECT_EQ(engine::ReadFile(out), "Hello World");
}

}  // namespace
}  // namespace Hullan::Tools
