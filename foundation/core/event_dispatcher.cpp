#include "foundation/core/event_dispatcher.h"

#include <map>

#include "engine/core/engine.h"
#include "foundation/core/hullan_log.h"

namespace foundation {
namespace {

struct Handler {
  std::weak_ptr<const IListenerRef> Listener;
  std::function<void(const EventPayload&)> HandlerAction;

  bool IsDisposed() const {
    const auto listener = Listener.lock();
    return !listener || listener->IsDisposed();
  }
};

/// By id, which is also the order they were added in.
using Handlers = std::map<int, std::shared_ptr<const Handler>>;

struct Bus {
  Handlers* Find(const std::string& eventName) {
    const auto found = events.find(eventName);
    return found == events.end() ? nullptr : &found->second;
  }

  std::map<std::string, Handlers> events;
  int lastId = 0;
};

Bus& bus() { return engine::PerEngine<Bus>(); }

}  // namespace

int EventDispatcher::AddHandler(const IListenerRef& listener, const std::string& eventName,
                                std::function<void(const EventPayload&)> action) {
  const int id = GetId();
  bus().events[eventName][id] = std::make_shared<const Handler>(Handler{listener.Watch(), std::move(action)});
  return id;
}

int EventDispatcher::Unlisten(const std::string& eventName, int idHandler) {
  Handlers* handlers = bus().Find(eventName);
  if (!handlers) return kUnknownEvent;
  if (handlers->erase(idHandler) == 0) return kUnknownHandler;
  if (handlers->empty()) bus().events.erase(eventName);
  return kRemoved;
}

void EventDispatcher::Trigger(const std::string& eventName, const EventPayload& eventValue) {
  if (!bus().Find(eventName)) {
    return HullanLog::Log(
        fmt::format("Event {0} triggered but there is no body to listen... \n{0} is very sad", eventName));
  }
  // The walk holds on to an id alone, since a handler may change the list or remove it altogether.
  int reached = 0;
  while (Handlers* handlers = bus().Find(eventName)) {
    const auto next = handlers->upper_bound(reached);
    if (next == handlers->end()) return;
    reached = next->first;
    const auto handler = next->second;
    if (handler->IsDisposed()) {
      handlers->erase(next);
    } else {
      handler->HandlerAction(eventValue);
    }
  }
}

int EventDispatcher::GetId() { return ++bus().lastId; }

}  // namespace foundation
