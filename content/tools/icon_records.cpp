/*
 * Paints the game's icons from their addresses and stores them as media records in the streaming
 * folder. WriteIconRecords gathers the addresses from the folder's JSON files, and PaintIcon turns
 * each one into a sprite. The part of an address after kPrefix is a small recipe: a kind, then its
 * arguments, separated by slashes. Paint picks the drawing by kind, and a recipe it cannot follow
 * ends in std::invalid_argument.
 */
#include "content/tools/icon_records.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "content/chest_room/chest_pictures.h"
#include "content/runner/wardrobe.h"
#include "content/ui/icons.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "foundation/json/json.h"
#include "sdk/core/media/cached_image.h"
#include "sdk/core/media/media_address.h"

namespace content {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::IVec2;

// Each source picture is brought to this size before it is combined, so that two bitmaps match
// pixel for pixel.
constexpr int kPixels = 128;
constexpr std::string_view kPrefix = "frelto/icons/";

// The transparent comparator lets SymbolNamed search with a string_view without building a string.
const std::map<std::string, Symbol, std::less<>>& SymbolsByName() {
  static const std::map<std::string, Symbol, std::less<>> symbols{
      {"coin", Symbol::Coin},   {"key", Symbol::Key},           {"crown", Symbol::Crown},
      {"flag", Symbol::Flag},   {"star", Symbol::Star},         {"shield", Symbol::Shield},
      {"clock", Symbol::Clock}, {"globe", Symbol::Globe},       {"lock", Symbol::Lock},
      {"chest", Symbol::Chest}, {"shirt", Symbol::Shirt},       {"play", Symbol::Play},
      {"retry", Symbol::Retry}, {"calendar", Symbol::Calendar}, {"question", Symbol::Question}};
  return symbols;
}

Symbol SymbolNamed(std::string_view name) {
  const auto found = SymbolsByName().find(name);
  if (found == SymbolsByName().end())
    throw std::invalid_argument("There is no symbol named " + std::string(name));
  return found->second;
}

Color HexColor(std::string_view hex) {
  std::uint32_t rgb = 0;
  const auto [end, failure] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
  // All three checks are needed. The length rules out short forms such as "fff", and the end
  // pointer rules out text that is only partly a number: "12zz99" parses as 12 and stops at the
  // first z.
  if (hex.size() != 6 || failure != std::errc() || end != hex.data() + hex.size()) {
    throw std::invalid_argument("Not a colour: " + std::string(hex));
  }
  return Color::Hex(rgb);
}

Bitmap PixelsOf(const std::shared_ptr<engine::Sprite>& sprite) {
  return sprite->texture->bitmap().Resized(IVec2(kPixels));
}

/// `top` over `bottom`, both of straight alpha.
void Over(Bitmap& bottom, const Bitmap& top) {
  auto under = bottom.pixels();
  const auto over = top.pixels();
  // The loop follows the lower bitmap's size, so `top` must have at least as many pixels.
  for (std::size_t i = 0; i < under.size(); ++i) {
    const Color a = over[i].color(), b = under[i].color();
    const float alpha = a.a + b.a * (1 - a.a);
    // Where both are fully clear the lower pixel stays as it is, which also keeps `mix` from
    // dividing by zero.
    if (alpha <= 0) continue;
    // Colours are weighted by their share of the final alpha. With both alphas at .5, the result
    // has .75, of which the top gives two thirds and the bottom one third.
    const auto mix = [&](float x, float y) { return (x * a.a + y * b.a * (1 - a.a)) / alpha; };
    under[i] = engine::Pixel::From({mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), alpha});
  }
}

// Multiplies each channel, so white takes the full tint, black stays black and alpha is unchanged.
// The bitmap is taken by value, which leaves a caller's own copy untouched.
Bitmap Tinted(Bitmap bitmap, Color tint) {
  for (auto& pixel : bitmap.pixels()) {
    const Color color = pixel.color();
    pixel = engine::Pixel::From({color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a});
  }
  return bitmap;
}

// "badge/star/ff8000" gives three parts. A slash at the end adds no empty part, but a doubled one
// inside does, and an empty path gives no parts.
std::vector<std::string> Split(std::string_view path) {
  std::vector<std::string> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    parts.emplace_back(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return parts;
}

Bitmap Paint(const std::vector<std::string>& what) {
  // Checks the index, so a recipe that is too short is reported and not read past its end. Extra
  // parts are ignored.
  const auto argument = [&](std::size_t index) -> const std::string& {
    if (index >= what.size()) throw std::invalid_argument("An icon's address lacks a part");
    return what[index];
  };
  const std::string& kind = argument(0);
  if (kind == "shirt") return Tinted(PixelsOf(IconSprite(Symbol::Shirt)), HexColor(argument(1)));
  if (kind == "trail") return PixelsOf(TrailPicture(argument(1)));
  if (kind == "tag") return PixelsOf(TagPicture(argument(1)));
  if (kind == "symbol") return PixelsOf(IconSprite(SymbolNamed(argument(1))));
  if (kind == "badge") return PixelsOf(BadgeSprite(SymbolNamed(argument(1)), HexColor(argument(2))));
  if (kind == "chest") {
    Bitmap chest = PixelsOf(ChestBodyPicture());
    // The lid is laid over the body before tinting, so one pass colours both alike.
    Over(chest, PixelsOf(ChestLidPicture()));
    return Tinted(std::move(chest), HexColor(argument(1)));
  }
  throw std::invalid_argument("There is no kind of icon named " + kind);
}

// Searches to any depth, as "icon_url" may sit inside nested objects and arrays. The set drops
// repeats, and empty addresses are skipped.
void Collect(const Velkor::JSONNode& node, std::set<std::string>& urls) {
  if (node.IsObject()) {
    for (const auto& [key, value] : node.AsObject()) {
      if (key == "icon_url" && !value.ToText().empty()) urls.insert(value.ToText());
      Collect(value, urls);
    }
  } else if (node.IsArray()) {
    for (const auto& value : node.AsArray()) Collect(value, urls);
  }
}

}  // namespace

std::shared_ptr<engine::Sprite> PaintIcon(const std::string& url) {
  const auto split = sdk::GetSplittedURL(sdk::WithShortMediaHost(url));
  // An address that cannot be split and one without the prefix both end as npos, so the one check
  // below covers them.
  const std::size_t at = split ? split->id.find(kPrefix) : std::string::npos;
  if (at == std::string::npos) throw std::invalid_argument("Not an address of the game's icons: " + url);
  auto texture = std::make_shared<engine::Texture>(
      Paint(Split(std::string_view(split->id).substr(at + kPrefix.size()))));
  return engine::Sprite::Of(std::move(texture));
}

std::vector<std::string> IconUrlsOf(const std::filesystem::path& streamingFolder) {
  // The set starts with the fallback icon's address, so that icon is included even if no file
  // mentions it.
  std::set<std::string> urls{kUnavailableRewardIconUrl};
  // Only the folder's own files are read, not those in subfolders, so the records written under
  // "medias" are not searched in a later run.
  for (const auto& entry : std::filesystem::directory_iterator(streamingFolder)) {
    if (entry.path().extension() != ".json") continue;
    Collect(Velkor::JSONNode::Parse(engine::ReadFile(entry.path()).value_or("")), urls);
  }
  return {urls.begin(), urls.end()};
}

int WriteIconRecords(const std::filesystem::path& streamingFolder) {
  const std::vector<std::string> urls = IconUrlsOf(streamingFolder);
  // An address that cannot be painted throws and ends the run, with the records before it already
  // written.
  for (const std::string& url : urls) {
    const auto split = sdk::GetSplittedURL(sdk::WithShortMediaHost(url));
    const sdk::CachedImage record(split->suffix, PaintIcon(url));
    // A record is stored as an array with a single entry.
    Velkor::JSONArray file;
    file.Add(record.ToJSON());
    const auto path = streamingFolder / "medias" / (split->id + ".json");
    // The id may contain slashes, which become nested folders, so the parents must exist before
    // the file is written.
    std::filesystem::create_directories(path.parent_path());
    engine::WriteFile(path, file.ToString());
  }
  return static_cast<int>(urls.size());
}

}  // namespace content
