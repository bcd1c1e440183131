#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/texture.h"

namespace engine {

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn: a shader of `assets/shaders/` and its parameters by name. Shared through
/// `std::shared_ptr`; copy one to change it for a single renderer.
///
/// The shaders "lit" and "unlit" multiply the vertex colours by "_Color" and "_MainTex". "lit" then adds
/// "_EmissionColor", and a highlight as strong as "_Gloss", from 0 to 1.
class Material {
 public:
  using Value = std::variant<Vec4, std::shared_ptr<Texture>>;

  explicit Material(std::string name = {}, std::string shader = "lit");

  static std::shared_ptr<Material> Lit(std::string name, Color color = kWhite);
  /// Double-sided, and blended by its alpha unless told otherwise.
  static std::shared_ptr<Material> Unlit(std::string name, Color color = kWhite, Blend blend = Blend::Alpha);
  /// The engine's one white lit material, which shows a mesh in its vertex colours.
  static std::shared_ptr<Material> Plain();

  /// "_Color", white until it is set.
  Color color() const { return GetColor("_Color"); }
  Material& SetColor(Color color) { return SetColor("_Color", color); }

  Material& SetColor(std::string_view parameter, Color value);
  Material& SetFloat(std::string_view parameter, float value);
  Material& SetVector(std::string_view parameter, Vec2 value);
  Material& SetVector(std::string_view parameter, Vec4 value);
  Material& SetTexture(std::string_view parameter, std::shared_ptr<Texture> value);

  /// A parameter that was never set is zero, or no texture, which is drawn as white.
  Color GetColor(std::string_view parameter) const;
  float GetFloat(std::string_view parameter) const { return GetVector(parameter).x; }
  Vec4 GetVector(std::string_view parameter) const;
  std::shared_ptr<Texture> GetTexture(std::string_view parameter) const;
  /// The same as "_MainTex" and whether "_Gloss" is above 0, which every drawing asks, without looking them
  /// up.
  const Texture* mainTexture() const { return _mainTexture; }
  bool glossy() const { return _glossy; }

  std::string name;
  std::string shader;
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  /// When false, it is drawn over whatever is nearer.
  bool depthTest = true;
  /// A lower order is drawn first, among the opaque materials and among the blended ones.
  int order = 0;

 private:
  template <class T>
  T Get(std::string_view parameter) const;

  std::map<std::string, Value, std::less<>> _parameters;
  /// Owned through `_parameters`.
  const Texture* _mainTexture = nullptr;
  bool _glossy = false;
};

}  // namespace engine
