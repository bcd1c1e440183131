#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "sdk/monetization/cross_promotion/cross_promotion_controller.h"
#include "sdk/monetization/cross_promotion/cross_promotion_ui_manager.h"

namespace engine {
class RenderTexture;
}

namespace Velkor::Services::CrossPromotion {

/// Gets promotions ready before they are asked for: it picks one application per format, downloads its
/// video into "CrossPromoMedias" in the data folder (never twice, and deleted only when it turns out to be no
/// clip that plays) and keeps a player paused on its first picture, so that a view shows it at once. Videos
/// play into one render texture.
///
/// A promotion id is "<slug>$<format>$<creative>", and names the video's file. The first manager to start
/// serves the whole run, across scenes; any other removes itself. Nothing happens for a player who bought
/// no-ads. Main thread only.
class CrossPromotionManager final : public engine::Behaviour {
 public:
  using Record = CrossPromotionController::Record;
  using Records = CrossPromotionController::Records;
  using UIManager = std::shared_ptr<ICrossPromotionUIManager>;

  static constexpr const char* MEDIAS_FOLDER = "CrossPromoMedias";

  // Set by the scene.
  std::shared_ptr<engine::RenderTexture> texture;
  std::vector<CROSSPROMOTION_FORMAT> preloadFormats;

  /// Null, with a warning, until a manager has started.
  static CrossPromotionManager* Instance();

  /// Picks and prepares a promotion of each format. Rejects when a list cannot be had; the next call then
  /// asks for it again. Downloads and players go on after it has resolved.
  Promise<> Init(const std::vector<CROSSPROMOTION_FORMAT>& formats);
  Promise<> Init(CROSSPROMOTION_FORMAT format) { return Init(std::vector{format}); }

  /// For `crossPromoModel`, or else for the format's current promotion or any prepared one.
  bool IsCrossPromoReady(CROSSPROMOTION_FORMAT format, const Record& crossPromoModel = nullptr) const;
  /// Hides the others and shows the format's current promotion, or a prepared one in its stead.
  Promise<Record> CheckAndShowCrossPromo(CROSSPROMOTION_FORMAT format, const std::string& location = {});
  /// Shows a prepared promotion and reports it to analytics.
  Promise<Record> ShowCrossPromoPrintEvent(const std::string& crossPromoId, const std::string& location = {});
  void HideCrossPromo(const std::string& crossPromoId);
  void HideAllCrossPromos();
  void ClickGoToStore(const CrossPromotionModel& crossPromoModel, const std::string& crossPromoId,
                      const engine::Ref<engine::SceneObject>& resumeOverlay);

  // The steps of a preparation.
  static Record GetCurrentCrossPromoModelBeforeInit(CROSSPROMOTION_FORMAT format);
  /// None while no creative of the record's format is chosen.
  static std::optional<std::string> GetConcatenateCrossPromoIdBeforeInit(const CrossPromotionModel& record);
  /// None without a promotion id, or for one that is no plain file name.
  static std::optional<std::filesystem::path> GetCrossPromoLocalPath(const CrossPromotionModel& record);
  /// The promotion id of one of the record's creatives, and where its video is kept: none for an id that is
  /// no plain file name.
  static std::string CrossPromoIdOf(const CrossPromotionModel& record, std::string_view creativeId);
  static std::optional<std::filesystem::path> LocalPathOf(const std::string& crossPromoId);
  /// One prepared promotion id of the format, drawn at random; none when there is none.
  static std::optional<std::string> GetRandomLocalCrossPromo(CROSSPROMOTION_FORMAT crossPromoFormat);
  /// Leaves out what cannot be played: no file, no network, no such creative.
  void CreateVideoPlayer(const Record& record, bool useLocalVideo);
  /// Resolves at once when the file is there. Callers for one file share its download.
  static Promise<> DownloadCrossPromoLocally(const CrossPromotionModel& record);
  /// A promotion of the record's format that was downloaded before, in a list of today; null when none.
  static Promise<Record> SearchLocalCreative(const CrossPromotionModel& record);

  /// What is prepared, for whoever needs to look.
  static const UIManager* UIManagerOf(const std::string& crossPromoId);
  static std::vector<std::string> PreparedIdsOf(CROSSPROMOTION_FORMAT format);

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void Prepare(const std::vector<Records>& lists);
  void PrepareVideo(const Record& record);

  std::map<CROSSPROMOTION_FORMAT, Promise<Records>> CachedPromises;
};

}  // namespace Velkor::Services::CrossPromotion
