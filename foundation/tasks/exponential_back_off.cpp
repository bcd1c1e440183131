/*
 * Repeats a failed action on a one-shot Sequence, with a growing wait. Start clears the counters
 * and makes attempt 0 itself; from there the owner reports each outcome through Failed or
 * Succeded, and only Failed schedules another attempt.
 */
#include "foundation/tasks/exponential_back_off.h"

namespace Velkor::Tools::Class {

ExponentialBackOff::ExponentialBackOff(std::function<void(int)> actionToRepeat, float intitialTimeToWait,
                                       float multiplicator, int maximumRepetition)
    : _actionToRepeat(std::move(actionToRepeat)),
      _initialTimeToWait(intitialTimeToWait),
      _multiplicator(multiplicator),
      _maximumRepetition(maximumRepetition) {}

void ExponentialBackOff::Start() {
  Reset();
  _hasSucceded = false;
  _actionToRepeat(0);
}

void ExponentialBackOff::Failed() {
  _hasSucceded = false;
  if (++_nbRepeated >= _maximumRepetition && _maximumRepetition != kNoLimit) {
    _hasFailed = true;
    return;
  }
  // The action may report failure from inside the old sequence's step, while that sequence still
  // runs; a running one refuses Run, so each retry gets a new one.
  CancelRetry();
  _currentSequence =
      Sequence::Create().AddDelay(_currentDelay).AddAction([this] { _actionToRepeat(_nbRepeated); });
  _currentSequence.Run();
  _currentDelay *= _multiplicator;
}

void ExponentialBackOff::Succeded() {
  _hasFailed = false;
  _hasSucceded = true;
  _currentDelay = _initialTimeToWait;
}

void ExponentialBackOff::Reset() {
  CancelRetry();
  Succeded();
  _nbRepeated = 0;
}

void ExponentialBackOff::CancelRetry() {
  if (_currentSequence.IsRunning()) _currentSequence.StopNow();
}

}  // namespace Velkor::Tools::Class
