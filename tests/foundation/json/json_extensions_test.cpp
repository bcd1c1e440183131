/*
 * Checks the bridge between JSON trees and typed records, along with merging and images. A tree
 * can hold a record itself, by shared pointer, and writes it out when the text is asked for. The
 * ConvertInto functions build records from JSON, while the SetInto functions only collect records
 * that are already in the tree. Several cases therefore call both on one tree to show what a
 * conversion left behind.
 */
#include "foundation/json/json_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "foundation/json/json_image.h"
#include "tests/foundation/json/named_record.h"

namespace Velkor::Tools::Extensions::JSONExtensions {
namespace {

using Libs::JSON::Parse;

TEST(Records, InATreeAreWrittenAsTheyAreNowAndAnswerNothingElse) {
  const auto record = std::make_shared<NamedRecord>("old");
  const JSONObject json = {{"record", record}};
  // The change comes after the record was put into the tree and still shows in the text, because
  // the tree refers to the record and holds no copy.
  record->name = "new";
  EXPECT_EQ(json.ToString(), R"({"record":{"name":"new"}})");
  EXPECT_TRUE(json["record"].IsObject());
  EXPECT_EQ(json["record"], record);
  EXPECT_FALSE(json["record"]["name"]);
  EXPECT_FALSE(json["record"].AsBool());
  // Members can be read only through AsObject; indexing the node directly finds nothing.
  EXPECT_EQ(json["record"].AsObject()["name"], "new");
  EXPECT_THROW(record->GetPageIndex("name"), std::logic_error);
}

TEST(Records, ConvertingAListLeavesThemInTheArray) {
  const JSONArray array = Parse(R"([{"name":"a","extra":1},5,{}])").AsArray();
  EXPECT_THAT(SetIntoList<NamedRecord>(array), testing::IsEmpty());
  // Replaces the array's elements with the records, which is why the SetIntoList call that found
  // none before now returns the same ones. The member extra is lost since a record writes only its
  // own fields, and the 5 becomes a record with the default name.
  const auto records = ConvertIntoList<NamedRecord>(array);
  EXPECT_EQ(SetIntoList<NamedRecord>(array), records);
  EXPECT_EQ(array.ToString(), R"([{"name":"a"},{"name":"default"},{}])");

  // This direction copies and skips the null record, so the rename below does not show.
  const JSONArray copies = ConvertIntoJSONArray(RecordList<NamedRecord>{records[0], nullptr});
  records[0]->name = "changed";
  EXPECT_EQ(copies.ToString(), R"([{"name":"a"}])");
}

TEST(Records, DictionariesKeepOrderAndPassKeysAsIds) {
  const JSONObject json = Parse(R"({"z":{"name":"last"},"a":[{"name":"x"},{}],"empty":[]})").AsObject();
  const auto records = ConvertIntoDictionary<NamedRecord>(json);
  ASSERT_EQ(records.size(), 3U);
  // Order of insertion is kept: z comes first, where a sorted map would start with a.
  EXPECT_EQ(records.begin()->second->id, "z");
  const auto lists = ConvertIntoListedDictionary<NamedRecord>(json);
  // Only a qualifies: z is not an array, and the array under empty has no elements.
  ASSERT_EQ(lists.size(), 1U);
  EXPECT_EQ(lists.at("a")[0]->name, "x");

  json.Add("record", records.at("z"));
  json["empty"].Add(records.at("z"));
  // Only the record added by hand is found, so the dictionary conversions above, unlike the list
  // one, left no records in the tree.
  EXPECT_EQ(SetIntoDictionary<NamedRecord>(json), (RecordMap<NamedRecord>{{"record", records.at("z")}}));
  EXPECT_EQ(SetIntoListedDictionary<NamedRecord>(json),
            (RecordListMap<NamedRecord>{{"empty", {records.at("z")}}}));
}

TEST(JsonMerge, KeepsOrReplaces) {
  const auto merged = [](bool replace) {
    // Without replace, existing values win, arrays are appended and nested objects gain what they
    // lack. With replace, incoming values win and the array ends up as long as the incoming one:
    // [1,2] with [2] gives [2].
    return Merge(Parse("{a:1,o:{x:1},l:[1,2]}").AsObject(), Parse("{a:2,o:{x:2,y:2},l:[2],n:3}").AsObject(),
                 replace)
        .ToString();
  };
  EXPECT_EQ(merged(false), R"({"a":1,"o":{"x":1,"y":2},"l":[1,2,2],"n":3})");
  EXPECT_EQ(merged(true), R"({"a":2,"o":{"x":2,"y":2},"l":[2],"n":3})");
  // The later object wins, but the key keeps its first position.
  EXPECT_EQ(Fuse({{{"a", 1}, {"b", 1}}, {{"a", 2}}}).ToString(), R"({"a":2,"b":1})");
}

TEST(JsonMerge, PairsNewElementsOnlyWithTheBasesOwn) {
  const JSONArray incoming = Parse("[{a:1},{b:2},{c:3}]").AsArray();
  // After {a:1} has been appended at index 1, {b:2}, also from index 1, must not be merged into
  // it; only elements the base had at the start can be partners.
  EXPECT_EQ(Merge(Parse("[0]").AsArray(), incoming, false).ToString(), R"([0,{"a":1},{"b":2},{"c":3}])");
  EXPECT_EQ(Merge(Parse("[0,{z:0}]").AsArray(), incoming, true).ToString(),
            R"([{"a":1},{"z":0,"b":2},{"c":3}])");
}

TEST(JsonImages, ComeBackPixelForPixel) {
  engine::Bitmap bitmap({3, 2}, engine::kBlack);
  // A half-transparent pixel shows that alpha survives as well as colour.
  bitmap.Set({2, 0}, engine::Color::Hex(0xff5d73, .5f));
  const JSONObject json = ConvertToJSON(engine::Texture(bitmap));
  EXPECT_EQ(json["width"], 3);
  EXPECT_TRUE(std::ranges::equal(ConvertToTexture2D(json)->bitmap().pixels(), bitmap.pixels()));
  // The first text is valid Base64 that holds no image; the second is not Base64 at all. Both give
  // null, with no exception.
  for (const char* broken : {"Zm9v", "*"}) EXPECT_EQ(ConvertToTexture2D({{"texture", broken}}), nullptr);
}

}  // namespace
}  // namespace Velkor::Tools::Extensions::JSONExtensions
