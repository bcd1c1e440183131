/*
 * Checks access to described members by name, the records that carry their values, type lookup by
 * name, and the trip to XML and back. The fixture first describes its types, then wraps `prize` in
 * `object`; tests write through one and look at the other. Each test gets a new `prize`, but
 * `Prize::minted` is static and keeps what a test leaves in it.
 */
#include "engine/reflection/description.h"
#include "foundation/util/introspection/introspection_extensions.h"
#include "foundation/util/introspection/serialize_utils.h"
#include "tests/support/engine_test.h"

namespace Velkor::Tools::Extensions {
namespace {

using namespace engine::reflection;
using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;
using I = IntrospectionExtensions;

enum class Grade { Low, High };

// Left undescribed although `Prize` derives from it: the lookup test needs a name that is unknown
// at first.
struct Padding {
  double unused = 0;
};

struct Card {
  int id = 7;
  int secret = 42;
};

/// `Card` is not its first base, so that reaching it moves the address.
struct Prize : Padding, Card {
  static inline int minted = 0;

  int rank() const { return _rank; }
  void SetRank(int rank) { _rank = rank; }
  std::optional<float> bonus() const { return _bonus; }
  void SetBonus(std::optional<float> bonus) { _bonus = bonus; }
  // Stands for a getter that fails while its neighbours work.
  int broken() const { throw std::runtime_error("no reading"); }

  std::string title;
  bool rare = false;
  Grade grade = Grade::Low;
  Vec3 place{0};
  std::vector<Prize> extras;
  // Neither this nor `_bonus` is described as a field, so both are reached through their
  // properties alone.
  int _rank = 0;
  std::optional<float> _bonus;
};

class Introspection : public EngineTest {
 protected:
  Introspection() {
    DescribeEnum<Grade>({"Low", "High"});
    Describe<Card>(
        [](auto& type) { type.Field("id", &Card::id).NonPublic().Field("secret", &Card::secret); });
    Describe<Prize>([](Description<Prize>& type) {
      type.Base<Card>()
          .Field("title", &Prize::title)
          .Field("rare", &Prize::rare)
          .Field("grade", &Prize::grade);
      type.Field("place", &Prize::place).Field("extras", &Prize::extras).Field("minted", &Prize::minted);
      type.Property("rank", &Prize::rank, &Prize::SetRank).Property("broken", &Prize::broken);
      type.Property("bonus", &Prize::bonus, &Prize::SetBonus);
    });
    object = ObjectOf(prize);
  }

  static std::vector<std::string> Texts(const I::Records& records) {
    std::vector<std::string> texts;
    for (const auto& record : records) texts.push_back(record.ToString());
    return texts;
  }

  // `object` refers to this very instance, not to a copy.
  Prize prize;
  Object object;
};

TEST_F(Introspection, ListsMembersAndLeavesOutThoseThatFail) {
  prize.title = "Cup";
  // The names in braces are left out. `secret` stays hidden even with the NonPublic flag, as does
  // the static `minted`, and a type's own fields come before those of its base.
  EXPECT_THAT(Texts(I::GetPublicFields(object, BindingFlags::NonPublic, {"place", "extras"})),
              ElementsAre("String title = Cup", "Boolean rare = False", "Grade grade = Low", "Int32 id = 7"));
  // A getter that throws costs only its own record: the failure is logged and the other properties
  // are still listed.
  ExpectError("Prize.broken cannot be read: no reading");
  EXPECT_THAT(Texts(I::GetPublicProperties(object)),
              ElementsAre("Int32 rank = 0", "Optional<Single> bonus = null"));
  EXPECT_TRUE(I::GetPublicFields({}).empty());
}

TEST_F(Introspection, ReadsAnyFieldButWritesOnlyPublicOnesOfTheSameType) {
  // Reading reaches non-public fields. A missing name gives a default value, while a wrong type
  // throws; an int is not converted to float here.
  EXPECT_EQ(I::GetFieldValue<int>(object, "secret"), 42);
  EXPECT_EQ(I::GetFieldValue<int>(object, "missing"), 0);
  EXPECT_THROW(I::GetFieldValue<float>(object, "id"), InvalidCastError);

  EXPECT_TRUE(I::SetFieldValue(object, "id", 9));
  EXPECT_TRUE(I::SetFieldValue(object, "minted", 3));
  // A non-public field is reported with false, a value of the wrong type with an exception, and
  // neither changes anything.
  EXPECT_FALSE(I::SetFieldValue(object, "secret", 1));
  EXPECT_THROW(I::SetFieldValue(object, "id", 1.5f), std::invalid_argument);
  // `id` lies in the second base, so the 9 arrives only if the address was adjusted on the way.
  EXPECT_THAT((std::array{prize.id, Prize::minted, prize.secret}), ElementsAre(9, 3, 42));
}

TEST_F(Introspection, ConvertsWhatAPropertyIsGiven) {
  // Properties convert where fields refuse. Halves go to the even neighbour, so 2.5 gives 2 while
  // 3.5 gives 4, and text is parsed.
  const std::pair<std::any, int> cases[] = {
      {std::string("12"), 12}, {2.5, 2}, {3.5f, 4}, {-0.2, 0}, {true, 1}};
  for (const auto& [given, rank] : cases) {
    I::SetPropertyValue(object, "rank", given);
    EXPECT_EQ(I::GetPropertyValue<int>(object, "rank"), rank);
  }
  EXPECT_THROW(I::SetPropertyValue(object, "rank", "many"), InvalidCastError);
  // Far outside the range of int, where a plain cast would be undefined behaviour.
  EXPECT_THROW(I::SetPropertyValue(object, "rank", 1e30), InvalidCastError);
  EXPECT_FALSE(I::SetPropertyValue(object, "missing", 1));

  // An int passes through the optional to its inner float, and null empties it.
  I::SetPropertyValue(object, "bonus", 2);
  EXPECT_EQ(prize.bonus(), 2.f);
  I::SetPropertyValue(object, "bonus", nullptr);
  EXPECT_EQ(prize.bonus(), std::nullopt);
}

TEST_F(Introspection, ARecordKeepsToItsKind) {
  // The first value fixes the record's type. Both refused values, null included, leave the old one
  // in place.
  ClassFieldsData place("place", Vec3(1, 2, 3));
  EXPECT_THROW(place.SetValue(5), InvalidCastError);
  EXPECT_THROW(place.SetValue(nullptr), InvalidCastError);
  EXPECT_EQ(place.GetValue<Vec3>(), Vec3(1, 2, 3));
  // Changing the type drops the vector and starts from the new type's default.
  place.SetType(TypeOf<int>());
  EXPECT_EQ(place.ToString(), "Int32 place = 0");

  EXPECT_EQ(ClassFieldsData("title", {}, TypeOf<std::string>()).ToString(), "String title = null");
  EXPECT_EQ(ClassFieldsData("tint", engine::kBlack).GetValue<engine::Color>(), engine::kBlack);
  EXPECT_EQ(ClassFieldsData("door", engine::Ref(NewObject("Gate"))).ToString(),
            "Ref<SceneObject> door = Gate");
}

TEST_F(Introspection, LooksATypeUpOnlyOnce) {
  EXPECT_EQ(I::GetTypeFromString(TypeOf<Prize>().fullName), &TypeOf<Prize>());
  EXPECT_TRUE(I::IsList(I::GetTypeFromString("List<Prize>")));
  // The order matters: the first miss is remembered, so the name stays unknown even after TypeOf
  // has been asked for the type. Without that first call the last line would not test the memory.
  EXPECT_EQ(I::GetTypeFromString("Padding"), nullptr);
  ASSERT_EQ(TypeOf<Padding>().name, "Padding");
  EXPECT_EQ(I::GetTypeFromString("Padding"), nullptr);
}

TEST_F(Introspection, AnObjectGoesToXmlAndBack) {
  // Outer spaces must survive, and the angle brackets and ampersand need escaping.
  prize.title = " <Fish> & chips ";
  prize.rare = true;
  prize.grade = Grade::High;
  // The copy is compared exactly, so the text needs enough digits to restore .1f; 3e9 is also
  // beyond a 32-bit int.
  prize.place = {0.1f, -2, 3e9f};
  // Differs from the default, so the 42 in the copy shows that the non-public field did not
  // travel.
  prize.secret = 1;
  prize.extras.emplace_back().SetBonus(1.5f);

  const std::string xml = SerializeUtils::XmlSerialize(&prize);
  EXPECT_THAT(xml, testing::AllOf(HasSubstr("<rare>true</rare>"), HasSubstr("<grade>High</grade>")));
  const Prize copy = SerializeUtils::XmlDeserialize<Prize>(xml).value();
  EXPECT_EQ(std::tie(copy.title, copy.rare, copy.grade, copy.place),
            std::tie(prize.title, prize.rare, prize.grade, prize.place));
  EXPECT_EQ(copy.extras.at(0).bonus(), 1.5f);
  EXPECT_EQ(copy.bonus(), std::nullopt);
  EXPECT_EQ(copy.secret, 42);
}

TEST_F(Introspection, BadXmlGivesNothing) {
  std::string deep;
  // Each pass wraps two more elements around the text, making it 1000 levels deep; such input must
  // be refused without exhausting the stack.
  for (int i = 0; i < 500; ++i) deep = "<Prize><extras>" + deep + "</extras></Prize>";
  // Bad text gives an empty result, whether unclosed, of another type or holding an unreadable
  // number. Passing no text or no object is the caller's mistake and throws.
  for (const std::string& xml :
       std::vector<std::string>{"", "<Prize>", "<Card/>", "<Prize><id>x</id></Prize>", deep})
    EXPECT_FALSE(SerializeUtils::XmlDeserialize<Prize>(xml)) << xml;
  EXPECT_THROW(SerializeUtils::XmlDeserialize<Prize>(std::nullopt), std::invalid_argument);
  EXPECT_THROW(SerializeUtils::XmlSerialize<Prize>(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Velkor::Tools::Extensions
