/*
 * Tests the helpers for random draws, lists, dictionaries and enumerations, mostly by their edge
 * cases: empty input, indices out of range, zero weights and repeated keys. Random results are
 * checked by what must hold for every draw, by wide tolerances, or against a copied generator, so
 * the tests don't depend on particular numbers. Dictionary results are compared as JSON text where
 * the order of the keys matters.
 */
#include <map>

#include "foundation/core/ordered_map.h"
#include "foundation/util/collections/array_extension.h"
#include "foundation/util/collections/dictionary_extensions.h"
#include "foundation/util/collections/enum_utils.h"
#include "foundation/util/collections/enumerable_extensions.h"
#include "foundation/util/random/random_utils.h"
#include "foundation/util/random/shuffler.h"
#include "foundation/util/random/weighted_randomizer.h"
#include "tests/support/engine_test.h"

namespace Velkor::Tools::Extensions {
namespace {

using engine::RandomGenerator;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;
using Ints = std::vector<int>;

class Collections : public EngineTest {};

TEST_F(Collections, WeightedDrawsFollowTheirShares) {
  foundation::WeightedRandomizer<char> pool;
  EXPECT_THAT([&] { pool.RandomElement(); }, ThrowsMessage<std::logic_error>(HasSubstr("empty pool")));
  // A pool whose items all weigh nothing fails in its own way, apart from an empty one.
  pool.Add(0, 'x');
  EXPECT_THAT([&] { pool.RandomElement(); }, ThrowsMessage<std::logic_error>(HasSubstr("unreachable")));

  pool.AddRange({{1, 'a'}, {3, 'b'}, {0, 'y'}});
  // The weights add up to 4: a takes the dice below 1 and b the rest. Dice at or beyond the sum
  // still give b, and the items of weight 0 are passed over at both ends.
  for (auto [dice, item] : {std::pair{0., 'a'}, {.8, 'a'}, {1., 'b'}, {4., 'b'}, {4.001, 'b'}})
    EXPECT_EQ(pool.ElementAt(dice), item) << dice;

  pool.Normalize();
  EXPECT_FLOAT_EQ(pool.GetWeightsSum(), 1);
  RandomGenerator own(7);
  // The cast gives both entries one type, which the braced list needs. A null generator has to
  // work as well.
  for (RandomGenerator* rng : {&own, static_cast<RandomGenerator*>(nullptr)}) {
    int count = 0;
    for (int i = 0; i < 4000; ++i) count += pool.RandomElement(rng) == 'a';
    // A quarter of 4000 draws is 1000, with a standard deviation of about 27, so 120 leaves ample
    // room.
    EXPECT_NEAR(count, 1000, 120);
  }
  EXPECT_TRUE(foundation::RandomUtils::RandomBool(1));
  EXPECT_FALSE(foundation::RandomUtils::RandomBool(-.1f));
}

TEST_F(Collections, TheItemThatEndsACycleSitsOutTheNext) {
  foundation::Shuffler<int> bag(Ints{0, 1, 2});
  const auto cycle = [&bag] {
    Ints drawn;
    // Iterating draws from the bag and ends with the cycle, so the loop is finite.
    for (int item : bag) drawn.push_back(item);
    return drawn;
  };
  Ints drawn = cycle();
  EXPECT_THAT(drawn, UnorderedElementsAre(0, 1, 2));
  for (int i = 0; i < 10; ++i) {
    const int last = drawn.back();
    drawn = cycle();
    // With three items numbered 0 to 2, these two are the ones other than the last drawn.
    EXPECT_THAT(drawn, UnorderedElementsAre((last + 1) % 3, (last + 2) % 3));
  }

  foundation::Shuffler<int> single;
  EXPECT_THROW(single.GetNext(), std::invalid_argument);
  single.Add(5);
  single.AddRange({9});
  EXPECT_THAT((Ints{single.GetNext(), single.GetNext(), single.GetNext()}), ElementsAre(9, 5, 5));
}

TEST_F(Collections, IndicesWrapClampAndBounce) {
  const Ints list{0, 1, 2, 3};
  Ints bounced;
  for (int i = 0; i < 10; ++i) bounced.push_back(ListExtension::PingPongElement(list, i));
  // Both ends come twice, so four elements repeat every eight indices.
  EXPECT_THAT(bounced, ElementsAre(0, 1, 2, 3, 3, 2, 1, 0, 0, 1));
  // Index 9 wraps to 9 % 4 = 1. Wrapping refuses negative indices, while clamping takes them to
  // the first element.
  EXPECT_EQ(ListExtension::LoopElement(list, 9), 1);
  EXPECT_EQ(ListExtension::ClampElement(list, -5), 0);
  EXPECT_EQ(ListExtension::ClampElement(list, 99), 3);
  // A negative count gives an empty list, and one that is too large gives the whole list.
  for (auto [count, size] : {std::pair{-1, 0u}, {2, 2u}, {9, 4u}})
    EXPECT_EQ(ListExtension::GetFirstXItem(list, count).size(), size);

  EXPECT_THROW(ListExtension::LoopElement(list, -1), std::out_of_range);
  EXPECT_THROW(ListExtension::PingPongElement(Ints{}, 0), std::out_of_range);
  EXPECT_THROW(ListExtension::ClampElement(Ints{}, 0), std::out_of_range);
  EXPECT_THROW(ListExtension::RandomElement(Ints{}), std::out_of_range);
}

TEST_F(Collections, OnlyTheirOwnDrawsMoveTheSharedGenerator) {
  // A copy from before the calls. If an empty list or a shuffle drew from the shared generator,
  // the index at the end would almost surely differ from the copy's next number.
  RandomGenerator untouched = engine::Random::Shared();
  EXPECT_EQ(ArrayExtension::Random(Ints{}), 0);
  EXPECT_EQ(IEnumerableExtensions::GetRandomElement(Ints{}), 0);
  EXPECT_THAT(ListExtension::Shuffled(Ints{1, 2, 3}), UnorderedElementsAre(1, 2, 3));
  EXPECT_THAT(ArrayExtension::Shuffled(std::array{1, 2, 3}), UnorderedElementsAre(1, 2, 3));
  EXPECT_EQ(IEnumerableExtensions::GetRandomIndex(Ints(1000)), untouched.Next(1000));
}

TEST_F(Collections, FiltersRemoveAndReplace) {
  const auto isTwo = [](int n) { return n == 2; };
  Ints list{1, 2, 2, 3};
  EXPECT_THAT(IEnumerableExtensions::RemoveFilter(list, isTwo), ElementsAre(1, 3));
  list = {2, 1, 2, 3};
  // The matches are removed and the replacement is added at the end once for each, so positions
  // change.
  EXPECT_THAT(IEnumerableExtensions::ReplaceFilter(list, 9, isTwo), ElementsAre(1, 3, 9, 9));
}

TEST_F(Collections, DictionariesMergeAndConvert) {
  using Map = foundation::OrderedMap<int>;
  Map first{{"b", 2}, {"a", 1}};
  const Map second{{"c", 4}, {"b", 3}};
  // Fuse keeps the first value of a repeated key, so b stays 2.
  EXPECT_EQ(DictionnaryExtensions::Fuse(std::vector{first, second}), (Map{{"b", 2}, {"a", 1}, {"c", 4}}));
  // With true the new value wins, yet b keeps its place in front.
  DictionnaryExtensions::Add(first, second, true);
  EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(first).ToString(), R"({"b":3,"a":1,"c":4})");

  const RecordList<Libs::JSON::JSONObjectClass> records{std::make_shared<Libs::JSON::JSONObjectClass>()};
  EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(
                RecordListMap<Libs::JSON::JSONObjectClass>{{"some", records}, {"none", {}}})
                .ToString(),
            R"({"some":[{}],"none":[]})");

  std::map<int, Ints> lists{{1, {5, 6}}};
  DictionnaryExtensions::DeepClear(lists);
  // The inner list is emptied, but its key stays.
  EXPECT_TRUE(lists.at(1).empty());
}

TEST_F(Collections, PrintTheirElements) {
  const std::vector<std::optional<std::string>> list{"a", std::nullopt, "b"};
  // The missing element still counts and leaves its place blank.
  EXPECT_EQ(ListExtension::GetString(list), "[3]: a,\n\t,\n\tb\n");
  ArrayExtension::Print(std::array{"a", "b"});
  EXPECT_EQ(CountLogged("[2]: a, b"), 1);
  EXPECT_EQ(DictionnaryExtensions::IntoString(std::map<int, float>{{1, .5f}}),
            "Directory<int, float> :\nKey : 1 - Value : 0.5");
}

// A negative value, gaps and a far-off value, so that nothing can rely on the values running
// upward from zero.
enum class Sparse { Low = -1, Zero, Level2 = 2, Six = 6, High = 1 << 20 };

TEST_F(Collections, AnEnumerationListsItsValues) {
  using enum Sparse;
  EXPECT_THAT(EnumUtils::GetValues<Sparse>(), ElementsAre(Low, Zero, Level2, Six, High));
  // The index goes by position and not by value: 7 % 5 = 2 is the third entry, Level2.
  EXPECT_EQ(EnumUtils::LoopElement<Sparse>(7), Level2);
  // Six has the bits 110 and contains 10, but not the other way round.
  EXPECT_TRUE(EnumUtils::HasFlag(Six, Level2));
  EXPECT_FALSE(EnumUtils::HasFlag(Level2, Six));
}

}  // namespace
}  // namespace Velkor::Tools::Extensions
