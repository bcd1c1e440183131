#pragma once

#include <functional>

#include "foundation/tasks/sequence.h"

namespace Velkor::Tools::Class {

/// Tries something again after each failure, waiting longer each time, on game time. A retry that is still
/// waiting ends with its owner.
class ExponentialBackOff {
 public:
  static constexpr int kNoLimit = -1;

  /// `actionToRepeat` is told the number of failures so far. The `maximumRepetition`th failure gives up.
  ExponentialBackOff(std::function<void(int)> actionToRepeat, float intitialTimeToWait, float multiplicator,
                     int maximumRepetition);
  ~ExponentialBackOff() { CancelRetry(); }
  ExponentialBackOff(const ExponentialBackOff&) = delete;
  ExponentialBackOff& operator=(const ExponentialBackOff&) = delete;

  /// Begins anew, with an attempt within this call.
  void Start();
  /// Schedules the next attempt in place of any that is waiting, or gives up.
  void Failed();
  /// The wait starts over, but the failures stay counted until `Reset`.
  void Succeded();
  void Reset();

  int RepetitionIndex() const { return _nbRepeated; }
  bool HasFailed() const { return _hasFailed; }
  bool HasSucceded() const { return _hasSucceded; }
  bool IsPending() const { return !_hasFailed && !_hasSucceded; }
  float CurrentDelay() const { return _currentDelay; }

 private:
  void CancelRetry();

  std::function<void(int)> _actionToRepeat;
  float _initialTimeToWait;
  float _multiplicator;
  int _maximumRepetition;
  float _currentDelay = _initialTimeToWait;
  int _nbRepeated = 0;
  bool _hasSucceded = true;
  bool _hasFailed = false;
  Sequence _currentSequence;
};

}  // namespace Velkor::Tools::Class
