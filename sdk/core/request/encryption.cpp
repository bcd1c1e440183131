#include "sdk/core/request/encryption.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>

#include "engine/storage/settings.h"
#include "foundation/cache/data_cache.h"
#include "foundation/core/base64.h"

namespace Velkor::Services::DevTools {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;
constexpr std::size_t kIvDigits = kBlockBytes / 2;

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string EncryptionKey() {
  std::string key = engine::Settings::Get("signingKey").AsText();
  key.resize(kKeyBytes, '\0');
  return key;
}

std::vector<std::uint8_t> EncryptCbc(std::string_view plain, std::string_view key, std::string_view iv) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  std::vector<std::uint8_t> bytes(plain.size() + kBlockBytes);
  int body = 0;
  int padding = 0;
  const bool done =
      cipher && EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, BytesOf(key), BytesOf(iv)) &&
      EVP_EncryptUpdate(cipher.get(), bytes.data(), &body, BytesOf(plain), static_cast<int>(plain.size())) &&
      EVP_EncryptFinal_ex(cipher.get(), bytes.data() + body, &padding);
  if (!done) throw std::runtime_error("The cipher failed");
  bytes.resize(body + padding);
  return bytes;
}

}  // namespace

std::string Encryption::Encrypt(std::string_view str, double timestamp) {
  const std::string iv = GetIV(JSONNode(timestamp).ToLong());
  if (iv.empty()) throw std::invalid_argument("The time stamp is too short to sign with");
  return foundation::ToBase64(EncryptCbc(str, EncryptionKey(), iv));
}

std::string Encryption::GetIV(std::int64_t timestamp) {
  const std::string digits =
      std::to_string(timestamp != 0 ? timestamp : static_cast<std::int64_t>(GetTimeStamp()));
  if (digits.size() < kIvDigits) return {};
  std::string half;
  for (char digit : digits.substr(digits.size() - kIvDigits)) half += GetCharFromInt(digit - '0');
  return half + half;
}

char Encryption::GetCharFromInt(int i) {
  const engine::DataValue setting = engine::Settings::Get("signingDigits");
  const std::string table = setting.AsText();
  if (table.size() != 10) setting.Refuse("must have one character for each digit from 0 to 9");
  return table[i >= 1 && i <= 9 ? i : 0];
}

double Encryption::GetTimeStamp() { return DataCache::GetTimeStamp(); }

}  // namespace Velkor::Services::DevTools
