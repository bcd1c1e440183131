/*
 * Checks that the kits' colour palettes hold either their full set of required materials or start
 * over. Validate compares what was added with requiredNames; an incomplete palette is emptied and
 * then offered the chance to refill itself through SubAddMaterial.
 */
#include "kits/chest_room/chest_room_color_palette_scriptable.h"
#include "kits/popups/popup_color_palette_scriptable.h"
#include "kits/shop/screen/shop_color_palette_scriptable.h"
#include "tests/support/engine_test.h"

namespace Velkor::Orvan {
namespace {

using KitPalettes = EngineTest;

template <class Palette>
void ExpectKeptOnlyWhenComplete(std::size_t materials) {
  Palette palette;
  for (const std::string& name : palette.requiredNames())
    palette.AddMaterial(name, engine::Material::Unlit(name));
  palette.Validate();
  EXPECT_EQ(palette.materials.size(), materials);

  // One missing name is enough for Validate to discard the others too, names and materials alike.
  palette.RemoveMaterial(palette.requiredNames().back());
  palette.Validate();
  EXPECT_TRUE(palette.materials.empty() && palette.materialNames.empty());
}

TEST_F(KitPalettes, OneThatLacksAMaterialStartsOver) {
  ExpectKeptOnlyWhenComplete<Shop::ShopColorPaletteScriptable>(17);
  ExpectKeptOnlyWhenComplete<ChestRoom::ChestRoomColorPaletteScriptable>(10);
  ExpectKeptOnlyWhenComplete<PopupsManager::PopupColorPaletteScriptable>(12);
}

TEST_F(KitPalettes, AnAuthoringToolIsAskedForEachMaterialInOrder) {
  struct Authored final : PopupsManager::PopupColorPaletteScriptable {
    // Validate calls this for each required name after emptying the palette, which is why "Stray"
    // is gone and the order matches.
    void SubAddMaterial(const std::string& name) override {
      AddMaterial(name, engine::Material::Unlit(name));
    }
  } palette;
  palette.AddMaterial("Stray", nullptr);
  palette.Validate();
  EXPECT_EQ(palette.materialNames, palette.requiredNames());
}

}  // namespace
}  // namespace Velkor::Orvan
