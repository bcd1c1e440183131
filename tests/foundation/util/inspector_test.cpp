/*
 * Drives the object inspector through the console the way a user would: rows are found by label,
 * then pressed, submitted or toggled. The fixture's constructor describes a chain of component
 * types, opens the console and walks from the search to the page of one object, where each test
 * begins. Tests then compare what the rows show with the live component, in both directions.
 */
#include "engine/console/console.h"
#include "engine/reflection/description.h"
#include "engine/scene/behaviour.h"
#include "foundation/util/inspector/velkor_search_game_object_command.h"
#include "tests/support/engine_test.h"

namespace Velkor::Tools::Inspector {
namespace {

using engine::console::Console;
using engine::console::Node;
using engine::reflection::Describe;
using engine::reflection::Description;
using testing::ElementsAre;

struct Machine : engine::Behaviour {
  float power = 1;
};
struct Vehicle : Machine {};
struct Tram final : Vehicle {
  int Count() const { return seats; }
  void Ring() { ++rings; }
  std::vector<int> Stops() const { return {1, 2}; }
  // The line break shows how the log indents a result of several lines.
  static std::string Motto() { return "on\ntime"; }

  int seats = 30, rings = 0;
  bool open = true;
  std::string line;
  engine::Vec2 size{2, 9};
};

class InspectorTest : public EngineTest {
 protected:
  InspectorTest() {
    Describe<Machine>(
        [](Description<Machine>& type) { type.Base<engine::Behaviour>().Field("power", &Machine::power); });
    Describe<Vehicle>([](Description<Vehicle>& type) { type.Base<Machine>(); });
    Describe<Tram>([](Description<Tram>& type) {
      type.Base<Vehicle>().Field("seats", &Tram::seats).Field("open", &Tram::open);
      type.Field("line", &Tram::line).Field("size", &Tram::size);
      type.Method("Stops", &Tram::Stops).Method("Count", &Tram::Count);
      // Members described after NonPublic() count as non-public, so these two stay out of the
      // "Public Methods" group.
      type.NonPublic().Method("Ring", &Tram::Ring).Method("Motto", &Tram::Motto);
    });
    console.AddCommand(std::make_unique<VelkorSearchGameObjectCommand>());
    console.Open();
    Row("Inspect Game Object").Press();
    // The object is called "Number 9", so this match comes from its component's type name,
    // whatever the case.
    Row("Search").Submit("tRAM");
    Row("Number 9 in Empty").Press();
  }

  // Searches from the root on each call, so no test holds a node while the page is rebuilt.
  // Throwing turns a wrong label into a failed test instead of a null access.
  Node& Row(std::string_view label) {
    if (Node* node = console.view().root().Find(label)) return *node;
    throw std::runtime_error("No row " + std::string(label));
  }
  std::vector<std::string> Under(std::string_view label) {
    std::vector<std::string> labels;
    for (const Node& child : Row(label).children) labels.push_back(child.label);
    return labels;
  }

  // Both are initialised before the constructor's body runs, so the search there already finds the
  // tram.
  Console& console = NewObject().Add<Console>();
  Tram& tram = NewObject("Number 9").Add<Tram>();
};

TEST_F(InspectorTest, EditsFieldsWithWhatParses) {
  Row("seats").Submit("44");
  // Text that does not parse as a number leaves the 44 in place.
  Row("seats").Submit("many");
  Row("line").Submit(" Quay ");
  ASSERT_TRUE(Row("open").checked());
  Row("open").Toggle();
  EXPECT_EQ(std::tie(tram.seats, tram.line, tram.open), std::tuple(44, " Quay ", false));

  // Changed behind the inspector's back: the row must read the component again rather than show a
  // stored value.
  tram.size.x = 3;
  EXPECT_EQ(Row("Tram Variables").children.back().value(),
            "<alpha=#66>Vector2<alpha=#FF> size = (3.00, 9.00)\n\n");
}

TEST_F(InspectorTest, ShowsBaseClassesOnceAskedAndRemembersIt) {
  EXPECT_THAT(Under("Tram"), ElementsAre("Tram Variables", "Tram Methods"));
  EXPECT_FALSE(Row("Tram Variables").expanded);
  // The setting outlives the page: after going back and opening the object anew, it lists six
  // entries instead of two.
  Row("Show base classes").Toggle();
  console.Back();
  Row("Number 9 in Empty").Press();
  EXPECT_EQ(Under("Tram").size(), 6);

  // "nan" and "inf" are refused although common float parsers accept them, so the 2.5 submitted
  // first remains.
  for (const char* text : {"2.5", "nan", "inf"}) Row("power").Submit(text);
  EXPECT_EQ(tram.power, 2.5f);
}

TEST_F(InspectorTest, CallsMethodsAndLogsTheirResults) {
  // Stops was described before Count, yet Count is listed first.
  EXPECT_THAT(Under("Public Methods"), ElementsAre("<alpha=#66>public <alpha=#FF>Int32 Count()",
                                                   "<alpha=#66>public <alpha=#FF>List<Int32> Stops()"));
  host().log.clear();
  // These labels carry no <alpha> tags, so finding a row has to ignore the markup.
  for (const char* label :
       {"public Int32 Count()", "Void Ring()", "static String Motto()", "public List<Int32> Stops()"})
    Row(label).Press();
  std::vector<std::string> lines;
  for (const auto& line : host().log) lines.push_back(line.text);
  // Four calls give three entries: a void method logs nothing, and only `rings` shows that it ran.
  // Each line of a result gets its own tab, and a list's elements are not printed.
  EXPECT_THAT(lines, ElementsAre("Invoking: public Int32 Count()\n\t30",
                                 "Invoking: static String Motto()\n\ton\n\ttime",
                                 "Invoking: public List<Int32> Stops()\n\t"));
  EXPECT_EQ(tram.rings, 1);
}

TEST_F(InspectorTest, SurvivesWhatItShowsBeingDestroyed) {
  // Taken now, because `tram` dangles once the component is destroyed.
  engine::SceneObject& object = tram.object();
  Row("Tram Variables").expanded = true;
  tram.Destroy();
  RunFrames(2);
  // The rows outlive the component, so editing, calling and reading through them must do nothing.
  Row("seats").Submit("1");
  Row("Void Ring()").Press();
  EXPECT_EQ(Row("seats").value(), "");

  object.Destroy();
  RunFrames(2);
  EXPECT_EQ(console.view().title(), "Scene objects");
  EXPECT_TRUE(Under("0 found").empty());
}

}  // namespace
}  // namespace Velkor::Tools::Inspector
