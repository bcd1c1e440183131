#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// What a particle system throws out. A `Vec2` is a range to draw from; lengths follow the object's scale.
struct ParticleSettings {
  /// Particles thrown at once by `Play`.
  int burst = 0;
  /// Particles a second from then on, for `duration` or, when that is 0, until `Stop`.
  float rate = 0;
  /// More of them for each unit that the object travels, unless they are `local`.
  float ratePerUnit = 0;
  float duration = 0;
  bool playOnEnable = false;
  TimeBase timeBase = TimeBase::Game;
  /// Whether particles move with the object, or stay behind in the world.
  bool local = false;

  /// They are born in a box of this size about the object.
  Vec3 area{0};
  /// In the object's space, and how many degrees they may stray from it; 180 is every way.
  Vec3 direction = kUp;
  float spread = 180;
  Vec2 speed{1, 1};
  Vec2 lifetime{1, 1};
  /// Downward acceleration, and the rate at which speed is lost.
  float gravity = 0;
  float drag = 0;

  Vec2 size{0.2f, 0.2f};
  /// What the size is multiplied by at the end of a life.
  float endSizeFactor = 1;
  /// Height over width.
  float aspect = 1;
  /// Lays a particle along its path, longer by the distance that it covers in this many seconds.
  float stretch = 0;
  /// Degrees a second, either way, from a random angle. With none, particles are upright.
  float spin = 0;
  /// Spins about every axis, as a scrap of paper does.
  bool tumble = false;
  /// Lies level, as a ripple does, and does not face the camera.
  bool level = false;

  /// Each particle takes one of these at random, multiplied by the system's `startColor`.
  std::vector<Color> colors{kWhite};
  /// The last fraction of a life, over which it fades out.
  float fade = 0.5f;
};

/// Small pictures that are born, fly and fade: round dots, unless the material is given another "_MainTex"
/// (a null one makes squares). Without drawing there are no particles, and no draws from the shared
/// generator.
class ParticleSystem final : public Renderer {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});

  /// Both reach the systems on the objects below too. `Play` throws a burst each time, and does nothing for
  /// a system that is not running; after `Stop` the particles live out their lives.
  void Play();
  void Stop();
  /// Removes the particles.
  void Clear() { _particles.clear(); }
  /// From `Play` until `Stop`, or until the last particle of a limited effect would have died.
  bool playing() const;
  int particleCount() const { return static_cast<int>(_particles.size()); }

  void Submit(DrawList& list) override;

  ParticleSettings settings;
  Color startColor = kWhite;

 private:
  struct Particle {
    Vec3 position, velocity, spinAxis;
    Color color;
    float size, angle, spin, age, lifetime;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void Start();
  void Advance(const Mat4& pose);
  void Emit(const Mat4& pose, Vec3 origin, float age);
  void Fly(Particle& particle, float seconds) const;
  Color ColorOf(const Particle& particle) const;
  void AddQuad(const Particle& particle, const Mat4& toWorld, const View& view);

  std::optional<double> _startedAt;
  std::optional<double> _burstOwedSince;
  float _flowOwed = 0;
  std::optional<Vec3> _lastOrigin;
  double _advancedTo = 0;
  std::vector<Particle> _particles;
  RandomGenerator _random{identity().slot};
  Mesh _mesh;
};

}  // namespace engine
