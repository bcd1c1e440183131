/*
 * Keeps the wallet and the tap event in one record per engine, which the static methods look up at
 * each call.
 */
#include "kits/game_link.h"

#include "engine/core/engine.h"

namespace kits {
namespace {

struct Link {
  engine::Ref<engine::Tracked> wallet;
  engine::Event<> itemClicked;
};

}  // namespace

// The cast also yields null for a component that is no `CoinWallet`.
CoinWallet* GameLink::wallet() { return dynamic_cast<CoinWallet*>(engine::PerEngine<Link>().wallet.get()); }

void GameLink::SetWallet(engine::Tracked& component) { engine::PerEngine<Link>().wallet = component; }

engine::Event<>& GameLink::OnItemClicked() { return engine::PerEngine<Link>().itemClicked; }

}  // namespace kits
