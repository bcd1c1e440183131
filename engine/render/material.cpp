/*
 * Keeps a material's parameters in one map by name, each a vector or a texture, and builds the
 * usual kinds of material. Floats, colours and two-part vectors all become a Vec4 and end in the
 * same setter. That setter and SetTexture also keep the cached main texture and gloss flag in step
 * with the map, so a new way of writing to the map must do the same.
 */
#include "engine/render/material.h"

#include "engine/core/resources.h"

namespace engine {
namespace {

constexpr std::string_view kMainTexture = "_MainTex";
constexpr std::string_view kGloss = "_Gloss";

}  // namespace

Material::Material(std::string name, std::string shader) : name(std::move(name)), shader(std::move(shader)) {
  // Otherwise the colour would read as zero, which is transparent black.
  SetColor(kWhite);
}

std::shared_ptr<Material> Material::Lit(std::string name, Color color) {
  auto material = std::make_shared<Material>(std::move(name));
  material->SetColor(color);
  return material;
}

std::shared_ptr<Material> Material::Unlit(std::string name, Color color, Blend blend) {
  auto material = std::make_shared<Material>(std::move(name), "unlit");
  material->SetColor(color);
  material->blend = blend;
  material->doubleSided = true;
  return material;
}

std::shared_ptr<Material> Material::Plain() {
  return Resources::Cached("engine/plain", [] { return Lit("Plain"); });
}

Material& Material::SetColor(std::string_view parameter, Color value) {
  return SetVector(parameter, Vec4(value.r, value.g, value.b, value.a));
}

Material& Material::SetFloat(std::string_view parameter, float value) {
  return SetVector(parameter, Vec4(value));
}

Material& Material::SetVector(std::string_view parameter, Vec2 value) {
  return SetVector(parameter, Vec4(value, 0, 0));
}

Material& Material::SetVector(std::string_view parameter, Vec4 value) {
  // The new vector takes the texture's place in the map and may free it, so the bare pointer must
  // go too.
  if (parameter == kMainTexture) _mainTexture = nullptr;
  if (parameter == kGloss) _glossy = value.x > 0;
  _parameters.insert_or_assign(std::string(parameter), value);
  return *this;
}

Material& Material::SetTexture(std::string_view parameter, std::shared_ptr<Texture> value) {
  // Read before the move below empties the shared pointer; the map then keeps the texture alive.
  if (parameter == kMainTexture) _mainTexture = value.get();
  if (parameter == kGloss) _glossy = false;
  _parameters.insert_or_assign(std::string(parameter), std::move(value));
  return *this;
}

Color Material::GetColor(std::string_view parameter) const {
  const Vec4 value = GetVector(parameter);
  return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view parameter) const { return Get<Vec4>(parameter); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view parameter) const {
  return Get<std::shared_ptr<Texture>>(parameter);
}

template <class T>
T Material::Get(std::string_view parameter) const {
  const auto found = _parameters.find(parameter);
  // A name that was never set and one that holds the other kind both give zero or null.
  const T* value = found == _parameters.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T{};
}

}  // namespace engine
