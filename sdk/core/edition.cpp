#include "sdk/core/edition.h"

#include "engine/core/engine.h"
#include "engine/storage/settings.h"

namespace sdk {

const Edition& Edition::Current() { return engine::PerEngine<Edition>(); }

void Edition::Use(Edition edition) { engine::PerEngine<Edition>() = std::move(edition); }

std::string Edition::AddressOf(std::string_view hostSetting) const {
  return _scheme + "://" + engine::Settings::Get(hostSetting).AsText();
}

}  // namespace sdk
