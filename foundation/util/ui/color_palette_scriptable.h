#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"

namespace Velkor::Tools::UI::ColorPalette {

/// Named sets of colours for a screen's materials, so that one choice recolours the whole screen. Whatever
/// uses an index, `selectedSave` included, throws `std::out_of_range` for a bad one and changes nothing.
class ColorPaletteScriptable {
 public:
  using Names = std::vector<std::string>;
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  /// A colour for each material's name.
  struct ColorPaletteSave {
    explicit ColorPaletteSave(std::string saveName, engine::Color color = engine::kWhite,
                              const Names& names = {});

    /// False when it has the name already.
    bool AddMaterial(const std::string& materialName, engine::Color color = engine::kWhite);
    bool RemoveMaterial(std::string_view materialName);
    ColorPaletteSave Clone(std::string newName) const;
    /// White for a name that it does not have.
    engine::Color ColorOf(std::string_view materialName) const;

    std::string name;
    Names materialNames;
    std::vector<engine::Color> materialColors;
  };

  virtual ~ColorPaletteScriptable() = default;

  /// Adds it to every save, in white. False when the name is taken.
  bool AddMaterial(const std::string& name, std::shared_ptr<engine::Material> material);
  bool RemoveMaterial(std::string_view name);

  bool ApplySave(const ColorPaletteSave& save) const;
  /// This form alone changes `selectedSave`.
  bool ApplySave(int index);
  /// False when no save has that name.
  bool ApplySave(std::string_view name) const;
  bool ApplyCurrentSave() { return ApplySave(selectedSave); }

  // None of these applies anything.
  void CreateSave(std::string name) { CreateSave(std::move(name), materialNames); }
  void CreateSave(std::string name, const Names& names) {
    CreateSave(std::move(name), engine::kWhite, names);
  }
  void CreateSave(std::string name, engine::Color color, const Names& names);
  void DuplicateCurrentSave(std::string name);
  void DeleteCurrentSave();

  std::vector<ColorPaletteSave>& GetSaves() { return saves; }
  Names& GetMaterialNames() { return materialNames; }
  Materials& GetMaterials() { return materials; }
  ColorPaletteSave& GetCurrentSave();

  /// Makes sure that there is a save, and that one is selected.
  virtual void Validate();

  int selectedSave = 0;
  /// One for each of `materials`.
  Names materialNames;
  Materials materials;
  std::vector<ColorPaletteSave> saves;
};

}  // namespace Velkor::Tools::UI::ColorPalette
