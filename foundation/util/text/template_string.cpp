#include "foundation/util/text/template_string.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace Hullan::Tools::Class {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string TemplateString::replace(std::string input, const TemplateValues& replacement,
                                    const TemplatePattern& templatePredica) {
  for (const auto& [key, value] : replacement) {
    const std::string pattern = templatePredica ? templatePredica(key) : "{{" + key + "}}";
    engine::Log::Info("replacement string {}", pattern);
    input = engine::Replaced(std::move(input), pattern, value);
  }
  return input;
}

std::string TemplateFile::replace(const std::filesystem::path& inputFile,
                                  const std::filesystem::path& outputFile, const TemplateValues& replacement,
                                  const TemplatePattern& templatePredica) {
  auto input = engine::ReadFile(inputFile);
  if (!input) throw std::runtime_error("Cannot read the template " + inputFile.string());
  if (input->starts_with(kByteOrderMark)) input->erase(0, kByteOrderMark.size());
  std::string filled = TemplateString::replace(*std::move(input), replacement, templatePredica);
  engine::WriteFile(outputFile, filled);
  return filled;
}

}  // namespace Hullan::Tools::Class
