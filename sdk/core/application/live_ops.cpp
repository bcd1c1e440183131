#include "sdk/core/application/live_ops.h"

#include "sdk/core/application/application_controller.h"

namespace Velkor::Services::DevTools {
namespace {

template <class T>
Promise<T> Get(const std::string& key, const T& defaultValue, T (JSONNode::*read)() const) {
  return LiveOps::GetAll().Then([=](const JSONObject& all) {
    if (!all) throw std::runtime_error("The application's remote configuration is not an object");
    return all[key] ? (all[key].*read)() : defaultValue;
  });
}

template <class Container>
Promise<Container> GetContainer(const std::string& key, const Container& defaultValue,
                                Container (JSONNode::*read)() const) {
  return Get(key, defaultValue, read).Then([defaultValue](const Container& found) {
    return found ? found : defaultValue;
  });
}

}  // namespace

Promise<JSONObject> LiveOps::GetAll() {
  return ApplicationController::GetSelectedApplication().Then(
      [](const std::shared_ptr<Application>& application) { return application->LiveOps; });
}

Promise<int> LiveOps::GetInt(const std::string& key, int defaultValue) {
  return Get(key, defaultValue, &JSONNode::ToInt);
}

Promise<float> LiveOps::GetFloat(const std::string& key, float defaultValue) {
  return Get(key, defaultValue, &JSONNode::ToFloat);
}

Promise<bool> LiveOps::GetBool(const std::string& key, bool defaultValue) {
  return Get(key, defaultValue, &JSONNode::ToBool);
}

Promise<std::string> LiveOps::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, defaultValue, &JSONNode::ToText);
}

Promise<JSONObject> LiveOps::GetJsonObject(const std::string& key, const JSONObject& defaultValue) {
  return GetContainer(key, defaultValue, &JSONNode::AsObject);
}

Promise<JSONArray> LiveOps::GetJsonArray(const std::string& key, const JSONArray& defaultValue) {
  return GetContainer(key, defaultValue, &JSONNode::AsArray);
}

}  // namespace Velkor::Services::DevTools
