#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/scenix_singleton.h"
#include "kits/popups/popup.h"
#include "kits/popups/popup_color_palette_scriptable.h"

namespace Velkor::Orvan::PopupsManager {

/// One pop-up of the manager.
struct PopupConfig {
  std::string id;
  /// Its root carries a `Popup`.
  engine::Template popupTemplate;
  /// Filled in by the manager.
  engine::Ref<Popup> popup;
};

/// Makes a scene's pop-ups when it wakes, and shows one on request. Every search and every tie goes by the
/// order of `popupsConfig`.
class PopupsController : public foundation::ScenixSingleton<PopupsController> {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> popupsRootTransform;
  std::vector<PopupConfig> popupsConfig;
  /// For authoring tools.
  std::shared_ptr<PopupColorPaletteScriptable> colorPalette;

  /// How often `ShowPopup` has been called.
  int showPopupCounter() const { return _showPopupCounter; }

  /// An empty id leaves the choice to `ShowRandomPopup`; an unknown one is logged as an error.
  virtual void ShowPopup(const std::string& id, bool forceShow = false);
  virtual void ShowGDPRPopup(const std::string& location);
  /// Of those that can be shown: the best forced one, or else one drawn by weight.
  virtual void ShowRandomPopup();
  virtual std::vector<const PopupConfig*> GetDisplayablePopups();

  // Null, or empty, when there is none.
  virtual Popup* GetPopupById(const std::string& id);
  template <std::derived_from<Popup> T>
  T* GetPopupById(const std::string& id) {
    return dynamic_cast<T*>(GetPopupById(id));
  }
  template <std::derived_from<Popup> T>
  T* GetPopupOfType() const {
    const auto all = GetAllPopupsOfType<T>();
    return all.empty() ? nullptr : all.front().get();
  }
  template <std::derived_from<Popup> T>
  std::vector<engine::Ref<T>> GetAllPopupsOfType() const {
    std::vector<engine::Ref<T>> found;
    for (const PopupConfig& config : popupsConfig) {
      if (const auto popup = config.popup.As<T>()) found.push_back(popup);
    }
    return found;
  }

 protected:
  /// Throws at the first id that is repeated; the pop-ups before it can be used.
  void OnWake() override;

 private:
  std::map<std::string, engine::Ref<Popup>> _popupsById;
  int _showPopupCounter = 0;
};

}  // namespace Velkor::Orvan::PopupsManager
