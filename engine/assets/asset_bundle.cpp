/*
 * Opens bundles and turns their named bytes into assets on demand. A request finds the entry
 * first, then the asset kept under its type and name, and decodes only when none is kept. Whatever
 * cannot be decoded as the wanted type comes back as null.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/render/sprite.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

bool IsText(std::string_view name) { return name.ends_with(".txt") || name.ends_with(".json"); }
bool IsImage(std::string_view name) { return name.ends_with(".png") || name.ends_with(".jpg"); }

std::shared_ptr<Texture> DecodeTexture(const std::string& bytes) {
  try {
    return std::make_shared<Texture>(Bitmap::Decode(AssetBundle::Bytes(bytes.begin(), bytes.end())));
  } catch (const ImageError&) {
    return nullptr;
  }
}

}  // namespace

Promise<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFile(std::filesystem::path path) {
  return WhenNextFrame().Then([path = std::move(path)] {
    const auto archive = ReadFile(path);
    // Thrown inside the continuation, this rejects the promise, as does the error of a file that
    // is no bundle.
    if (!archive) throw BundleError("Cannot read the asset bundle " + path.string());
    return std::make_shared<AssetBundle>(*archive);
  });
}

void AssetBundle::Unload() {
  _entries.clear();
  _loaded.clear();
}

std::shared_ptr<void> AssetBundle::Load(std::type_index type, std::string_view name) {
  const auto entry = _entries.find(name);
  if (entry == _entries.end()) return nullptr;
  // Decoding a sprite loads its texture and so adds to this map meanwhile; the reference holds
  // because a `std::map` does not move its elements. A failed decode leaves null here, so the next
  // request tries again.
  std::shared_ptr<void>& asset = _loaded[{type, entry->first}];
  if (!asset) asset = Decode(type, name, entry->second);
  return asset;
}

std::shared_ptr<void> AssetBundle::Decode(std::type_index type, std::string_view name,
                                          const std::string& bytes) {
  if (type == typeid(Bytes)) return std::make_shared<Bytes>(bytes.begin(), bytes.end());
  if (type == typeid(std::string) && IsText(name)) return std::make_shared<std::string>(bytes);
  if (type == typeid(Texture) && IsImage(name)) return DecodeTexture(bytes);
  if (type == typeid(Sprite)) {
    // Going through `Load` makes the sprite share the texture that a direct request for this name
    // returns.
    if (auto texture = Load<Texture>(name)) return Sprite::Of(std::move(texture));
  }
  return nullptr;
}

}  // namespace engine
