/*
 * Prepares promotions before they are shown and hands them to the UI managers that display them.
 * Init obtains the lists and Prepare draws a record and a creative from each; an image is then
 * registered at once, while a video goes through a download, a player and a wait until that player
 * is ready. The results sit in one state shared across the run, keyed by promotion id, where the
 * showing methods look them up. A creative must be chosen for a format before an id or a local
 * path can be formed, since both are built from it.
 */
#include "sdk/monetization/cross_promotion/cross_promotion_manager.h"

#include <set>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/host/host.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_player.h"
#include "foundation/core/hullan_log.h"
#include "foundation/util/scene/solo_behaviour_extensions.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/monetization/analytics/ads_events.h"
#include "sdk/monetization/monetization_manager.h"

namespace Velkor::Services::CrossPromotion {
namespace {

using foundation::HullanLog;
using foundation::LogSource;
using Record = CrossPromotionManager::Record;

/// What all managers of a run share.
struct Prepared {
  engine::Ref<CrossPromotionManager> instance;
  // By promotion id. An entry here is what makes a promotion count as prepared.
  foundation::OrderedMap<CrossPromotionManager::UIManager> uiInstances;
  // By format name, the ids of videos whose player became ready. Image promotions are not entered
  // here.
  foundation::OrderedMap<std::vector<std::string>> idsPerFormat;
  // By format name, the creative chosen last. Promotion ids are built from it, so changing it
  // changes the id computed for a record of that format.
  foundation::OrderedMap<std::string> currentCreatives;
  /// By path: one download of a file at a time.
  std::map<std::filesystem::path, Promise<>> downloads;
  /// Promotion ids whose file was no clip that can be played. The file is gone, and is fetched again on a
  /// later run only, so that a clip that this device cannot play is not fetched at every preparation.
  std::set<std::string> unplayable;
  /// Whether the parts that earlier runs left are gone.
  bool swept = false;
};

Prepared& State() { return engine::PerEngine<Prepared>(); }

bool HasNoAds() { return Monetization::MonetizationManager::Instance().HasNoAds(); }

std::string NameOf(CROSSPROMOTION_FORMAT format) { return std::string(FormatOf(format).adsType); }

std::filesystem::path MediasFolder() {
  return engine::CurrentHost().dataFolder() / CrossPromotionManager::MEDIAS_FOLDER;
}

/// The current creative of the record's format, when the record has it.
const CrossPromotionCreative* CurrentCreativeOf(const CrossPromotionModel& record) {
  // The id belongs to the format and not to this record: once another application has been picked,
  // the creative may not be among this record's own.
  const std::string* id = State().currentCreatives.Find(record.AdsFormat);
  const auto* creative = id ? record.Creatives.Find(*id) : nullptr;
  return creative ? creative->get() : nullptr;
}

template <class T>
Promise<T> Refuse(const std::string& message) {
  return Promise<T>::Rejected(engine::Error(message));
}

void LogInfo(const std::string& text) { HullanLog::Log(LogSource::CrossPromotion, text); }

/// A download that the host answered with something else, a page or nothing, would otherwise stand for the
/// clip for ever, since a file that is there is never fetched again.
void Unplayable(const std::string& crossPromoId, const std::string& path) {
  // Marked whether or not the removal succeeds, so that PrepareVideo passes this id over for the
  // rest of the run.
  State().unplayable.insert(crossPromoId);
  std::error_code ignored;
  if (std::filesystem::remove(path, ignored)) LogInfo(fmt::format("Removed \"{}\", which is no clip", path));
}

/// A download goes to a part of its own, ".download-<n>.part", until it is whole. A run that the system
/// ends meanwhile cannot remove its part, and nothing else would: they are removed before this run's first
/// download begins.
void SweepEarlierParts(const std::filesystem::path& folder) {
  // The flag goes up before the sweep and stays up, since a second sweep could delete the parts of
  // downloads that this run has under way.
  if (std::exchange(State().swept, true)) return;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".download-") && name.ends_with(".part"))
      std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace

CrossPromotionManager* CrossPromotionManager::Instance() {
  if (auto* manager = State().instance.get()) return manager;
  HullanLog::LogWarning(LogSource::CrossPromotion, "You should have put this script to a GameObject");
  return nullptr;
}

void CrossPromotionManager::OnFirstFrame() {
  // A surplus manager destroys its whole scene object, and leaves before it can take over the
  // shared state or start a preparation.
  if (State().instance && State().instance.get() != this) return object().Destroy();
  State().instance = this;
  Init(preloadFormats).Catch([](const engine::Error& error) { LogInfo(error.message()); });
  engine::Scenes::KeepAcrossLoads(object());
}

void CrossPromotionManager::OnDestroyed() {
  // A surplus manager is destroyed too, and must not clear the registration of the one that serves
  // the run.
  if (State().instance.get() == this) State().instance = nullptr;
}

// Lists are kept as promises, so a later call reuses them, but Prepare draws again: each call can
// change the format's current promotion and creative.
Promise<> CrossPromotionManager::Init(const std::vector<CROSSPROMOTION_FORMAT>& formats) {
  // Resolved and not rejected, so that callers need not treat a player without ads as a failure.
  if (HasNoAds()) return Promise<>::Resolved();
  const engine::Ref<CrossPromotionManager> self(this);
  return ApplicationController::GetSelectedApplication(false).Then([self, formats] {
    if (!self) return Promise<>::Rejected(engine::Error("The cross-promotion manager is gone"));
    std::vector<Promise<Records>> fetches;
    for (const CROSSPROMOTION_FORMAT format : formats) {
      // A format named twice in one call finds the promise stored at its first mention: it is
      // fetched once, though drawn from twice.
      const auto cached = self->CachedPromises.find(format);
      if (cached != self->CachedPromises.end()) {
        fetches.push_back(cached->second);
        continue;
      }
      const auto fetch = CrossPromotionController::GetCrossPromos(format);
      // Stored before the failure handler is attached, so that the handler has an entry to erase
      // even if the fetch has already failed.
      self->CachedPromises.emplace(format, fetch);
      // Not the fetch itself: a handler that held its own promise would keep both alive if it never settled.
      fetch.Catch([self, format](const engine::Error&) {
        // A later preparation asks again rather than meet the same failure.
        if (!self) return;
        // By now the entry may belong to a newer fetch that is still running or has succeeded, so
        // it is erased only if it is itself rejected.
        const auto stored = self->CachedPromises.find(format);
        if (stored != self->CachedPromises.end() && stored->second.rejected())
          self->CachedPromises.erase(stored);
      });
      fetches.push_back(fetch);
    }
    // One list that fails rejects the whole call, and Prepare then runs for none of the formats.
    return engine::All(fetches).Then([self](const std::vector<Records>& lists) {
      if (self) self->Prepare(lists);
    });
  });
}

void CrossPromotionManager::Prepare(const std::vector<Records>& lists) {
  for (const Records& list : lists) {
    const Record record = CrossPromotionController::GetRandomCrossPromo(list);
    // An empty list yields a blank record, which has no format to prepare.
    if (!record->AdsFormatEnum) continue;
    const std::string creative = record->GetRandomCreativeId();
    // A record without creatives has no promotion id, and so is never prepared.
    if (creative.empty()) {
      // The creative of an earlier pick would otherwise be joined to this record and make an id
      // that matches nothing. With the entry gone, the format has no promotion id at all.
      State().currentCreatives.erase(record->AdsFormat);
      continue;
    }
    State().currentCreatives.Set(record->AdsFormat, creative);
    // The id exists here because the creative has just been stored under the record's format.
    const std::string id = *GetConcatenateCrossPromoIdBeforeInit(*record);
    // A promotion drawn again keeps the manager it has, and no second player or image is made for
    // it.
    if (UIManagerOf(id)) continue;
    if (record->FormatConfig && record->FormatConfig->IsVideo) {
      PrepareVideo(record);
    } else {
      State().uiInstances.Set(id, std::make_shared<CrossPromotionUIImageManager>(record));
    }
  }
}

// Tries three sources in turn: the creative's own file, downloaded if need be; then a file of the
// same format kept from before; and last the creative's address, played over the network.
void CrossPromotionManager::PrepareVideo(const Record& record) {
  if (const auto id = GetConcatenateCrossPromoIdBeforeInit(*record); id && State().unplayable.contains(*id))
    return;
  const engine::Ref<CrossPromotionManager> self(this);
  DownloadCrossPromoLocally(*record)
      .Then([self, record] {
        if (self) self->CreateVideoPlayer(record, true);
      })
      .Catch([self, record](const engine::Error& error) {
        LogInfo(error.message());
        SearchLocalCreative(*record)
            .Then([self, record](const Record& found) {
              if (!self) return;
              if (!found) return self->CreateVideoPlayer(record, false);
              // Formed from the found record, because SearchLocalCreative has just made that
              // file's creative the current one. The id therefore names the kept file and not the
              // one that failed to download.
              const auto id = GetConcatenateCrossPromoIdBeforeInit(*found);
              if (id && !UIManagerOf(*id)) self->CreateVideoPlayer(found, true);
            })
            .Catch([](const engine::Error& failure) { LogInfo(failure.message()); });
      });
}

Record CrossPromotionManager::GetCurrentCrossPromoModelBeforeInit(CROSSPROMOTION_FORMAT format) {
  return CrossPromotionController::CurrentPromotion(NameOf(format));
}

std::optional<std::string> CrossPromotionManager::GetConcatenateCrossPromoIdBeforeInit(
    const CrossPromotionModel& record) {
  const std::string* creative = State().currentCreatives.Find(record.AdsFormat);
  if (!creative) return std::nullopt;
  return CrossPromoIdOf(record, *creative);
}

std::optional<std::filesystem::path> CrossPromotionManager::GetCrossPromoLocalPath(
    const CrossPromotionModel& record) {
  const auto id = GetConcatenateCrossPromoIdBeforeInit(record);
  return id ? LocalPathOf(*id) : std::nullopt;
}

std::string CrossPromotionManager::CrossPromoIdOf(const CrossPromotionModel& record,
                                                  std::string_view creativeId) {
  // Slug "puzzle", format "popup" and creative "12" give "puzzle$popup$12". SearchLocalCreative
  // splits file names at the same signs, so the two must change together.
  return fmt::format("{}${}${}", record.Slug, record.AdsFormat, creativeId);
}

std::optional<std::filesystem::path> CrossPromotionManager::LocalPathOf(const std::string& crossPromoId) {
  // The backend's slug and creative id make the name, which must stay one name in the folder.
  if (crossPromoId.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return std::nullopt;
  return MediasFolder() / (crossPromoId + ".mp4");
}

std::optional<std::string> CrossPromotionManager::GetRandomLocalCrossPromo(
    CROSSPROMOTION_FORMAT crossPromoFormat) {
  const auto* ids = State().idsPerFormat.Find(NameOf(crossPromoFormat));
  if (!ids || ids->empty()) return std::nullopt;
  // The upper bound is exclusive, so the index ends at size - 1.
  return ids->at(engine::Random::Range(0, static_cast<int>(ids->size())));
}

// The try block spans the whole function, so an exception from the file system, such as a folder
// that cannot be created, reaches the caller as a rejected promise.
Promise<> CrossPromotionManager::DownloadCrossPromoLocally(const CrossPromotionModel& record) try {
  const auto path = GetCrossPromoLocalPath(record);
  if (!path) {
    return Refuse<void>(
        fmt::format("\"{}\" cannot name a file", GetConcatenateCrossPromoIdBeforeInit(record).value_or("")));
  }
  // The folder has to exist before the sweep lists it and the download writes into it.
  std::filesystem::create_directories(path->parent_path());
  SweepEarlierParts(path->parent_path());
  // A file under its final name counts as whole. This is tested before the creative is looked up,
  // so a kept file serves even if its address is no longer known.
  if (std::filesystem::exists(*path)) return Promise<>::Resolved();
  if (const auto under = State().downloads.find(*path); under != State().downloads.end())
    return under->second;
  const CrossPromotionCreative* creative = CurrentCreativeOf(record);
  if (!creative) {
    const std::string missing =
        "The given key was not present in the dictionary in CrossPromoCurrentCreativesIdBeforeInit or "
        "crossPromoModel.Creatives";
    engine::Log::Warning("{}", missing);
    return Refuse<void>(missing);
  }
  if (!engine::IsWebAddress(creative->Url))
    return Refuse<void>(fmt::format("\"{}\" is not a web address", creative->Url));
  const std::filesystem::path file = *path;
  // The entry leaves the map on success and on failure alike, so the next caller can start a
  // failed download afresh.
  const auto download =
      engine::Http::Download({.url = creative->Url,
                              .timeoutSeconds = engine::VideoPlayer::kLongestDownloadSeconds,
                              .mostReplyBytes = engine::VideoPlayer::kMostDownloadBytes},
                             file)
          .Then([file] {
            // The slashes are turned in the logged text alone; the path itself stays as it was.
            LogInfo("Download saved to: " + engine::Replaced(file.string(), "/", "\\") + "\r\n");
          })
          .Finally([file] { State().downloads.erase(file); });
  // A download that ended at once is already out of the map.
  if (download.pending()) State().downloads.emplace(file, download);
  return download;
} catch (const std::exception&) {
  return Promise<>::Rejected(engine::Error::Current());
}

// Draws one kept file whose name contains the format, reads the slug and creative back out of that
// name, and looks the slug up in the format's list. A file whose application has left the list
// gives null.
Promise<Record> CrossPromotionManager::SearchLocalCreative(const CrossPromotionModel& record) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that does not exist yet lists nothing, which leads to the null result below.
  for (const auto& entry : std::filesystem::directory_iterator(MediasFolder(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".mp4") != std::string::npos && name.find(record.AdsFormat) != std::string::npos) {
      names.push_back(name);
    }
  }
  if (names.empty()) return Promise<Record>::Resolved(nullptr);
  const std::string name = names.at(engine::Random::Range(0, static_cast<int>(names.size())));
  const std::size_t first = name.find('$');
  // A name without a first sign carries its "not found" over to the second, so the one test below
  // covers both cases.
  const std::size_t second = first == std::string::npos ? first : name.find('$', first + 1);
  if (second == std::string::npos || !record.AdsFormatEnum) return Promise<Record>::Resolved(nullptr);
  const std::string slug = name.substr(0, first);
  // For "puzzle$video_square_404_434$12.mp4" the slug is "puzzle", the rest is "12.mp4" and the
  // creative is "12".
  const std::string rest = name.substr(second + 1);
  const std::string creative = engine::Replaced(rest.substr(0, rest.find('$')), ".mp4", "");
  const std::string format = record.AdsFormat;
  return CrossPromotionController::GetCrossPromos(*record.AdsFormatEnum)
      .Then([slug, creative, format](const Records& list) {
        Record found;
        for (const Record& candidate : list) {
          // The loop does not stop at a match, so the last of several records with the same slug
          // is taken.
          if (candidate->Slug == slug && candidate->AdsFormat == format) found = candidate;
        }
        // From here on the ids and paths of this format point to the kept file, which
        // CreateVideoPlayer relies on to find it. Without a match the earlier choice stays.
        if (found) State().currentCreatives.Set(format, creative);
        return found;
      });
}

// Returns before the player is ready. The promotion counts as prepared only when the wait at the
// end has registered it.
void CrossPromotionManager::CreateVideoPlayer(const Record& record, bool useLocalVideo) {
  const auto id = GetConcatenateCrossPromoIdBeforeInit(*record);
  if (!id || !record->FormatConfig) return;
  std::string url;
  if (useLocalVideo) {
    const auto path = GetCrossPromoLocalPath(*record);
    if (!path || !std::filesystem::exists(*path)) return;
    url = path->string();
  } else {
    const CrossPromotionCreative* creative = CurrentCreativeOf(*record);
    // Playing from the address needs the network and a creative that this record really has; a
    // local file needs neither.
    if (!engine::CurrentHost().NetworkReachable() || !creative) return;
    if (!engine::IsWebAddress(creative->Url)) {
      return LogInfo(fmt::format("\"{}\" is not a web address", creative->Url));
    }
    url = creative->Url;
  }
  // The player sits on the manager's own object, which is kept across scene loads, and so it
  // outlasts the scene in which it was prepared.
  auto& player = object().Add<engine::VideoPlayer>();
  player.url = url;
  player.loop = record->FormatConfig->DoesLoop;
  player.mute = record->FormatConfig->DisableSound;
  player.Stop();
  player.Prepare();

  const engine::Ref<engine::VideoPlayer> playerRef(player);
  // The wait ends on success, on failure and when the player is gone; without the last two, it
  // could go on for ever.
  Hullan::Tools::Extensions::SoloBehaviourExtensions::Wait(
      *this, [playerRef] { return !playerRef || playerRef->prepared() || playerRef->failed(); },
      [this, playerRef, record, id = *id, useLocalVideo] {
        // Without the decoding library, the file is no worse than any other.
        if (playerRef && playerRef->failed() && useLocalVideo && !UIManagerOf(id) &&
            engine::VideoPlayer::CanDecode())
          return Unplayable(id, playerRef->url);
        // A player that failed on a web address, or for want of the decoding library, registers
        // nothing, and its id stays open to a later preparation.
        if (!playerRef || !playerRef->prepared()) return;
        // Preparations that met while the video came each made a player: one serves, and the others would
        // only hold their decoders and sound for the rest of the run.
        if (UIManagerOf(id)) return playerRef->Destroy();
        // Done before the registration below, because an entry there tells the other methods that
        // the promotion can be shown.
        playerRef->Pause();
        playerRef->Rewind();
        State().uiInstances.Set(id,
                                std::make_shared<CrossPromotionUIVideoManager>(record, playerRef, texture));
        // The check above lets an id through once, so the list has no duplicates and a random draw
        // favours none of its ids.
        State().idsPerFormat[record->AdsFormat].push_back(id);
      });
}

bool CrossPromotionManager::IsCrossPromoReady(CROSSPROMOTION_FORMAT format,
                                              const Record& crossPromoModel) const {
  if (HasNoAds()) return false;
  const Record record = crossPromoModel ? crossPromoModel : GetCurrentCrossPromoModelBeforeInit(format);
  if (!record) return false;
  const auto id = GetConcatenateCrossPromoIdBeforeInit(*record);
  if (!id) return false;
  // An image is ready as soon as a creative is chosen for its format. A video also needs the
  // manager that is registered when its player is ready.
  const bool isVideo = record->AdsFormatEnum && FormatOf(*record->AdsFormatEnum).isVideo;
  const bool unprepared = isVideo && !UIManagerOf(*id);
  // For a record named by the caller, its own state decides. Another prepared video can stand in
  // only when the question is about the format in general.
  if (crossPromoModel || !unprepared) return !unprepared;
  return record->AdsFormatEnum && GetRandomLocalCrossPromo(*record->AdsFormatEnum).has_value();
}

Promise<Record> CrossPromotionManager::CheckAndShowCrossPromo(CROSSPROMOTION_FORMAT format,
                                                              const std::string& location) {
  if (HasNoAds()) return Refuse<Record>("Cross promo disabled because of No Ads");
  // Starts a preparation for the benefit of a later call, while the present one is refused at
  // once.
  const auto keepPreparing = [this, format] {
    Init(format).Catch([](const engine::Error& error) { LogInfo(error.message()); });
  };
  const Record record = GetCurrentCrossPromoModelBeforeInit(format);
  if (!record) {
    keepPreparing();
    return Refuse<Record>("No cross promotions");
  }
  const auto id = GetConcatenateCrossPromoIdBeforeInit(*record);
  if (!id) {
    keepPreparing();
    return Refuse<Record>("No crossPromo id for format : " + engine::ToUpper(FormatOf(format).adsType));
  }
  // Videos share one render texture, so whatever is on show must give way before the next one
  // begins.
  HideAllCrossPromos();
  if (IsCrossPromoReady(format, record)) return ShowCrossPromoPrintEvent(*id, location);
  // Drawn from what is ready now, since Init resolves without waiting for the downloads and
  // players it starts.
  const auto drawn = record->AdsFormatEnum ? GetRandomLocalCrossPromo(*record->AdsFormatEnum) : std::nullopt;
  const engine::Ref<CrossPromotionManager> self(this);
  return Init(format).Then([self, drawn, location] {
    // This refusal comes after Init has run, so the promotion that was not ready may be by the
    // next call.
    if (!drawn) return Refuse<Record>("No crossPromo locally found");
    if (!self) return Refuse<Record>("The cross-promotion manager is gone");
    return self->ShowCrossPromoPrintEvent(*drawn, location);
  });
}

Promise<Record> CrossPromotionManager::ShowCrossPromoPrintEvent(const std::string& crossPromoId,
                                                                const std::string& location) {
  const UIManager* manager = UIManagerOf(crossPromoId);
  if (!manager) return Refuse<Record>("No crossPromo UI for id : " + crossPromoId);
  // The event is sent once the UI manager's promise has resolved, so a showing that fails is not
  // counted. A record without a known format is still returned, but not reported.
  return (*manager)->ShowCrossPromo(crossPromoId).Then([location](const Record& record) {
    if (record->AdsFormatEnum) {
      ExternalServices::Ads::AdsEvents::PrintCrossPromotion(record->Name, *record->AdsFormatEnum, location);
    }
    return record;
  });
}

void CrossPromotionManager::HideCrossPromo(const std::string& crossPromoId) {
  // An id that is not prepared is ignored, as it is in ClickGoToStore.
  if (const UIManager* manager = UIManagerOf(crossPromoId)) (*manager)->HideCrossPromo();
}

void CrossPromotionManager::HideAllCrossPromos() {
  // Goes through the prepared promotions of all formats, whether or not they are on show.
  for (const auto& [id, manager] : State().uiInstances) manager->HideCrossPromo();
}

void CrossPromotionManager::ClickGoToStore(const CrossPromotionModel& crossPromoModel,
                                           const std::string& crossPromoId,
                                           const engine::Ref<engine::SceneObject>& resumeOverlay) {
  if (const UIManager* manager = UIManagerOf(crossPromoId)) {
    (*manager)->ClickGoToStore(crossPromoModel, crossPromoId, resumeOverlay);
  }
}

const CrossPromotionManager::UIManager* CrossPromotionManager::UIManagerOf(const std::string& crossPromoId) {
  // Null when the promotion is not prepared. The pointer leads to the shared map's own entry, so
  // it should not be kept past a change to that map.
  return State().uiInstances.Find(crossPromoId);
}

std::vector<std::string> CrossPromotionManager::PreparedIdsOf(CROSSPROMOTION_FORMAT format) {
  const auto* ids = State().idsPerFormat.Find(NameOf(format));
  // A copy, so the caller can walk through it while further videos become ready.
  return ids ? *ids : std::vector<std::string>();
}

}  // namespace Velkor::Services::CrossPromotion
