#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/ordered_map.h"

namespace Velkor::Services::DevTools::StateMachine {

/// One screen of a flow.
class State {
 public:
  virtual ~State() = default;

  virtual void OnDraw() = 0;
  /// Each time it becomes the active state.
  virtual void Initialize() {}

 protected:
  State() = default;
};

/// A flow of named states that can go back the way it came, with data that they share.
class StateManager {
 public:
  using StatePtr = std::shared_ptr<State>;

  /// Throws for a key that is taken.
  void RegisterState(const std::string& key, StatePtr newState);

  /// False when that state is active already. Throws for an unknown key.
  bool SetState(const std::string& stateKey, bool clearStack);
  bool SetState(StatePtr newState, bool clearStack);
  bool SetToPreviousState();

  bool CanGoBack() const { return _statesStack.size() > 1; }
  bool IsInitialized() const { return activeState() != nullptr; }
  /// Throws for an unknown key.
  bool IsState(const std::string& state) const { return activeState() == _states.at(state); }
  void OnDraw() const;

  void StoreData(const std::string& key, std::any data);
  void RemoveData(const std::string& key);
  /// Empty for an unknown key.
  std::any GetData(const std::string& key) const;
  /// In the order they were first stored. Logs them too.
  std::vector<std::string> GetDataKeys() const;

 private:
  StatePtr activeState() const { return _statesStack.empty() ? nullptr : _statesStack.back(); }

  std::map<std::string, StatePtr> _states;
  std::vector<StatePtr> _statesStack;
  foundation::OrderedMap<std::any> _sharedData;
};

}  // namespace Velkor::Services::DevTools::StateMachine
