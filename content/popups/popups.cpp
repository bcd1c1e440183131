/*
 * Builds two pop-ups that show an item in a spotlight, and the manager that is given one of them.
 * Both are laid out by ItemDialog: its constructor makes the card and the stage, Equip fills the
 * pop-up's image and animator fields, and captions and buttons go beneath. BuildFreeItemPopup
 * makes its screen at once and leaves it hidden, whereas BuildPopupManager only hands over the
 * function that builds the other.
 */
#include "content/popups/popups.h"

#include "content/popups/spotlight.h"
#include "content/ui/builders.h"
#include "game/meta/popups/popup_free_skin_button_bridge.h"
#include "game/meta/popups/sub_popup_free_skin.h"
#include "game/meta/popups/sub_popups.h"
#include "kits/popups/popup_button_bridges.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kStageHeight = 350;

/// A dialog with an item in the spotlight, and room beneath it for a caption and buttons.
struct ItemDialog : Dialog {
  // The base is constructed before the members, so the card already exists when the stage is put
  // on it.
  ItemDialog(SceneObject& screen, const std::string& titleKey, float height)
      : Dialog(screen, titleKey, height),
        stage(Panel(card, "Stage", theme::kSunk).Sized(kWidth - 2 * theme::kMargin, kStageHeight)) {
    stage.At(ui::kTop, 0, -kHeaderHeight).FadingTo(theme::kInk).Add<ui::Clipper>();
    Spotlight(stage, 470, theme::kViolet);
  }

  /// Gives the pop-up its two images and its animator.
  void Equip(auto& popup, float imageSize) const {
    // The animator goes on the object that holds the pop-up component, and that same object is
    // switched off after closing. The component therefore belongs on the root of the whole pop-up,
    // not on the card.
    SceneObject& screen = popup.object();
    // Both images get the same square size, and the flat one starts hidden.
    popup.image2D = SpriteImage(stage, "Picture", nullptr, engine::Vec2(imageSize)).Hidden().image();
    popup.image3D = Box(stage, "Item").Sized(imageSize, imageSize).template Add<ui::TextureImage>();
    popup.image3D->SetKeepsAspect(true);
    popup.animator = AnimatePopup(screen);
  }

  Text Caption(const std::string& key) const {
    return Text(card, key).Colored(theme::kYellow).Below(stage, 22);
  }

  Panel stage;
};

void BuildNewSkinPopup(SceneObject& root) {
  using Bridge = Velkor::Orvan::PopupsManager::PopupNewSkinButtonBridge;

  const ItemDialog dialog(MakeScreen(root, Order::Popup), "new_item.title", 632);
  auto& popup = root.Add<game::SubPopupNewSkin>();
  popup.displayMode = Velkor::Orvan::PopupsManager::PopupDisplayMode::ForcedIfAvailable;
  dialog.Equip(popup, kStageHeight - 20);
  dialog.Caption("new_item.where");
  Button(dialog.card, "new_item.close", Tone::Go)
      .At(ui::kBottom, 0, 28)
      .OnClick(root.Add<Bridge>(), &Bridge::OnClickHide);
}

}  // namespace

engine::Animator& AnimatePopup(SceneObject& screen) {
  engine::AnimatorGraph graph;
  // The close trigger is linked from Open alone. The callback that deactivates the screen is
  // handed to the closing clip, so that the object is not switched off before its animation has
  // played.
  graph.State(OpenClip())
      .State(CloseClip(engine::Callback(screen, &SceneObject::SetActive, false)))
      .Link({.to = "Open", .when = {engine::OnTrigger("open")}})
      .Link({.from = {"Open"}, .to = "Close", .when = {engine::OnTrigger("close")}});
  return screen.Add<engine::Animator>(graph, engine::TimeBase::Real);
}

game::SubPopupFreeSkin& BuildFreeItemPopup(SceneObject& scene) {
  using Bridge = game::PopupFreeSkinButtonBridge;

  const Box screen = Screen(scene, "FreeItemPopup", Order::Popup).Hidden();
  const ItemDialog dialog(screen, "free_item.title", 686);
  auto& popup = screen.Add<game::SubPopupFreeSkin>();
  popup.skinUnlockedAction = game::SubPopupFreeSkin::UnlockedAction::OpenShop;
  dialog.Equip(popup, 230);
  // The three captions are laid out at the same place, 22 below the stage, so they would overlap
  // if shown together. Each has its own field, through which the pop-up can reach it.
  popup._skintextGo = dialog.Caption("free_item.skin");
  popup._trailtextGo = dialog.Caption("free_item.trail");
  popup._tagtextGo = dialog.Caption("free_item.tag");

  auto& bridge = screen.Add<Bridge>();
  // Made first, because the other button is placed above it.
  const Button refuse = Button(dialog.card, "free_item.no_thanks", Tone::Quiet)
                            .Sized(260, 56)
                            .WithTextSize(theme::kBody)
                            .At(ui::kBottom, 0, 16)
                            .OnClick(bridge, &Bridge::OnClickHide);
  const Button watch = Button(dialog.card, "free_item.get", Tone::Ad)
                           .WithIcon(Symbol::Ad)
                           .Above(refuse, 10)
                           .OnClick(bridge, &Bridge::OnRewardedClicked);
  Pulse(watch, .04f);
  bridge.BtnRewarde = watch.button();
  return popup;
}

void BuildPopupManager(SceneObject& scene) {
  SceneObject& popups = scene.AddChild("Popups");
  auto& manager = popups.AddChild("PopupsController").Add<game::SubPopupsController>();
  // The root is the parent of the manager's own object, so whatever is put under it becomes the
  // manager's sibling.
  manager.popupsRootTransform = popups;
  manager.popupsConfig = {{"NewSkin", {"NewSkinPopup", BuildNewSkinPopup}}};
}

}  // namespace content
