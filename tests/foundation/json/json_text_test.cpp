/*
 * Feeds JSON text to Parse, writes the result back with ToString and compares the two texts, so
 * most rows here test the reader and the writer together. The reader tests go from strict JSON,
 * through loose input that is still accepted, to input that throws JSONParseError. The writer
 * tests start from values built in code and pin the digits, escapes and layout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/json/json.h"

namespace Velkor::Libs::JSON {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Rows = std::vector<std::pair<std::string, std::string>>;

void ExpectRead(const Rows& rows) {
  // EXPECT lets the remaining rows run after a mismatch, and the streamed text tells which row
  // failed.
  for (const auto& [text, read] : rows) EXPECT_EQ(Parse(text).ToString(), read) << text;
}

TEST(JsonReader, ReadsStrictJson) {
  ExpectRead({
      {" {\"a\" : [1, -2.5e3, true, false],\r\n\t\"b\": {\"c\": \"x y\"}} ",
       R"({"a":[1,-2500,true,false],"b":{"c":"x y"}})"},
      {R"(["\"\\\/\b\f\n\r\t", "{[:,]}", "12", "true"])", R"(["\"\\/\b\f\n\r\t","{[:,]}","12","true"])"},
      {R"(["\u0041\u00e9\u20AC\ud83d\ude00"])", R"(["Aé€😀"])"},
      {R"(["\ud83dx", "\ude00", "\ud83d\u0041"])", "[\"\uFFFDx\",\"\uFFFD\",\"\uFFFDA\"]"},
  });
}

TEST(JsonReader, IsLenient) {
  // A value counts once a comma or closing bracket ends it: {"a":1,"b":2 loses b. Blanks outside
  // quotes vanish, so 1 2 reads as 12. A repeated key keeps its first place but takes the last
  // value, and numbers out of range become the largest double or 0.
  ExpectRead({
      {"", "null"},
      {"12", "null"},
      {"word", "null"},
      {R"("text")", "null"},
      {R"({"a":"","b":null,"":1})", "{}"},
      {R"(["",null,1])", R"(["",1])"},
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
      {R"({"a":1,"b":2)", R"({"a":1})"},
      {R"({"a":[1,2)", "[1]"},
      {"{a:TRUE,b:Null,c:Word}", R"({"a":true,"c":"Word"})"},
      {"[1 2,+3,.5,6.,1e,inf,nan,--1,0x10]", R"([12,3,0.5,6,"1e","inf","nan","--1","0x10"])"},
      {"[\"raw\nbreak\", \"\\q\"]", R"(["rawbreak","q"])"},
      {"[1}", "[1]"},
      {"{a:1}{b:2} trailing", R"({"b":2})"},
      {"[1e999,-1e-999]", "[1.79769313486232E+308,0]"},
  });
}

TEST(JsonReader, UnwrapsADocumentSentAsAString) {
  const std::string document = R"({"name":"Ada \"A\" Byron","code":"007"})";
  // Each ToString on a string node adds one layer of quotes and escapes, so the second row has two
  // layers to unwrap.
  const std::string once = JSONNode(document).ToString();
  ExpectRead({
      {once, document},
      {JSONNode(once).ToString(), document},
      // These are no valid strings, so what stands between their quotes is read as written.
      {R"("{"name":"Ada Byron"}")", R"({"name":"Ada Byron"})"},
      {R"("{\"name\":\"Ada \qByron\"}")", R"({"name":"AdaByron"})"},
  });
}

TEST(JsonReader, RefusesWhatIsMalformed) {
  const Rows rows = {
      {"[1]]", "JSON Parse: Too many closing brackets"},
      {R"({"a":"b})", "JSON Parse: Quotation marks seems to be messed up."},
      {"\"", "Quotation marks"},
      {"[\"\\", "ends within an escape"},
      {R"(["\u12"])", "four hexadecimal digits"},
      {R"(["\u-123"])", "four hexadecimal digits"},
      {"1,", "outside any container"},
      {std::string(JSONNode::kMostDepth + 1, '['), "too deeply"},
      {std::string(1'000'000, '{'), "too deeply"},
  };
  for (const auto& row : rows) {
    // Only a part of the message has to match. The row's text is cut to 20 characters because one
    // row is a million long.
    EXPECT_THAT([&] { Parse(row.first); }, ThrowsMessage<JSONParseError>(HasSubstr(row.second)))
        << row.first.substr(0, 20);
  }
  // Exactly kMostDepth levels still pass, while the row above with one more throws.
  const std::string deepest = std::string(JSONNode::kMostDepth, '[') + std::string(JSONNode::kMostDepth, ']');
  EXPECT_EQ(Parse(deepest).ToString(), deepest);
}

TEST(JsonWriter, WritesNumbersWithFifteenDigits) {
  // Fifteen significant digits turn 0.30000000000000004 into 0.3 but still show the error of 0.1f.
  // The exponent form starts where a whole number needs a sixteenth digit, at 1E+15.
  const std::vector<std::pair<double, std::string>> rows = {
      {1709553600123, "1709553600123"},
      {999999999999999, "999999999999999"},
      {1e15, "1E+15"},
      {0.0001, "0.0001"},
      {1.5e-5, "1.5E-05"},
      {0.1 + 0.2, "0.3"},
      {0.1f, "0.100000001490116"},
      {-2.5, "-2.5"},
      {-0.0, "0"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& [number, text] : rows) EXPECT_EQ(JSONNode(number).ToString(), text);
}

TEST(JsonWriter, EscapesEveryControlCharacterAndNothingElse) {
  // The length is given because the text starts with a zero byte, and é takes two of the seven
  // bytes.
  const std::string raw("\0\v\x1f/é\x7f", 7);
  EXPECT_EQ(JSONNode::Escape(raw), "\\u0000\\u000B\\u001F/é\x7f");
  EXPECT_EQ(Parse(JSONObject{{raw, raw}}.ToString())[raw].ToText(), raw);
}

TEST(JsonWriter, IndentsAllButInlineContainers) {
  const JSONObject json = {{"a", 1}, {"b", JSONArray::Of({true})}};
  EXPECT_EQ(json.ToString(2), "{\n  \"a\" : 1,\n  \"b\" : [\n    true\n  ]\n}");
  // The change shows in json although json is const, so the index gives access to the stored array
  // and not to a copy.
  json["b"].SetInline(true);
  EXPECT_EQ(json.ToString(2), "{\n  \"a\" : 1,\n  \"b\" : [true]\n}");
  EXPECT_EQ(JSONArray().ToString(2), "[\n]");
}

}  // namespace
}  // namespace Velkor::Libs::JSON
