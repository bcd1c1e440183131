/*
 * Builds a category's tabs, page strip and dots, and joins them to CategoryScrollViewManager.
 * BuildView makes the containers and gives the manager their references, with templates for a tab
 * and a dot. The manager and the PagedScroller work on the same strip, and the scroller reports
 * page changes back to the manager through OnPageChanged.
 */
#include "content/shop/shop_category_view.h"

#include "content/shop/shop_pages.h"
#include "content/ui/builders.h"
#include "engine/render/material.h"
#include "kits/shop/screen/category_scroll_view_manager.h"
#include "kits/shop/screen/shop_category_toggle_button.h"
#include "kits/shop/shop_controller.h"

namespace content {
namespace {

using engine::Material;
using engine::SceneObject;
using Velkor::Orvan::Shop::CategoryScrollViewManager;
using Velkor::Orvan::Shop::ShopController;

/// A tab that also spells its category's name.
class NamedTab final : public Velkor::Orvan::Shop::SubShopCategoryToggleButton {
 public:
  // Set by the scene.
  engine::Ref<ui::Label> _caption;

  // `index` must be set before this runs, since `at` throws for a number outside the category
  // list. A category named "Hats" gives the object name "Hats Tab" and the text key
  // "shop.tab.Hats".
  void UpdateUI(bool selected) override {
    SubShopCategoryToggleButton::UpdateUI(selected);
    const std::string& category = ShopController::Instance().categories.at(index).name;
    object().SetName(category + " Tab");
    _caption->SetKey("shop.tab." + category);
    _caption->SetColor(selected ? engine::kWhite : theme::kMuted);
  }
};

void BuildTab(SceneObject& root) {
  const Box area = Box(root).Sized(0, kShopTabHeight);
  area.Add<ui::Image>(engine::kClear);
  const Panel face(area, "Face", engine::kWhite);
  face.image().SetContour({.cornerRadius = 18, .squareBottom = true});
  const Box words = Row(face, "Words", 8).Filling(10, 0);

  // Logo and caption are built empty because the template does not know its category. UpdateUI
  // fills the caption once `index` is set.
  auto& tab = root.Add<NamedTab>();
  tab.notSelectedOffset = 7;
  tab.BorderImg = face.image();
  tab.BorderSelectedMat = Material::Unlit("Selected tab", theme::kInk);
  tab.BorderNotSelectedMat = Material::Unlit("Tab", theme::kPanel);
  tab.LogoImg = SpriteImage(Box(words, "Logo").Sized(30, 30), "Picture", nullptr, {}).Filling().image();
  tab.LogoNotSelectedMat = engine::kWhite.WithAlpha(.6f);
  tab._caption = Text::Literal(words, "Caption", {}, theme::kBody).label();
  root.Add<ui::Button>().OnClick.Add(tab, &NamedTab::OnClick);
}

void BuildDot(SceneObject& root) {
  const Box dot = Box(root).Sized(11, 11);
  Panel(dot, "Unlit", theme::kRaised, Panel::kRound);
  // The negative margin lets the lit mark reach one unit past the unlit one on each side, 13
  // against 11, so it covers the rim.
  dot.Add<ui::Toggle>().SetMark(Panel(dot, "Lit", engine::kWhite, Panel::kRound).Filling(-1, -1));
}

void BuildView(SceneObject& root) {
  const Box area(root);
  auto& view = area.Add<CategoryScrollViewManager>();

  // Before the sheet, which hides the foot of a tab that sits lower.
  const Box tabs = Row(area, "Tabs", 6).Sized(496, kShopTabHeight).At(ui::kTop, 0, kShopTabHeight - 1);
  // The row is raised by 57 but is 58 high, so its foot reaches one unit under the sheet and no
  // gap shows.
  tabs.object().Require<ui::RowLayout>()._sharesLength = true;
  view.togglesBG = view.togglesHolder = tabs.object();
  view.toggleButtonTemplate = {"Tab", BuildTab};
  Backdrop(area, theme::kInk);

  const Box window(area, "Pages");
  window.Add<ui::Image>(engine::kClear);
  window.Add<ui::Clipper>();
  const Box strip(window, "Strip");
  view.pagesHolder = strip.object();
  view.content = strip.widget();
  view.dotTemplate = {"Dot", BuildDot};

  auto& scroller = window.Add<ui::PagedScroller>();
  scroller._content = strip.widget();
  // Placed by its lower edge: 114 - 8 = 106, and half the height of 16 brings the middle of the
  // dots to kShopDotsHeight.
  scroller._pagination =
      Row(area, "Dots", 12).Sized(200, 16).At(ui::kBottom, 0, kShopDotsHeight - 8).object();
  scroller.OnPageChanged.Add(view, &CategoryScrollViewManager::UpdateShopPageName);
  view.horizontalScrollSnap = scroller;
}

}  // namespace

engine::Template ShopCategoryViewTemplate() { return {"Category", BuildView}; }

}  // namespace content
