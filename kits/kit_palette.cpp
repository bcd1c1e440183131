/*
 * Rebuilds the palette from its required names when it holds fewer materials than names; only the
 * counts are compared.
 */
#include "kits/kit_palette.h"

namespace kits {

void KitPalette::Validate() {
  ColorPaletteScriptable::Validate();
  if (materials.size() >= _requiredNames.size()) return;
  materials.clear();
  materialNames.clear();
  for (const std::string& name : _requiredNames) SubAddMaterial(name);
}

}  // namespace kits
