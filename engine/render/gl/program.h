#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl/object.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::gl {

/// A linked pair of shaders; see `ProgramNamed`. The setters are for the program in use, and ignore a name
/// that it does not have.
class Program {
 public:
  Program(std::string_view name, std::string_view defines);

  void Use() const;
  bool Has(std::string_view uniform) const { return Find(uniform) != nullptr; }

  /// A vector is cut to the size of the uniform.
  void Set(std::string_view uniform, Vec4 value) const;
  void Set(std::string_view uniform, Vec3 value) const { Set(uniform, Vec4(value, 0)); }
  void Set(std::string_view uniform, Vec2 value) const { Set(uniform, Vec4(value, 0, 0)); }
  void Set(std::string_view uniform, float value) const { Set(uniform, Vec4(value)); }
  void Set(std::string_view uniform, Color value) const {
    Set(uniform, Vec4(value.r, value.g, value.b, value.a));
  }
  void Set(std::string_view uniform, const Mat4& value) const;
  void Set(std::string_view uniform, std::span<const Vec4> values) const;
  /// Each sampler has a texture unit of its own.
  void Set(std::string_view sampler, const Texture& texture) const;
  void Set(std::string_view sampler, const Object& texture) const;
  /// Every uniform whose name begins with an underscore is a parameter of the material.
  void SetParameters(const Material& material) const;

 private:
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
    /// -1 unless it is a sampler.
    int unit;
  };

  void ListUniforms();
  const Uniform* Find(std::string_view name) const;

  Object _program{Object::Kind::Program};
  std::vector<Uniform> _uniforms;
};

}  // namespace engine::gl
