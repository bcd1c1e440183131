/*
 * Connects the engine with native code in both directions. Calls are looked up by class and method
 * name and answered at once, while messages to the scene are stored and delivered in the
 * `Messages` phase. Both share one `Bridge` per engine.
 */
#include "engine/host/native_bridge.h"

#include <map>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

struct Message {
  std::string objectName, method, argument;
};

void Deliver(const Message& message) {
  SceneObject* receiver = Scenes::FindObject(message.objectName);
  if (!receiver)
    return Log::Warning("No object named {} is there for {}", message.objectName, message.method);
  // The search also returns behaviours of child objects, so those that sit on another object are
  // skipped.
  for (const auto& behaviour : receiver->GetAllInChildren<Behaviour>()) {
    if (!behaviour || &behaviour->object() != receiver) continue;
    Guarded(message.method, [&] { behaviour->OnNativeMessage(message.method, message.argument); });
  }
}

struct Bridge {
  Bridge() {
    Engine::Current().Every(Phase::Messages, [this] {
      // The list is emptied before delivery. A message sent by a receiver thus goes into the fresh
      // list and waits for the next run of this phase, and the loop's own list does not change
      // under it.
      for (const Message& message : std::exchange(messages, {})) Deliver(message);
    });
  }

  std::map<std::pair<std::string, std::string>, NativeBridge::Method> methods;
  std::vector<Message> messages;
};

}  // namespace

void NativeBridge::Provide(const std::string& className, const std::string& method, Method answer) {
  // Providing the same class and method again replaces the earlier answer.
  PerEngine<Bridge>().methods[{className, method}] = std::move(answer);
}

NativeValue NativeBridge::Call(const std::string& className, const std::string& method,
                               const NativeArguments& arguments) {
  const auto& methods = PerEngine<Bridge>().methods;
  const auto found = methods.find({className, method});
  if (found == methods.end()) {
    throw std::runtime_error(fmt::format("The native side has no method {}.{}", className, method));
  }
  return found->second(arguments);
}

void NativeBridge::SendToScene(std::string objectName, std::string method, std::string argument) {
  PerEngine<Bridge>().messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

}  // namespace engine
