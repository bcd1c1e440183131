#include "sdk/core/loader/data_loader.h"

#include "foundation/net/streaming_assets.h"
#include "foundation/tasks/background_work.h"

namespace Velkor::Services::DevTools {
namespace {

using Tools::Scenix::StreamingAssets;

bool UsesLocalCopies(const Load& load) { return !(load.adminUse && load.forceReset); }
bool UsesFile(const Load& load) { return UsesLocalCopies(load) && !load.pathInStreamingAssets.empty(); }

/// Valid or expired; null when there is none that could answer.
DataCache::Entry FindEntry(const Load& load) {
  if (load.cacheKey.empty()) return nullptr;
  const DataCache::Entry entry = DataCache::Find(load.cacheKey, load.environment);
  return entry && entry->GetJSONArray() && load.accepts(entry->GetJSONArray()) ? entry : nullptr;
}

void Keep(const Load& load, const JSONArray& array) {
  if (load.cacheKey.empty()) return;
  DataCache::CacheJSONArray(load.cacheKey, array, load.nbCacheTime, load.timeUnit, false, load.environment);
}

/// Those who hold an old record go on seeing the item that it stands for. An old record stands for one new
/// record at most, the first that is the same, so that no list holds one object twice.
void MergeInto(const JSONArray& fresh, const JSONArray& old) {
  auto oldRecords = Tools::Extensions::JSONExtensions::SetIntoList<JSONBasedClass>(old);
  for (int i = 0; i < fresh.Count(); ++i) {
    const auto record = fresh[i].AsRecord<JSONBasedClass>();
    if (!record) continue;
    const auto same =
        std::ranges::find_if(oldRecords, [&](const auto& other) { return record->IsSame(*other); });
    if (same == oldRecords.end()) continue;
    (*same)->Update(*record);
    fresh.Set(i, *same);
    oldRecords.erase(same);
  }
}

/// Writes the records once, so that those which keep their text have it ready for the first save.
void WriteOnce(const JSONArray& records) { static_cast<void>(records.ToString()); }

/// The file answers unless the backend has by then, or the file has nothing to say.
template <class Json, class Adopt>
Promise<Json> FileOrNetwork(const Promise<Json>& file, const Promise<Json>& network, Adopt adopt) {
  return file.Then(
      [network, adopt](const Json& json) {
        const Json answer = json && !network.resolved() ? adopt(json) : Json(nullptr);
        return answer ? Promise<Json>::Resolved(answer) : network;
      },
      [network](const engine::Error&) { return network; });
}

}  // namespace

Promise<JSONArray> DataLoader::GetJSONArray(const Load& load) {
  const Form raw{.ofEntry = [](CachedData& entry) { return entry.GetJSONArray(); },
                 .ofRaw = [](const JSONArray& array) { return array; }};
  // A copy, so that what the caller does to it stays out of the cache.
  return LoadArray(load, true, raw).Then([](const JSONArray& array) { return array.DeepCopy(); });
}

Promise<JSONArray> DataLoader::LoadArray(const Load& load, bool isList, Form form) {
  if (load.inBackground && UsesLocalCopies(load) && !load.cacheKey.empty()) {
    const auto text = DataCache::GetStoredText(load.cacheKey, load.environment);
    if (text && !text->str().empty()) return LoadStoredInBackground(load, isList, form, *text);
  }

  const DataCache::Entry entry = UsesLocalCopies(load) ? FindEntry(load) : nullptr;
  if (entry && entry->IsValid()) return Promise<JSONArray>::Resolved(form.ofEntry(*entry));

  const auto network = GetInternetArray(load, isList).Then([load, form](const JSONArray& raw) {
    if (!load.accepts(raw)) {
      throw VelkorError(ERROR_STATUS::UNKNOWN_ERROR, "The backend's reply is not what was asked for");
    }
    JSONArray fresh = form.ofRaw(raw);
    if (const auto old = FindEntry(load)) MergeInto(fresh, form.ofEntry(*old));
    Keep(load, fresh);
    return fresh;
  });
  if (entry) return Promise<JSONArray>::Resolved(form.ofEntry(*entry));
  if (!UsesFile(load)) return network;

  // The file and the backend race, and the file was always read in the next frame: while the backend may
  // still answer, it is read so, lest a slower read on the other thread let the backend win where it did not
  // before.
  if (load.inBackground && !network.pending()) {
    // Written there too, so that the store takes the text as it is, and the records have theirs ready.
    const auto written = std::make_shared<std::string>();
    const auto file = StreamingAssets::GetArrayInBackground(
        load.pathInStreamingAssets, load.environment,
        [accepts = load.accepts, form, written](const JSONArray& raw) -> JSONArray {
          if (!accepts(raw)) return nullptr;
          JSONArray shipped = form.ofRaw(raw);
          *written = shipped.ToString();
          return shipped;
        });
    return FileOrNetwork(file, network, [load, written](const JSONArray& shipped) {
      if (!load.cacheKey.empty()) {
        DataCache::CacheWrittenArray(load.cacheKey, shipped, *written, load.nbCacheTime, load.timeUnit, false,
                                     load.environment);
      }
      return shipped;
    });
  }
  const auto file = StreamingAssets::GetArray(load.pathInStreamingAssets, load.environment);
  return FileOrNetwork(file, network, [load, form](const JSONArray& raw) -> JSONArray {
    if (!load.accepts(raw)) return nullptr;
    JSONArray shipped = form.ofRaw(raw);
    Keep(load, shipped);
    return shipped;
  });
}

Promise<JSONArray> DataLoader::LoadStoredInBackground(const Load& load, bool isList, Form form,
                                                      const engine::StoredText& text) {
  const auto parse = [text, accepts = load.accepts, form]() -> DataCache::Entry {
    DataCache::Entry entry;
    try {
      entry = DataCache::ParseEntry(text.str());
    } catch (const std::exception&) {
      // Read again on the main thread, which logs it and removes it.
      return nullptr;
    }
    if (const JSONArray array = entry->GetJSONArray(); array && accepts(array))
      WriteOnce(form.ofEntry(*entry));
    return entry;
  };
  return BackgroundWork::Run<DataCache::Entry>(parse).Then(
      [load, isList, form, text](const DataCache::Entry& parsed) {
        // Memory holds the entry now, unless the store has changed meanwhile; either way this goes as a read
        // on the main thread would.
        DataCache::Adopt(load.cacheKey, parsed, text, load.environment);
        return LoadArray(load, isList, form);
      });
}

Promise<JSONObject> DataLoader::LoadObject(const Load& load) {
  if (UsesLocalCopies(load) && !load.cacheKey.empty()) {
    const JSONObject cached = DataCache::GetJSONObject(load.cacheKey, load.environment);
    if (cached) return Promise<JSONObject>::Resolved(cached);
  }
  const auto keep = [load](const JSONObject& object) {
    Keep(load, JSONArray::Of({object}));
    return object;
  };
  const auto network = GetInternetObject(load).Then(keep);
  if (!UsesFile(load)) return network;
  return FileOrNetwork(StreamingAssets::GetObject(load.pathInStreamingAssets, load.environment), network,
                       keep);
}

}  // namespace Velkor::Services::DevTools
