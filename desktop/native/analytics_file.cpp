/*
 * Appends events as lines to a file of bounded size. `Append` checks the length of the line, has
 * `MakeRoom` drop old lines if the new one would not fit, and then writes it. Exceptions from
 * these steps end in a warning there, so the caller goes on.
 */
#include "desktop/native/analytics_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/host/host.h"
#include "engine/storage/file_steps.h"
#include "engine/storage/files.h"

namespace desktop {
namespace {

constexpr std::size_t kHalf = AnalyticsFile::kMostBytes / 2;

void MakeRoom(const std::filesystem::path& path, std::size_t needed) {
  std::error_code missing;
  const auto size = std::filesystem::file_size(path, missing);
  // A file that does not exist yet needs no room; the append creates it.
  if (missing || size + needed <= AnalyticsFile::kMostBytes) return;
  const std::string lines = engine::ReadFile(path).value_or("");
  // The search starts half the limit before the end and cuts after the next line break, so only
  // whole lines remain, and less than half the limit. With no break there, nothing is kept.
  const auto cut = lines.find('\n', lines.size() - std::min(lines.size(), kHalf));
  engine::WriteFile(path, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

// Without a sync: a lost line is not worth a late frame.
void AppendBytes(const std::filesystem::path& path, std::string_view bytes) {
  const engine::FileDescriptor file(
      open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!file || write(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
    throw std::system_error(errno, std::generic_category(), path);
  }
}

}  // namespace

std::filesystem::path AnalyticsFile::Path() { return engine::CurrentHost().dataFolder() / "analytics.jsonl"; }

void AnalyticsFile::Append(std::string_view event) {
  const std::string line = std::string(event) + '\n';
  try {
    // A line of at most half the limit is sure to fit beside what `MakeRoom` keeps.
    if (line.size() > kHalf) throw std::length_error("it is too long");
    MakeRoom(Path(), line.size());
    AppendBytes(Path(), line);
  } catch (const std::exception& error) {
    engine::Log::Warning("An analytics event was not recorded: {}", error.what());
  }
}

}  // namespace desktop
