/*
 * Fixes the behaviour of the JSON node types: what containers accept, when reading creates a
 * member, how leaves convert, and when nodes are equal. Nodes act as handles on shared data, so
 * even a const object can be changed and a copy refers to the same container. Looking up a missing
 * key gives a node that tests false but remembers its place, and some accessors use that to fill
 * the member in.
 */
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/json/json.h"

namespace Velkor::Libs::JSON {
namespace {

TEST(JsonNodes, AddRefusesMoreThanSetDoes) {
  const JSONObject object = {{"text", ""}, {"", 1}, {"null", JSONNull()}, {"absent", nullptr}, {"kept", 0}};
  object.Add(5);
  // A null passed to Set is ignored; it neither overwrites the value nor removes the member.
  object.Set("kept", nullptr);
  EXPECT_EQ(object.ToString(), R"({"kept":0})");
  object.Set("", "");
  // Stores the object as a text leaf, hence the escaped quotes in the output.
  object.AddStringified("inner", JSONObject{{"a", 1}});
  EXPECT_EQ(object.ToString(), R"({"kept":0,"":"","inner":"{\"a\":1}"})");

  const JSONArray array = JSONArray::Of({1, nullptr, ""});
  array.Set(0, 2);
  // An index outside the array, below or above, appends at the end and leaves no gap.
  array.Set(-1, 3);
  array.Set(9, 4);
  array.Set(1, JSONNull());
  // An array has no use for the key, so 5 is simply appended, while the null adds nothing.
  array.Accumulate("ignored", 5).SafeAccumulate("", nullptr).Add(6);
  EXPECT_EQ(array.ToString(), R"([2,"",3,4,5,6])");
}

TEST(JsonNodes, ConversionsLeaveAMissingMemberMissingAndAccessorsCreateIt) {
  const JSONObject json;
  EXPECT_EQ(json["a"], nullptr);
  // The To conversions, and AsString too, leave the tree untouched even through two missing
  // levels, as the count of 0 confirms.
  EXPECT_EQ(json["a"]["b"].ToInt(), 0);
  EXPECT_EQ(json["a"].ToText() + json["a"].AsString(), "");
  EXPECT_EQ(json.Count(), 0);

  // AsInt writes its default into the tree and creates the parent on the way, so merely reading
  // like this changes the output.
  EXPECT_EQ(json["a"]["b"].AsInt(), 0);
  EXPECT_FALSE(json["flag"].AsBool());
  json["list"].AsArray().Add(1);
  // A numeric index on a missing member creates an array, and the text key after it an object
  // inside.
  json["nested"][0]["deep"].SetNumber(2);
  // The handle is taken while the member is still missing. The first Add creates an object there,
  // and the second must go into that same object instead of starting another.
  const JSONNode twice = json["twice"];
  twice.Add("x", 1);
  twice.Add("y", 2);
  EXPECT_EQ(json.ToString(),
            R"({"a":{"b":0},"flag":false,"list":[1],"nested":[{"deep":2}],"twice":{"x":1,"y":2}})");
}

TEST(JsonNodes, LeavesConvertThroughTheirText) {
  // Whole numbers are cut towards zero and limited to the range of int, and text counts only if
  // all of it is a number. As a flag, even 0 is true; among the numbers and words here only False,
  // in whatever case, is not.
  const std::vector<std::tuple<JSONNode, int, bool>> rows = {
      {0, 0, true},
      {2.9, 2, true},
      {-2.9, -2, true},
      {1e30, INT_MAX, true},
      {" 12 ", 12, true},
      {"12abc", 0, true},
      {"no", 0, true},
      {" False", 0, false},
      {"", 0, false},
      {JSONNull(), 0, false},
      {true, 0, true},
      {std::nan(""), 0, true},
      {JSONNumber("x"), 0, true},
      {JSONBool("TRUE"), 0, true},
  };
  for (const auto& [node, whole, flag] : rows) {
    EXPECT_EQ(node.AsInt(), whole) << node.ToString();
    EXPECT_EQ(node.AsBool(), flag) << node.ToString();
  }

  const JSONNode number = 7;
  // Text that is no number leaves the number as it was.
  number.SetValue("seven");
  EXPECT_EQ(number, 7);
  const JSONNode binary = JSONNode::Bytes{10, 27, 255};
  EXPECT_EQ(binary.ToString(), "0A-1B-FF");
  EXPECT_THAT(binary.AsBytes(), testing::ElementsAre(10, 27, 255));
  // One bad pair discards the whole value; the good byte before it is not returned.
  EXPECT_THAT(JSONBinary("0A-zz").AsBytes(), testing::IsEmpty());
}

TEST(JsonNodes, LeavesAreEqualByValueAndContainersByIdentity) {
  const JSONObject object;
  const std::vector<std::tuple<JSONNode, JSONNode, bool>> rows = {
      {true, true, true},     {true, false, false},
      {1, 1.0, true},         {1, "1", false},
      {"a", "a", true},       {"a", "A", false},
      {0.0, -0.0, true},      {JSONNull(), object["x"], true},
      {object, object, true}, {object, JSONObject(), false},
      {0, nullptr, false},
  };
  for (const auto& [a, b, equal] : rows) {
    EXPECT_EQ(a == b, equal) << a.ToString() << " and " << b.ToString();
    // Equal nodes must have equal hashes; unequal ones may collide, so nothing is asked of them.
    EXPECT_TRUE(!equal || a.GetHashCode() == b.GetHashCode()) << a.ToString();
  }
}

TEST(JsonNodes, ObjectsKeepOrderAndFindEveryKeyAsTheyGrowAndShrink) {
  const JSONObject json;
  for (int i = 0; i < 100; ++i) json.Add(std::to_string(i), i);
  // Replaces the value in place: the key stays first, so index 0 now gives -1.
  json.Add("0", -1);
  EXPECT_EQ(json[0], -1);
  for (int i = 0; i < 98; ++i) {
    ASSERT_EQ(json[std::to_string(i + 1)], i + 1);
    // The member at the front is always key i, so removing by position and by name are
    // interchangeable here. Taking turns tests that the key lookup stays right while the positions
    // shift.
    EXPECT_TRUE(i % 2 ? json.Remove(0) : json.Remove(std::to_string(i)));
    EXPECT_FALSE(json.Has(std::to_string(i)));
  }
  // The node is no longer in the object, which is an error here, whereas Remove with a position
  // out of range just returns false.
  EXPECT_THROW(json.RemoveNode(5), std::invalid_argument);
  json.RemoveNode(json["98"]);
  EXPECT_FALSE(json.Remove(1));
  EXPECT_THAT(json.Keys(), testing::ElementsAre("99"));
}

TEST(JsonNodes, FromObjectTakesOnlyTheTypesThatJsonHas) {
  EXPECT_EQ(JSONNode::FromObject(std::int64_t{5}), 5);
  EXPECT_EQ(JSONNode::FromObject("text"), "text");
  EXPECT_EQ(JSONNode::FromObject(std::optional(true)), true);
  // Other integer widths are not converted, even when the value would fit; the result is an absent
  // node and not an exception.
  EXPECT_FALSE(JSONNode::FromObject(std::int16_t{5}));
  EXPECT_FALSE(JSONNode::FromObject(5U));
  EXPECT_FALSE(JSONNode::FromObject(std::vector<int>()));
}

}  // namespace
}  // namespace Velkor::Libs::JSON
