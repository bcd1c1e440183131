#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One fader of the mixer. It scales the sources that are sent to it, and feeds its parent.
class AudioMixerGroup {
 public:
  explicit AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent = nullptr)
      : _name(std::move(name)), _parent(std::move(parent)) {}

  const std::string& name() const { return _name; }

  /// The fader's own level now, from 0 to 1.
  float volume() const;
  /// With its parents' levels applied.
  float gain() const { return volume() * (_parent ? _parent->gain() : 1); }

  /// Moves from the present level, over that much real time.
  void FadeTo(float volume, float seconds = 0);

 private:
  std::string _name;
  std::shared_ptr<const AudioMixerGroup> _parent;
  float _from = 1;
  float _to = 1;
  double _fadeBegins = 0;
  float _fadeSeconds = 0;
};

/// A stored setting of the mixer's faders.
struct AudioMixerSnapshot {
  struct Level {
    std::shared_ptr<AudioMixerGroup> group;
    float volume = 1;
  };

  std::vector<Level> levels;

  void TransitionTo(float seconds) const;
};

}  // namespace engine
