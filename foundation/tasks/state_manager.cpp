/*
 * Keeps the visited states on a stack whose top is the active one. Setting a state pushes it and
 * going back pops one, and both then call Initialize on the new top, which is also the one that
 * OnDraw forwards to. The shared data is a separate keyed store that state changes leave alone.
 */
#include "foundation/tasks/state_manager.h"

#include <stdexcept>

#include "foundation/core/hullan_log.h"

namespace Velkor::Services::DevTools::StateMachine {

void StateManager::RegisterState(const std::string& key, StatePtr newState) {
  if (!_states.emplace(key, std::move(newState)).second)
    throw std::invalid_argument("State " + key + " is already registered");
}

bool StateManager::SetState(const std::string& stateKey, bool clearStack) {
  const auto found = _states.find(stateKey);
  if (found == _states.end()) throw std::out_of_range("State " + stateKey + " not found");
  return SetState(found->second, clearStack);
}

bool StateManager::SetState(StatePtr newState, bool clearStack) {
  // Only the top is compared, so a state lower down can be pushed again: A, B, A goes back to B,
  // then to A.
  if (!newState || newState == activeState()) return false;
  if (clearStack) _statesStack.clear();
  // Pushed first, so that the state is already the active one when its Initialize runs.
  _statesStack.push_back(newState);
  newState->Initialize();
  return true;
}

bool StateManager::SetToPreviousState() {
  if (!CanGoBack()) return false;
  _statesStack.pop_back();
  activeState()->Initialize();
  return true;
}

void StateManager::OnDraw() const {
  // The local shared_ptr keeps the state alive if its drawing drops it from the stack.
  if (const StatePtr state = activeState()) state->OnDraw();
}

void StateManager::StoreData(const std::string& key, std::any data) { _sharedData.Set(key, std::move(data)); }

void StateManager::RemoveData(const std::string& key) { _sharedData.erase(key); }

std::any StateManager::GetData(const std::string& key) const {
  const std::any* data = _sharedData.Find(key);
  return data ? *data : std::any();
}

std::vector<std::string> StateManager::GetDataKeys() const {
  std::vector<std::string> keys;
  std::string line = "DataKeys : ";
  for (const auto& [key, data] : _sharedData) line += " " + keys.emplace_back(key);
  foundation::HullanLog::Log(line);
  return keys;
}

}  // namespace Velkor::Services::DevTools::StateMachine
