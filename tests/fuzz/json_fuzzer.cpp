#include <cstdlib>

#include "foundation/json/json_binary_form.h"

namespace {

using namespace Velkor::Libs::JSON;

void Require(bool holds) {
  if (!holds) std::abort();
}

/// Whatever a reader accepted must survive both writers. A failure in here is a finding, exceptions included.
void CheckRoundTrips(const JSONNode& tree) {
  const JSONNode::Bytes bytes = BinaryForm::Serialize(tree);
  Require(BinaryForm::Serialize(BinaryForm::Deserialize(bytes)) == bytes);
  if (!tree.IsArray() && !tree.IsObject()) return;
  // The first text may still lose what JSON cannot say, such as an infinite number.
  const std::string text = Parse(tree.ToString()).ToString();
  Require(Parse(text).ToString() == text);
  Require(Parse(tree.ToString(1)).ToString() == text);
}

template <class Read>
void Try(Read read) {
  JSONNode tree;
  try {
    tree = read();
  } catch (const JSONParseError&) {
    return;
  }
  CheckRoundTrips(tree);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Try([&] { return Parse(text); });
  Try([&] { return BinaryForm::Deserialize({data, size}); });
  Try([&] { return BinaryForm::LoadFromBase64(text); });
  return 0;
}
