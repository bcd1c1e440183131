#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

// Events with one argument, for components to declare and scenes to wire.
namespace Hullan::Tools::Extensions {

using ScenixStringEvent = engine::Event<const std::string&>;
using ScenixBoolEvent = engine::Event<bool>;
using ScenixIntEvent = engine::Event<int>;
using ScenixFloatEvent = engine::Event<float>;
using ScenixDoubleEvent = engine::Event<double>;
using ScenixVector2Event = engine::Event<engine::Vec2>;
using ScenixVector3Event = engine::Event<engine::Vec3>;
using ScenixVector4Event = engine::Event<engine::Vec4>;
using ScenixGameObjectEvent = engine::Event<engine::Ref<engine::SceneObject>>;
using ScenixSoloBehaviourEvent = engine::Event<engine::Ref<engine::Behaviour>>;

using ScenixListStringEvent = engine::Event<const std::vector<std::string>&>;
using ScenixListBoolEvent = engine::Event<const std::vector<bool>&>;
using ScenixListIntEvent = engine::Event<const std::vector<int>&>;
using ScenixListFloatEvent = engine::Event<const std::vector<float>&>;
using ScenixListDoubleEvent = engine::Event<const std::vector<double>&>;
using ScenixListVector2Event = engine::Event<const std::vector<engine::Vec2>&>;
using ScenixListVector3Event = engine::Event<const std::vector<engine::Vec3>&>;
using ScenixListVector4Event = engine::Event<const std::vector<engine::Vec4>&>;
using ScenixListGameObjectEvent = engine::Event<const std::vector<engine::Ref<engine::SceneObject>>&>;
using ScenixListSoloBehaviourEvent = engine::Event<const std::vector<engine::Ref<engine::Behaviour>>&>;

}  // namespace Hullan::Tools::Extensions
