#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Hullan::Tools::Class {

/// Keys and their values, in the order they are filled in: a value may hold a later key's placeholder.
using TemplateValues = std::vector<std::pair<std::string, std::string>>;
/// Gives a key's placeholder. With none, it is "{{key}}".
using TemplatePattern = std::function<std::string(const std::string& key)>;

/// Fills in placeholders. No character of a key or a value has a special meaning.
class TemplateString {
 public:
  static std::string replace(std::string input, const TemplateValues& replacement,
                             const TemplatePattern& templatePredica = {});
};

class TemplateFile {
 public:
  /// Writes the filled text to `outputFile`, and answers it. Throws when either file fails.
  static std::string replace(const std::filesystem::path& inputFile, const std::filesystem::path& outputFile,
                             const TemplateValues& replacement, const TemplatePattern& templatePredica = {});
};

}  // namespace Hullan::Tools::Class
