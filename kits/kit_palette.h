#pragma once

#include <string>

#include "foundation/util/ui/color_palette_scriptable.h"

namespace kits {

/// The palette of a kit whose screens use a fixed set of materials.
class KitPalette : public Velkor::Tools::UI::ColorPalette::ColorPaletteScriptable {
 public:
  const Names& requiredNames() const { return _requiredNames; }

  /// One that lacks materials starts over, and asks for each of them.
  void Validate() override;

 protected:
  explicit KitPalette(Names requiredNames) : _requiredNames(std::move(requiredNames)) {}

  /// For an authoring tool to make the material and add it.
  virtual void SubAddMaterial(const std::string& /*name*/) {}

 private:
  Names _requiredNames;
};

}  // namespace kits
