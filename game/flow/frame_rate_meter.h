#pragma once

namespace game {

/// Counts frames over windows of one second of game time, so that a pause does not disturb the figure.
class FrameRateMeter {
 public:
  void Start();
  void CountFrame();

  /// Of the last window that closed; a whole number.
  float fps() const { return _fps; }

 private:
  float _fps = 60;
  double _timerFps = 0;
  float _totalUnscaledDeltaTime = 0;
  int _frameCounter = 0;
};

}  // namespace game
