/*
 * Tests the binary form of a JSON tree and the Base64 text it can travel in. Output is compared
 * with literal bytes, then sent through a file, a stream and Base64 and read back, and finally
 * damaged input is fed to the reader. Malformed trees are reported by JSONParseError, while Base64
 * that cannot be decoded gives an empty optional.
 */
#include "foundation/json/json_binary_form.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "foundation/core/base64.h"

namespace Velkor::Libs::JSON::BinaryForm {
namespace {

using Bytes = JSONNode::Bytes;

TEST(JsonBinaryForm, HasItsFixedLayout) {
  const Bytes bytes = {2, 1, 0,   0,   0, 1, 'a', 1, 3, 0, 0, 0,    6,   1,
                       3, 2, 'h', 'i', 4, 0, 0,   0, 0, 0, 0, 0xF0, 0x3F};
  // Comparing with fixed bytes, and not just reading the result back, catches a change made alike
  // in the writer and the reader, which would leave existing data unreadable.
  EXPECT_EQ(Serialize(Parse(R"({"a":[true,"hi",1]})")), bytes);
  EXPECT_EQ(Deserialize(Bytes{1, 2, 0, 0, 0, 5, 6, 0}).ToString(), "[false]");
}

TEST(JsonBinaryForm, SurvivesStreamsFilesAndBase64) {
  // A length of 300 is more than one byte can count, and the number needs the full precision of a
  // double.
  const JSONObject json = {{"long", std::string(300, 'x')}, {"pi", 3.141592653589793}};
  const engine::TemporaryFolder folder;
  // The parent folder does not exist yet, so saving has to create it.
  const auto file = folder.path() / "new" / "tree.bin";
  std::stringstream stream;
  SaveToFile(json, file);
  SaveToStream(json, stream);
  for (const JSONNode& copy :
       {LoadFromFile(file), LoadFromStream(stream), LoadFromBase64(SaveToBase64(json))}) {
    EXPECT_EQ(copy["long"], json["long"]);
    EXPECT_EQ(copy["pi"], json["pi"]);
  }
  EXPECT_THROW(SaveToCompressedBase64(json), std::logic_error);
}

TEST(JsonBinaryForm, RefusesBytesThatHoldNoTree) {
  Bytes deep;
  // Nesting 100,000 levels deep must end in an error from a depth limit, not in an exhausted
  // stack.
  for (int i = 0; i < 100'000; ++i) deep.insert(deep.end(), {1, 1, 0, 0, 0});
  // A claimed count has to be checked against the bytes that are left before it is used; otherwise
  // a few bytes could ask for a huge allocation.
  const std::vector<std::pair<Bytes, std::string>> rows = {
      {{}, "end too early"},
      {{7}, "Error deserializing JSON. Unknown tag: None"},
      {{42}, "Unknown tag: 42"},
      {{4, 0, 0}, "end too early"},
      {{1, 0xFF, 0xFF, 0xFF, 0x7F, 5}, "count exceeds"},
      {{2, 0xFF, 0xFF, 0xFF, 0xFF}, "count exceeds"},
      {{3, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'x'}, "end too early"},
      {{3, 0x80, 0x80, 0x80, 0x80, 0x80, 0}, "malformed"},
      {deep, "too deeply"},
  };
  for (const auto& row : rows) {
    EXPECT_THAT([&] { Deserialize(row.first); },
                testing::ThrowsMessage<JSONParseError>(testing::HasSubstr(row.second)));
  }
}

TEST(Base64, MatchesTheStandardAndRefusesTheRest) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF", "+/8="}};
  for (const auto& [plain, text] : rows) {
    const Bytes bytes(plain.begin(), plain.end());
    EXPECT_EQ(foundation::ToBase64(bytes), text);
    // White space around the text is tolerated when decoding.
    EXPECT_EQ(foundation::FromBase64(" " + text + "\r\n"), bytes);
  }
  // Padding must be complete, no longer than needed and at the very end, so two encoded pieces
  // joined together are refused as well.
  for (const char* text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v=", "Zm*v"}) {
    EXPECT_EQ(foundation::FromBase64(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace Velkor::Libs::JSON::BinaryForm
