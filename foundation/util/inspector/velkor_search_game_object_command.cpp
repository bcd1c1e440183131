/*
 * Opens a search for objects in the console and leads from a chosen object to its detail view.
 */
#include "foundation/util/inspector/velkor_search_game_object_command.h"

#include "engine/console/console.h"
#include "engine/scene/scene_object.h"

namespace Velkor::Tools::Inspector {

void VelkorSearchGameObjectViewBuilder::OnSelectGameObject(engine::console::Node& node) {
  // A node without an object is left to the base view.
  if (!node.data) return ObjectSearchView::OnSelectGameObject(node);
  _vlkrDetailViewBuilder->SetGameObject(*node.data);
  console().Push(_vlkrDetailViewBuilder);
}

void VelkorSearchGameObjectCommand::Execute() {
  // Made on the first run and pushed again on later ones, so the view is kept between them.
  if (!_vlkrViewBuilder) _vlkrViewBuilder = std::make_shared<VelkorSearchGameObjectViewBuilder>();
  KeepConsoleOpen();
  console().Push(_vlkrViewBuilder);
}

}  // namespace Velkor::Tools::Inspector
