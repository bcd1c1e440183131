#pragma once

#include <fmt/format.h>

#include "foundation/core/hullan_log.h"

namespace Velkor::Orvan::Shop {

/// An info line of the source `Shop`.
template <class... Args>
void LogShop(fmt::format_string<Args...> format, Args&&... arguments) {
  foundation::HullanLog::Log(foundation::LogSource::Shop,
                             fmt::format(format, std::forward<Args>(arguments)...));
}

}  // namespace Velkor::Orvan::Shop
