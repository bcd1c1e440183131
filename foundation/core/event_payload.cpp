#include "foundation/core/event_payload.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "foundation/core/plain_text.h"

namespace foundation {

std::string EventPayload::ToText() const {
  if (const auto* flag = std::get_if<bool>(&_plain)) return *flag ? "True" : "False";
  if (const auto* whole = std::get_if<std::int64_t>(&_plain)) return fmt::to_string(*whole);
  if (const auto* real = std::get_if<double>(&_plain)) return NumberText(*real);
  return std::get<std::string>(_plain);
}

bool EventPayload::ToBool() const {
  const auto* text = std::get_if<std::string>(&_plain);
  if (!text) return ToNumber() != 0;
  if (const auto flag = ParseBool(*text)) return *flag;
  RefuseConversion();
}

double EventPayload::ToNumber() const {
  if (const auto* flag = std::get_if<bool>(&_plain)) return *flag ? 1 : 0;
  if (const auto* whole = std::get_if<std::int64_t>(&_plain)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&_plain)) return *real;
  if (const auto number = ParseNumber(std::get<std::string>(_plain))) return *number;
  RefuseConversion();
}

std::int64_t EventPayload::ToInteger(std::int64_t least, std::uint64_t most) const {
  std::int64_t result = 0;
  if (const auto* whole = std::get_if<std::int64_t>(&_plain)) {
    result = *whole;
  } else {
    const double rounded = std::nearbyint(ToNumber());
    if (!(std::abs(rounded) < 0x1p63)) RefuseConversion();
    result = static_cast<std::int64_t>(rounded);
  }
  if (result < least || std::cmp_greater(result, most)) RefuseConversion();
  return result;
}

void EventPayload::RefuseConversion() const {
  throw std::invalid_argument(
      fmt::format("The event value \"{}\" does not fit its listener's type", ToText()));
}

}  // namespace foundation
