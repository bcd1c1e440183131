#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "sdk/monetization/cross_promotion/cross_promotion_model.h"

namespace engine {
class RenderTexture;
class SceneObject;
class VideoPlayer;
}  // namespace engine

namespace Velkor::Services::CrossPromotion {

/// How one prepared promotion is shown, hidden and followed when tapped. Main thread only.
class ICrossPromotionUIManager {
 public:
  using Record = std::shared_ptr<CrossPromotionModel>;

  virtual ~ICrossPromotionUIManager() = default;

  virtual Promise<Record> ShowCrossPromo(const std::string& crossPromoId) = 0;
  virtual void HideCrossPromo() = 0;

  /// Holds the game behind `resumeOverlay`, when there is one, tells the tracker of the click, and opens
  /// the application's store page.
  void ClickGoToStore(const CrossPromotionModel& promotedApplication, const std::string& creativeId,
                      const engine::Ref<engine::SceneObject>& resumeOverlay);
};

/// A picture: the view has what it needs in the record.
class CrossPromotionUIImageManager final : public ICrossPromotionUIManager {
 public:
  explicit CrossPromotionUIImageManager(Record record) : _crossPromotionModel(std::move(record)) {}

  Promise<Record> ShowCrossPromo(const std::string& crossPromoId) override;
  void HideCrossPromo() override {}

 private:
  Record _crossPromotionModel;
};

/// A video whose player waits, paused on its first picture, to play into the manager's texture.
class CrossPromotionUIVideoManager final : public ICrossPromotionUIManager {
 public:
  CrossPromotionUIVideoManager(Record record, engine::Ref<engine::VideoPlayer> videoPlayer,
                               std::shared_ptr<engine::RenderTexture> texture)
      : _crossPromotionModel(std::move(record)), _videoPlayer(videoPlayer), _texture(std::move(texture)) {}

  /// Plays, and has the format's next promotion prepared for the next show. Rejects "Video is not ready to
  /// be displayed" while the player is not prepared.
  Promise<Record> ShowCrossPromo(const std::string& crossPromoId) override;
  /// Back on the first picture, out of the texture.
  void HideCrossPromo() override;

 private:
  Record _crossPromotionModel;
  engine::Ref<engine::VideoPlayer> _videoPlayer;
  std::shared_ptr<engine::RenderTexture> _texture;
};

}  // namespace Velkor::Services::CrossPromotion
