#include "desktop/desktop_notifier.h"

#include <array>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/host/host.h"

namespace desktop {

namespace {

/// `notify-send` reads C escapes in the body, so that "\n" there would break the line: each backslash is
/// doubled, and the body arrives as it was written.
std::string AsBody(const std::string& message) {
  std::string body;
  for (const char c : message) {
    if (c == '\\') body += '\\';
    body += c;
  }
  return body;
}

}  // namespace

void ShowDesktopNotification(const std::string& title, const std::string& message) {
  // No shell reads these, and after "--" no text can pass for an option.
  auto words = std::to_array<std::string>({"notify-send",
                                           "--app-name=" + engine::CurrentHost().application().productName,
                                           "--", title, AsBody(message)});
  std::array<char*, words.size() + 1> arguments{};
  for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();

  pid_t child = 0;
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
    return engine::Log::Warning("{} cannot be run: {}", words[0], std::generic_category().message(error));
  }
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace desktop
