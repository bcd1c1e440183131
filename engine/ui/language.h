#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/event.h"

namespace engine::ui {

/// The current language, and every text that a player reads. The table is all the files of `assets/text/`,
/// one for each feature:
///
///     { "menu.shop": { "English": "SHOP", "French": "BOUTIQUE" } }
///
/// A file that leaves a language out, or repeats a key, is refused.
class Language {
 public:
  /// In English: "English", "French".
  static const std::vector<std::string>& Names();

  /// The player's last choice; before any, the device's language if the table has it, else English.
  static const std::string& current();
  /// A name that the table does not have changes nothing.
  static void SetCurrent(std::string_view name);
  static Event<>& OnChanged();
  /// Differs after every change, and is never 0.
  static int revision();

  static bool Has(std::string_view key);
  /// The arguments take the places of "{0}", "{1}"... An unknown key is logged as an error and stands for
  /// itself.
  template <class... Args>
  static std::string Text(std::string_view key, const Args&... arguments) {
    return TextWith(key, std::vector<std::string>{fmt::to_string(arguments)...});
  }
  static std::string TextWith(std::string_view key, std::span<const std::string> arguments);
};

}  // namespace engine::ui
