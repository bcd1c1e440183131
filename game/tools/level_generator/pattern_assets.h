#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/behaviour.h"

// A level is patterns placed end to end. Three exchangeable assets share the work: a chooser decides what
// comes next, a picker finds it in a deck, and a spawner places it. The race has a course builder of its own.
namespace Velkor::Services::GameTools::LevelGenerator {

class LevelGeneratorBehaviour;

/// What a chooser or a picker is asked: "level", "index" and "score" are numbers, "name" is a text.
using Data = std::map<std::string, std::variant<int, std::string>>;
/// With a `PatternDescriptor` on its root. An empty one is no pattern.
using Pattern = engine::Template;

/// On the root of a spawned pattern.
class PatternDescriptor : public engine::Behaviour {
 public:
  // Set by the scene.
  /// Where the next pattern starts; optional.
  engine::Ref<engine::SceneObject> endPoint;

  engine::Ref<engine::SceneObject> EndPoint() const { return endPoint; }
  virtual void AfterSpawn() = 0;
  virtual void BeforeDespawn() = 0;
};

class PatternChooser {
 public:
  virtual ~PatternChooser() = default;

  virtual void Init(LevelGeneratorBehaviour& instance);
  /// Throws when `data` lacks what the chooser needs.
  virtual Pattern GetPattern(const Data& data) = 0;

 protected:
  engine::Ref<LevelGeneratorBehaviour> levelGeneratorInstance;
};

class PatternPicker {
 public:
  virtual ~PatternPicker() = default;

  void Init(LevelGeneratorBehaviour& instance);
  /// `output` becomes the data that gives this very pattern again.
  virtual Pattern GetPattern(const Data& data, Data& output) = 0;
  virtual Pattern GetPattern(const Data& data) = 0;

 protected:
  engine::Ref<LevelGeneratorBehaviour> levelGeneratorInstance;
};

class PatternSpawner {
 public:
  using Spawned = std::vector<engine::Ref<PatternDescriptor>>;

  virtual ~PatternSpawner() = default;

  void Init(LevelGeneratorBehaviour& instance);
  virtual PatternDescriptor& SpawnPattern(const Pattern& pattern) = 0;
  virtual void DespawnAll() = 0;
  const Spawned& GetCurrentPatterns() const { return currentPatternList; }

 protected:
  Spawned currentPatternList;
  engine::Ref<LevelGeneratorBehaviour> levelGeneratorInstance;
};

}  // namespace Velkor::Services::GameTools::LevelGenerator
