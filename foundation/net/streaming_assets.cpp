/*
 * Reads the package's data files and delivers them as text, bytes, JSON or an asset bundle. Except
 * for bundles, a requested name is first mapped to its environment; then it is checked against
 * leaving the folder, and read from disk or downloaded, depending on whether the root is an
 * address. The readers build on one another: an object comes from an array, and an array from
 * text. The background variant has a path of its own, to keep parsing, and disk reading too, off
 * the main thread. Saving does nothing until authoring was allowed for the running engine.
 */
#include "foundation/net/streaming_assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "foundation/tasks/background_work.h"
#include "foundation/tasks/promise_extensions.h"

namespace Velkor::Tools::Scenix {
namespace {

using engine::Promise;
using std::filesystem::path;

// A name with a folder, or one of these two files, is the same in every environment, so
// `GetStreamingAssetPath` leaves it as it is.
bool NeedProdKey(std::string_view name) {
  return name.find('/') != std::string_view::npos || name == "workspace_settings.json" ||
         name == "symbols.json";
}

std::string GetStreamingAssetPath(const std::string& name, StreamingAssets::Environment environment) {
  return NeedProdKey(name) ? name : foundation::NameInEnvironment(name, environment);
}

// Encodes segment by segment so that the slashes between folders survive: "a/b.json" adds "/a" and
// then "/b.json" to the root.
std::string AddressOf(std::string root, const path& name) {
  for (const path& segment : name) root += '/' + engine::EncodePathSegment(segment.native());
  return root;
}

std::string RootFolder() { return engine::CurrentHost().assetsFolder() / "streaming"; }

/// On a phone, the root is an address into the application's package.
bool IsAddress(const std::string& root) { return root.find("://") != std::string::npos; }

std::string MissingText(const std::string& location) { return "Cannot find " + location + "."; }

Promise<std::string> ReadNow(const std::string& name) {
  const std::string root = RootFolder();
  const std::string location = root + '/' + name;
  // Made up front because each failure below ends in it: a refused name, a failed download and an
  // unreadable file all look the same to the caller.
  auto missing = Promise<std::string>::Rejected(engine::Error(MissingText(location)));
  if (!StreamingAssets::StaysWithinRoot(name)) return missing;
  // On a phone, the root is an address into the application's package.
  if (root.find("://") != std::string::npos) {
    return engine::Http::Download({.url = AddressOf(root, name)}).Catch([missing](const auto&) {
      return missing;
    });
  }
  auto content = engine::ReadFile(location);
  return content ? Promise<std::string>::Resolved(std::move(*content)) : missing;
}

/// Whether this run may change the package.
struct Authoring {
  bool allowed = false;
};

Promise<std::string> Read(const std::string& name) {
  return Extensions::PromiseExtensions::InMainThread([name] { return ReadNow(name); });
}

JSONArray ArrayIn(const std::string& path, const std::string& text) {
  const JSONNode node = JSONNode::Parse(text);
  if (!node) throw Libs::JSON::JSONParseError(path + " holds no JSON");
  // An object passes the check above, but gives an absent array here.
  return node.AsArray();
}

}  // namespace

void StreamingAssets::AllowAuthoring() { engine::PerEngine<Authoring>().allowed = true; }

void StreamingAssets::SaveObject(const std::string& path, const JSONObject& json, Environment environment) {
  const std::string name = GetStreamingAssetPath(path, environment);
  // Returns silently, before any folder is created.
  if (!engine::PerEngine<Authoring>().allowed || !StaysWithinRoot(name)) return;
  const auto file = engine::CurrentHost().assetsFolder() / "streaming" / name;
  std::filesystem::create_directories(file.parent_path());
  // Wrapped in an array because `GetObject` takes the first element of one.
  engine::WriteFile(file, JSONArray::Of({json}).ToString() + '\n');
}

// A ".." part is refused wherever it stands, so "a/../b" fails although it would end inside the
// folder, while "a..b" passes as an ordinary name. An absolute name must fail because joining it
// to a root with the path operator `/` would discard the root, and a zero byte because system
// calls would end the name there.
bool StreamingAssets::StaysWithinRoot(const std::string& name) {
  const path parts(name);
  return name.find('\0') == std::string::npos && parts.is_relative() && std::ranges::count(parts, "..") == 0;
}

Promise<std::string> StreamingAssets::GetFile(const std::string& pathInStreamingAsset,
                                              Environment environment) {
  return Read(GetStreamingAssetPath(pathInStreamingAsset, environment));
}

Promise<std::vector<std::uint8_t>> StreamingAssets::GetFileBytes(const std::string& pathInStreamingAsset,
                                                                 Environment environment) {
  return GetFile(pathInStreamingAsset, environment).Then([](const std::string& content) {
    return std::vector<std::uint8_t>(content.begin(), content.end());
  });
}

Promise<JSONArray> StreamingAssets::GetArray(const std::string& path, Environment environment) {
  return GetFile(path, environment).Then([path](const std::string& text) { return ArrayIn(path, text); });
}

// When the file holds an object, `prepare` is still called, with an absent array, and has to cope
// with that.
Promise<JSONArray> StreamingAssets::GetArrayInBackground(const std::string& path, Environment environment,
                                                         std::function<JSONArray(const JSONArray&)> prepare) {
  const std::string name = GetStreamingAssetPath(path, environment);
  // Looked up before the work is handed over, so that the worker thread gets a finished location
  // and does not ask the host.
  const std::string root = RootFolder();
  if (IsAddress(root) || !StaysWithinRoot(name)) {
    // Downloaded, or refused, as ever; only the parsing moves.
    return Read(name).Then([path, prepare](const std::string& text) {
      return BackgroundWork::Run<JSONArray>([path, prepare, text] { return prepare(ArrayIn(path, text)); });
    });
  }
  return BackgroundWork::Run<JSONArray>([path, prepare, location = root + '/' + name] {
    const auto text = engine::ReadFile(location);
    if (!text) throw std::runtime_error(MissingText(location));
    return prepare(ArrayIn(path, *text));
  });
}

Promise<JSONObject> StreamingAssets::GetObject(const std::string& path, Environment environment) {
  return GetArray(path, environment).Then([](const JSONArray& array) {
    // An absent array counts 0 elements, so a file that holds a bare object gives an absent
    // object, not that object.
    return array.Count() > 0 ? array[0].AsObject() : nullptr;
  });
}

Promise<std::shared_ptr<engine::AssetBundle>> StreamingAssets::GetAssetBundle(
    const std::string& pathInStreamingAsset) {
  return Read(pathInStreamingAsset).Then([](const std::string& archive) {
    return std::make_shared<engine::AssetBundle>(archive);
  });
}

}  // namespace Velkor::Tools::Scenix
