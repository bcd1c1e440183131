#include <cstdlib>
#include <stdexcept>

#include "engine/host/scripted_run.h"
#include "foundation/core/base64.h"
#include "foundation/util/crypto/velkor_encryption.h"

namespace {

using Hullan::Tools::Encryption::VelkorEncryption;

/// The pass phrase is a setting, so an engine has to run.
struct Running : engine::ScriptedRun {
  Running() { StartEngine(); }
};

void TryDecrypting(std::string_view text) {
  try {
    VelkorEncryption::Decrypt(text);
  } catch (const std::exception&) {
    // Refusing is what it should do with nearly all of this.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: the engine's own statics would be gone by then.
  static auto* const run = new Running;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TryDecrypting(text);
  // Few texts are Base64, so this is what reaches the cipher.
  TryDecrypting(foundation::ToBase64({data, size}));
  if (VelkorEncryption::Decrypt(VelkorEncryption::Encrypt(text)) != text) std::abort();
  run->host().log.clear();
  return 0;
}
