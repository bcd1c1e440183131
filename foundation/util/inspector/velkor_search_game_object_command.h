#pragma once

#include <memory>

#include "engine/console/command.h"
#include "engine/console/object_search_view.h"
#include "foundation/util/inspector/velkor_game_object_detail_view_builder.h"

namespace Velkor::Tools::Inspector {

/// The console's search, leading to the inspector.
class VelkorSearchGameObjectViewBuilder final : public engine::console::ObjectSearchView {
 private:
  void OnSelectGameObject(engine::console::Node& node) override;

  std::shared_ptr<VelkorGameObjectDetailViewBuilder> _vlkrDetailViewBuilder =
      std::make_shared<VelkorGameObjectDetailViewBuilder>();
};

/// Opens the search. The views are kept, and with them what the user typed and ticked.
class VelkorSearchGameObjectCommand final : public engine::console::Command {
 public:
  VelkorSearchGameObjectCommand() : Command("Velkor/Inspect Game Object") {}
  void Execute() override;

 private:
  std::shared_ptr<VelkorSearchGameObjectViewBuilder> _vlkrViewBuilder;
};

}  // namespace Velkor::Tools::Inspector
