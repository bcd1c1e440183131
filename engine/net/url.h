#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Escapes every byte but letters, digits and "-._~", for a query's name or value.
std::string PercentEncode(std::string_view text);

/// `text` as exactly one segment of a path: as `PercentEncode`, with "." and ".." escaped too.
std::string EncodePathSegment(std::string_view text);

/// Whether this is a well-formed http or https address.
bool IsWebAddress(const std::string& url);

/// Whether this is a web address of this very device. Nothing is looked up.
bool IsLoopbackAddress(const std::string& url);

}  // namespace engine
