#include "foundation/util/ui/color_palette_scriptable.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Velkor::Tools::UI::ColorPalette {
namespace {

using engine::Color;
using Save = ColorPaletteScriptable::ColorPaletteSave;
using Names = ColorPaletteScriptable::Names;

template <class T>
bool AddNamed(Names& names, std::vector<T>& values, const std::string& name, T value) {
  if (std::ranges::count(names, name) > 0) return false;
  names.push_back(name);
  values.push_back(std::move(value));
  return true;
}

template <class T>
bool RemoveNamed(Names& names, std::vector<T>& values, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return false;
  values.erase(values.begin() + (found - names.begin()));
  names.erase(found);
  return true;
}

}  // namespace

Save::ColorPaletteSave(std::string saveName, Color color, const Names& names) : name(std::move(saveName)) {
  for (const std::string& materialName : names) AddMaterial(materialName, color);
}

bool Save::AddMaterial(const std::string& materialName, Color color) {
  return AddNamed(materialNames, materialColors, materialName, color);
}

bool Save::RemoveMaterial(std::string_view materialName) {
  return RemoveNamed(materialNames, materialColors, materialName);
}

Save Save::Clone(std::string newName) const {
  Save copy = *this;
  copy.name = std::move(newName);
  return copy;
}

Color Save::ColorOf(std::string_view materialName) const {
  const auto found = std::ranges::find(materialNames, materialName);
  return found == materialNames.end() ? engine::kWhite : materialColors.at(found - materialNames.begin());
}

bool ColorPaletteScriptable::AddMaterial(const std::string& name,
                                         std::shared_ptr<engine::Material> material) {
  if (!AddNamed(materialNames, materials, name, std::move(material))) return false;
  for (Save& save : saves) save.AddMaterial(name);
  return true;
}

bool ColorPaletteScriptable::RemoveMaterial(std::string_view name) {
  // `name` may be one of the very strings that are erased.
  const std::string removed(name);
  if (!RemoveNamed(materialNames, materials, removed)) return false;
  for (Save& save : saves) save.RemoveMaterial(removed);
  return true;
}

bool ColorPaletteScriptable::ApplySave(const Save& save) const {
  for (std::size_t i = 0; i < materialNames.size(); ++i) {
    if (const auto& material = materials.at(i)) {
      material->SetColor(save.ColorOf(materialNames[i]));
    } else {
      engine::Log::Info("Color Palette: Material `{}` is null, can't apply color.", materialNames[i]);
    }
  }
  return true;
}

bool ColorPaletteScriptable::ApplySave(int index) {
  ApplySave(saves.at(index));
  selectedSave = index;
  return true;
}

bool ColorPaletteScriptable::ApplySave(std::string_view name) const {
  const auto found = std::ranges::find(saves, name, &Save::name);
  return found != saves.end() && ApplySave(*found);
}

void ColorPaletteScriptable::CreateSave(std::string name, Color color, const Names& names) {
  saves.push_back(Save(std::move(name), color, names));
}

void ColorPaletteScriptable::DuplicateCurrentSave(std::string name) {
  saves.push_back(saves.at(selectedSave).Clone(std::move(name)));
  selectedSave = static_cast<int>(saves.size()) - 1;
}

void ColorPaletteScriptable::DeleteCurrentSave() {
  saves.erase(saves.begin() + (&saves.at(selectedSave) - saves.data()));
  selectedSave = 0;
}

Save& ColorPaletteScriptable::GetCurrentSave() {
  if (saves.empty()) Validate();
  return saves.at(selectedSave);
}

void ColorPaletteScriptable::Validate() {
  if (saves.empty()) CreateSave("White");
  if (selectedSave < 0 || selectedSave >= std::ssize(saves)) ApplySave(0);
}

}  // namespace Velkor::Tools::UI::ColorPalette
