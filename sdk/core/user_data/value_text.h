#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "sdk/core/names.h"

/// Values as JSON text, and back: bools, numbers, texts, records, vectors of these, and `std::optional` for a
/// value that may be null. Numbers do not pass through a JSON node, so a 64-bit one keeps all its digits.
namespace sdk::ValueText {

/// Throws a `std::invalid_argument` that quotes `text`.
[[noreturn]] void Refuse(std::string_view text, std::string_view wanted);
/// What lies within the quotes of a JSON string, unescaped. Any other text stays as it is.
std::string Unquoted(std::string_view text);
/// The text of each element of a JSON array.
std::vector<std::string> Elements(std::string_view array);

template <class T>
concept Nullable = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
std::string Write(const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return fmt::to_string(value);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return JSONNode(value).ToString();
  } else if constexpr (std::derived_from<T, JSONBasedClass>) {
    return value.ToJSON().ToString();
  } else if constexpr (Nullable<T>) {
    return value ? Write(*value) : "null";
  } else {
    std::vector<std::string> elements;
    for (const auto& element : value) elements.push_back(Write(element));
    return fmt::format("[{}]", fmt::join(elements, ","));
  }
}

/// Throws when the text is not a `T`. A value may come within quotes, as pushed ones travel.
template <class T>
T Read(std::string_view json) {
  const std::string text = Unquoted(json);
  T value{};
  if constexpr (std::same_as<T, bool>) {
    if (text != "true" && text != "false") Refuse(json, "a bool");
    value = text == "true";
  } else if constexpr (std::is_arithmetic_v<T>) {
    const auto number = engine::ParseExactly<T>(text);
    if (!number) Refuse(json, "a number of that kind");
    value = *number;
  } else if constexpr (std::same_as<T, std::string>) {
    value = text;
  } else if constexpr (std::derived_from<T, JSONBasedClass>) {
    const JSONObject object = JSONNode::Parse(text).AsObject();
    if (!object) Refuse(json, "an object");
    value.Init(object);
  } else if constexpr (Nullable<T>) {
    if (json != "null") value = Read<typename T::value_type>(json);
  } else {
    for (const std::string& element : Elements(text)) value.push_back(Read<typename T::value_type>(element));
  }
  return value;
}

}  // namespace sdk::ValueText
