#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/render/gl/batches.h"
#include "engine/render/gl/targets.h"

namespace engine {
class Camera;
}

namespace engine::gl {

/// Draws the renderers that a camera sees: shadows, the sky and the floors, the backdrop, opaque things, then
/// blended things.
class WorldPainter {
 public:
  void Paint(const Camera& camera, const SmoothTarget& target);
  /// Lets go of the shadow map if no picture has had shadows since `frame`. Says whether it did.
  bool LetGoOfShadowMapUnusedSince(std::uint64_t frame);

 private:
  using Item = DrawList::Item;
  struct Shot;

  /// Everything about an item for which a driver compiles code of its own.
  struct Technique {
    std::string shader;
    Blend blend;
    bool depthTest, skinned, glossy, shadowed, castsShadows;
    bool textured, mipmaps, repeats;

    auto operator<=>(const Technique&) const = default;
  };

  static Technique TechniqueOf(const Item& item, bool withShadows);
  /// Each technique's program is found by name only once.
  const Program& ProgramOf(const Technique& technique);

  void Rehearse(const Shot& shot, const SmoothTarget& target);
  void PaintShadowMap(const Shot& shot, std::span<const Item* const> casters);
  void PaintItems(const Shot& shot, std::span<const Item* const> items, bool withShadows);
  void PaintSky(const Shot& shot);
  void SetSurroundings(const Program& program, const Shot& shot);
  /// Made when first needed.
  const DepthTarget& ShadowMap();

  Batches _batches;
  std::optional<DepthTarget> _shadowMap;
  std::uint64_t _shadowMapUsed = 0;
  std::set<Technique> _rehearsed;
  std::map<Technique, const Program*> _programs;
  /// For rigid and for skinned casters.
  std::array<const Program*, 2> _shadowPrograms{};
  Mesh _speck{MeshData{{Vertex{}}, {{0, 0, 0}}}};
};

}  // namespace engine::gl
