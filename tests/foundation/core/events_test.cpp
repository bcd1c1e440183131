/*
 * Exercises the event paths: EventDispatcher with named events and numbered handlers, and the
 * reactive side with ListenerPool, EventListenerCenter and ObservableProperty. The fixture appends
 * a letter to notes for each handler call, so one string comparison checks which handlers ran, how
 * often and in what order. Dispatcher subscriptions are tied to a listener object and those of the
 * centre to a target, so the lifetimes of locals and scene objects are part of what is tested.
 */
#include "foundation/core/console_tag_enabler_object.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/core/hullan_log.h"
#include "foundation/core/reactive/listener_pool.h"
#include "foundation/core/reactive/observable_property.h"
#include "tests/support/engine_test.h"

namespace foundation {
namespace {

using testing::ElementsAre;

class Events : public EngineTest {
 protected:
  // Returns the handler's id, which counts up from 1 within a test; the cases below rely on that
  // when they unlisten by number. The letter is noted before the extra action runs.
  int Note(const IListenerRef& by, char letter, engine::Action then = [] {}) {
    return EventDispatcher::Listen<int>(by, "buy", [this, letter, then](int) {
      notes += letter;
      then();
    });
  }

  template <class T>
  T Received(const EventPayload& payload) {
    // The subscription ends with this local, so repeated calls do not pile up handlers on the same
    // event.
    const ListenerRef once;
    T received{};
    EventDispatcher::Listen<T>(once, "value", [&](T value) { received = value; });
    EventDispatcher::Trigger("value", payload);
    return received;
  }

  ListenerRef listener;
  std::string notes;
};

TEST_F(Events, PayloadsAreConvertedToWhatTheListenerWants) {
  EXPECT_EQ(Received<int>(std::int64_t{5}), 5);
  EXPECT_EQ(Received<int>("12"), 12);
  // Fractions are cut off, while an enumerator passes as its underlying number.
  EXPECT_EQ(Received<int>(2.5), 2);
  EXPECT_EQ(Received<int>(LogSource::Ads), 2);
  // Received starts from a zero value, so a result of 0 shows that nothing was thrown, not that
  // the handler ran.
  EXPECT_EQ(Received<int>(std::vector<int>{1}), 0);
  EXPECT_EQ(Received<int>(nullptr), 0);
  EXPECT_EQ(Received<std::string>(1.5f), "1.5");
  EXPECT_TRUE(Received<bool>("True"));
  EXPECT_THROW(Received<int>("twelve"), std::invalid_argument);
  // 2^40 does not fit an int and is refused, not wrapped. The exception leaves through Trigger.
  EXPECT_THROW(Received<int>(std::int64_t{1} << 40), std::invalid_argument);
}

TEST_F(Events, EachHandlerGetsItsOwnCloneAndFiltersOnlySkip) {
  struct Basket {
    std::shared_ptr<Basket> Clone() const { return std::make_shared<Basket>(*this); }
    int items = 0;
  };
  using Shared = std::shared_ptr<Basket>;
  const auto add = [&](const Shared& basket) { notes += std::to_string(++basket->items); };
  EventDispatcher::Listen<Shared>(listener, "buy", add);
  EventDispatcher::Listen<Shared>(listener, "buy", add,
                                  [](const Shared& basket) { return basket->items > 0; });
  // With 0 items the first handler notes 1 and the filter rejects the second; with 4 both note 5.
  // If they shared one basket, the second would see the first's increment and the notes would read
  // 1256.
  for (const int items : {0, 4}) EventDispatcher::Trigger("buy", std::make_shared<Basket>(Basket{items}));
  EXPECT_EQ(notes, "155");
}

TEST_F(Events, HandlersThatChangeTheListMakeNoOtherBeSkipped) {
  Note(listener, 'a', [] { EventDispatcher::Unlisten("buy", 1); });
  Note(listener, 'b', [] { EventDispatcher::Unlisten("buy", 3); });
  Note(listener, 'c');
  // In the first round a removes itself, b still runs and removes c, and d removes b and itself
  // before adding e, which is called in that same round. The second round finds only e: abde, then
  // e.
  Note(listener, 'd', [&] {
    for (const int id : {2, 4}) EventDispatcher::Unlisten("buy", id);
    Note(listener, 'e');
  });
  EventDispatcher::Trigger("buy");
  EventDispatcher::Trigger("buy");
  EXPECT_EQ(notes, "abdee");
}

TEST_F(Events, SubscriptionsEndWithTheirListener) {
  auto& component = NewObject().Add<ComponentListenerRef>();
  component.OnDisposeMethod = [&] { notes += '!'; };
  Note(component, 'a');
  // The temporary listener is gone at the end of this statement, so b is not heard.
  Note(ListenerRef(), 'b');
  Note(listener, 'c');
  component.object().DestroyNow();
  // Neither call to Dispose ends the subscription: c is still notified, as the listener object
  // itself lives on.
  listener.Dispose();
  listener.Dispose(false);
  EventDispatcher::Trigger("buy");
  EXPECT_EQ(notes, "!c");
}

TEST_F(Events, OnlyUnlisteningForgetsAnEventsName) {
  // Info lines from this source are filtered out by default, so the message counted below would
  // not be logged without this.
  HullanLog::consoleTagEnablerObject().EnableTag(LogSource::Hullan, true);
  const int id = Note(listener, 'a');
  // The result is -2 for an unknown id under a known event, 1 for a removal, and -1 once the last
  // handler's removal has made the event itself unknown.
  EXPECT_EQ(EventDispatcher::Unlisten("buy", id + 1), -2);
  EXPECT_EQ(EventDispatcher::Unlisten("buy", id), 1);
  EXPECT_EQ(EventDispatcher::Unlisten("buy", id), -1);
  EventDispatcher::Trigger("buy");

  Note(ListenerRef(), 'b');
  EventDispatcher::Trigger("buy");
  EventDispatcher::Trigger("buy");
  // No handler is left for any of the three triggers, yet the line is logged just once.
  EXPECT_EQ(CountLogged("Event buy triggered but there is no body to listen... \nbuy is very sad"), 1);
}

TEST_F(Events, AReactiveValueReachesTheNewestSubscriberFirst) {
  ListenerPool pool;
  const auto score = pool.GetNotification<int>("score");
  score->Subscribe([&](int now, int before) { notes += fmt::format("{}>{} ", before, now); });
  // The filter sees the new value: 3 is not above 3, so the first change reaches only the other
  // subscriber, and 5 reaches both, newest first.
  score->Subscribe([&](int) { notes += "big "; }, [](int now) { return now > 3; });
  pool.Trigger("score", 3);
  pool.Trigger("score", 5);
  // Repeats the last change with its old pair, 3>5; the previous value does not move up to 5.
  pool.ForceNotify<int>("score");
  EXPECT_EQ(notes, "0>3 big 3>5 big 3>5 ");
  EXPECT_THROW(pool.GetNotification<std::string>("score"), std::invalid_argument);
}

TEST_F(Events, AMethodIsSubscribedOnceAndUntilItsLastTargetIsDestroyed) {
  struct Display : engine::Component {
    void Show(int now, int /*before*/) { shown.push_back(now); }
    std::vector<int> shown;
  };
  auto& display = NewObject().Add<Display>();
  engine::SceneObject& first = NewObject();
  engine::SceneObject& second = NewObject();
  EventListenerCenter::Subscribe<int>("score", first, {display, &Display::Show});
  // The same method for a second target adds no second call, but it keeps the subscription alive
  // after the first target is destroyed.
  EventListenerCenter::Subscribe<int>("score", second, {display, &Display::Show});
  // With no target the handler is never called.
  EventListenerCenter::Subscribe<int>("score", nullptr, [](int) { ADD_FAILURE(); });
  EventListenerCenter::TriggerEvent("score", 1);
  first.DestroyNow();
  EventListenerCenter::TriggerEvent("score", 2);
  second.DestroyNow();
  EventListenerCenter::TriggerEvent("score", 3);

  EventListenerCenter::Subscribe<int>("score", display, {display, &Display::Show});
  // A subscription made without naming a pool lives in this one, so destroying it silences the
  // event although the display still exists.
  EventListenerCenter::DestroyPool("default");
  EventListenerCenter::TriggerEvent("score", 4);
  EXPECT_THAT(display.shown, ElementsAre(1, 2));
}

TEST(ObservableProperties, AnnounceAWriteBeforeItTakesEffect) {
  ObservableProperty<int> property(1);
  std::vector<int> seen;
  property.OnValueChanged.Add(
      [&](int previous, int current) { seen = {previous, current, property.Value()}; });
  property.SetValue(2);
  EXPECT_THAT(seen, ElementsAre(1, 2, 1));
  EXPECT_EQ(property.Value(), 2);
}

}  // namespace
}  // namespace foundation
