/*
 * Simulates particles and turns them into camera-facing, level or stretched quads in one mesh that
 * is rebuilt at every `Submit`. Starting and stopping only note moments in time; the particles are
 * born, moved and removed when `Submit` next calls `Advance`, which is why a burst is owed rather
 * than thrown at once. A local system simulates under an identity pose and applies the object's
 * pose as its quads are built; any other applies the pose at birth and then stays in world space,
 * so scale counts once either way.
 */
#include "engine/render/particle_system.h"

#include <utility>

#include "engine/render/builders/picture.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// After frames that were not drawn, a flow does not make up for more than this.
constexpr float kLongestFlowSeconds = 0.1f;
/// A longer move within one frame is a jump, and leaves nothing along the way.
constexpr float kLongestTravel = 8;
constexpr std::size_t kMostParticles = 2000;

std::shared_ptr<Texture> Dot() {
  return PaintTexture("engine/dot", {64, 64},
                      [](Picture& picture) { picture.Fill(Shape::Circle({32, 32}, 29), kWhite, 4); });
}

float Draw(RandomGenerator& random, Vec2 range) { return random.Between(range.x, range.y); }

/// Evenly over the directions that lie within `degrees` of `axis`.
Vec3 DrawDirection(RandomGenerator& random, Vec3 axis, float degrees) {
  // An even draw of the cosine, not of the angle, is what spreads directions evenly over the cap;
  // drawing the angle would crowd them round the axis.
  const float ahead = random.Between(std::cos(glm::radians(degrees)), 1);
  const float around = random.Between(0, 2 * kPi);
  const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.f));
  // An up hint almost parallel to the axis would leave the rotation undefined, so steep axes take
  // `kForward` instead.
  return LookRotation(axis, std::abs(Normalized(axis).y) > 0.9f ? kForward : kUp) *
         Vec3(aside * std::cos(around), aside * std::sin(around), ahead);
}

/// Allocates nothing: effects start and stop within physics steps.
void ForEachSystem(const SceneObject& object, void (*visit)(ParticleSystem&)) {
  for (const auto& component : object.components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
  }
  for (int i = 0; i < object.childCount(); ++i) {
    if (object.Child(i).active()) ForEachSystem(object.Child(i), visit);
  }
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {
  materials.push_back(Material::Unlit("Particles"));
  material().SetTexture("_MainTex", Dot());
}

void ParticleSystem::Play() {
  ForEachSystem(object(), [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
  // A burst still owed is not withdrawn, and is thrown at the next `Submit`.
  ForEachSystem(object(), [](ParticleSystem& system) { system._startedAt.reset(); });
}

bool ParticleSystem::playing() const {
  if (!_startedAt) return false;
  // With a duration of 0 and no flow, only the burst counts, so playing ends after the longest
  // lifetime.
  const bool endless = (settings.rate > 0 || settings.ratePerUnit > 0) && settings.duration == 0;
  return endless || Time::now(settings.timeBase) - *_startedAt < settings.duration + settings.lifetime.y;
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  if (settings.playOnEnable) Start();
}

void ParticleSystem::OnDisabled() {
  Renderer::OnDisabled();
  // Forgetting the last origin keeps an object that is enabled again elsewhere from leaving a
  // trail between the two places.
  _startedAt = _burstOwedSince = std::nullopt;
  _lastOrigin.reset();
  Clear();
}

void ParticleSystem::Start() {
  if (running()) _startedAt = _burstOwedSince = Time::now(settings.timeBase);
}

void ParticleSystem::Advance(const Mat4& pose) {
  const double now = Time::now(settings.timeBase);
  // The first call measures from 0, which does no harm: there are no particles to move yet, and
  // the flow is capped.
  const auto elapsed = static_cast<float>(now - std::exchange(_advancedTo, now));
  // Those already alive move before any are born, since `Emit` moves each new one by its own age.
  for (Particle& particle : _particles) Fly(particle, elapsed);

  const Vec3 origin = pose[3];
  if (const auto since = std::exchange(_burstOwedSince, std::nullopt)) {
    for (int i = 0; i < settings.burst; ++i) Emit(pose, origin, static_cast<float>(now - *since));
  }
  if (_startedAt && (settings.duration == 0 || now - *_startedAt < settings.duration)) {
    const float seconds = std::min(elapsed, kLongestFlowSeconds);
    // When the time was capped, the way travelled is dropped too, so nothing is strewn along a
    // stretch that was not drawn.
    const Vec3 lastOrigin = elapsed > seconds ? origin : _lastOrigin.value_or(origin);
    const float travel = glm::distance(origin, lastOrigin);
    const float flow =
        settings.rate * seconds + (travel < kLongestTravel ? settings.ratePerUnit * travel : 0);
    // Each is born at its own moment of the frame, or a fast emitter would leave them in clumps.
    for (_flowOwed += flow; _flowOwed >= 1; --_flowOwed) {
      // The fraction of the frame since this one fell due. With 0.25 left over and a flow of 2.5,
      // 2.75 are owed: two are born, 0.7 and 0.3 of the frame ago, and 0.75 carries over. The
      // remainder stays under 1, so a flow of 0 never gets here to divide.
      const float ago = (_flowOwed - 1) / flow;
      Emit(pose, Lerp(origin, lastOrigin, ago), ago * seconds);
    }
  }
  _lastOrigin = origin;
  // Coming after the births, this also drops any born already too old, and those with no lifetime,
  // so the divisions by `lifetime` in drawing are sound.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(const Mat4& pose, Vec3 origin, float age) {
  if (_particles.size() >= kMostParticles || settings.colors.empty()) return;
  const glm::mat3 axes(pose);
  const Vec3 place{_random.Between(-0.5f, 0.5f), _random.Between(-0.5f, 0.5f), _random.Between(-0.5f, 0.5f)};
  const Vec3 heading = DrawDirection(_random, settings.direction, settings.spread);
  // Braced initialisers run in order, so the random draws keep their sequence; moving a field that
  // draws changes what each seed gives.
  Particle particle{
      .position = origin + axes * (place * settings.area),
      .velocity = axes * heading * Draw(_random, settings.speed),
      .spinAxis = DrawDirection(_random, kUp, 180),
      .color = settings.colors[_random.Next(static_cast<int>(settings.colors.size()))] * startColor,
      .size = Draw(_random, settings.size) * glm::length(axes[1]),
      .angle = settings.spin == 0 ? 0 : _random.Between(0, 360),
      .spin = settings.spin * _random.Between(0.5f, 1),
      .age = 0,
      .lifetime = Draw(_random, settings.lifetime),
  };
  if (_random.Next(2) == 0) particle.spin = -particle.spin;
  Fly(particle, age);
  _particles.push_back(particle);
}

void ParticleSystem::Fly(Particle& particle, float seconds) const {
  // Solved exactly, so that one long step lands where many short ones would.
  const Vec3 pull = -kUp * settings.gravity;
  // Speed decays towards the terminal velocity, where drag balances gravity: 10 of gravity and 2
  // of drag settle at 5 downwards. Without drag that would divide by zero, hence the other branch.
  if (settings.drag > 0) {
    const Vec3 terminal = pull / settings.drag;
    const Vec3 lost = (particle.velocity - terminal) * (1 - std::exp(-settings.drag * seconds));
    particle.position += terminal * seconds + lost / settings.drag;
    particle.velocity -= lost;
  } else {
    particle.position += (particle.velocity + pull * (seconds / 2)) * seconds;
    particle.velocity += pull * seconds;
  }
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float left = 1 - particle.age / particle.lifetime;
  // With a fade of 0.5, a quarter of life left gives half the alpha. A fade of 0 never reaches the
  // division, as `left` is above 0.
  return particle.color.WithAlpha(particle.color.a * (left < settings.fade ? left / settings.fade : 1));
}

void ParticleSystem::AddQuad(const Particle& particle, const Mat4& toWorld, const View& view) {
  const glm::mat3 axes(toWorld);
  const Vec3 centre = toWorld * Vec4(particle.position, 1);
  const float radius = particle.size * Lerp(1.f, settings.endSizeFactor, particle.age / particle.lifetime) *
                       glm::length(axes[1]) / 2;
  Vec3 right = settings.level ? kRight : view.right;
  Vec3 up = settings.level ? kForward : view.up;
  float halfHeight = radius * settings.aspect;
  // Stretching takes precedence over both `level` and `spin`: the quad's height follows the
  // velocity, and its width is turned square to the line of sight.
  if (settings.stretch > 0) {
    const Vec3 velocity = axes * particle.velocity;
    up = Normalized(velocity);
    right = Normalized(glm::cross(up, centre - view.position));
    halfHeight += glm::length(velocity) * settings.stretch / 2;
  } else if (settings.spin != 0) {
    const Quat turn = AngleAxis(particle.angle, settings.tumble ? particle.spinAxis : glm::cross(right, up));
    right = turn * right;
    up = turn * up;
  }

  MeshData& data = _mesh.Edit();
  const auto first = static_cast<std::uint32_t>(data.vertices.size());
  const Pixel color = Pixel::From(ColorOf(particle));
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 corner = (uv * 2.f - 1.f) * Vec2(radius, halfHeight);
    data.vertices.push_back({centre + right * corner.x + up * corner.y, -view.forward, uv, color});
  }
  // The corners run clockwise from the lower left, so both triangles face front.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) data.subMeshes.front().push_back(first + corner);
}

void ParticleSystem::Submit(DrawList& list) {
  const Mat4 pose = transform().drawnMatrix();
  Advance(settings.local ? Mat4(1) : pose);

  MeshData& data = _mesh.Edit();
  data.vertices.clear();
  data.subMeshes.resize(1);
  data.subMeshes.front().clear();
  for (const Particle& particle : _particles) AddQuad(particle, settings.local ? pose : Mat4(1), list.view());
  // The vertices are already in world space, hence the identity matrix.
  list.Add(*this, _mesh, Mat4(1));
}

}  // namespace engine
