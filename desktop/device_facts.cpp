/*
 * Gathers what the game asks about the machine from environment variables, system calls and a
 * small file that holds the device's id. `DataFolder` settles where the save lives, and
 * `DescribeDevice` takes such a folder, reads or creates the id there and fills in the rest.
 * Language and time zone fall back to a plain answer instead of failing.
 */
#include "desktop/device_facts.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/storage/files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

/// The first of the variables that is set to something.
std::string Environment(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, and the search goes on.
    if (value && *value) return value;
  }
  return {};
}

std::string KeptId(const fs::path& file) {
  constexpr std::size_t kLength = 32;
  // Anything but exactly 32 characters, such as a file cut short, is replaced by a new id.
  if (const auto kept = engine::ReadFile(file); kept && kept->size() == kLength) return *kept;
  // Two 64-bit numbers, padded to 16 hex digits each, give the 32 characters that the check above
  // expects.
  std::string id = fmt::format("{:016x}{:016x}", UnpredictableBits(), UnpredictableBits());
  // True only when the folder was created just now, so the permissions of an existing one are left
  // alone.
  if (fs::create_directories(file.parent_path())) fs::permissions(file.parent_path(), fs::perms::owner_all);
  engine::WriteFile(file, id);
  return id;
}

std::string Language() {
  constexpr std::pair<std::string_view, const char*> kLanguages[] = {
      {"de", "German"}, {"es", "Spanish"}, {"fr", "French"},     {"it", "Italian"}, {"ja", "Japanese"},
      {"ko", "Korean"}, {"nl", "Dutch"},   {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"},
  };
  const std::string locale = Environment({"LC_ALL", "LC_MESSAGES", "LANG"});
  // "de_DE.UTF-8" is cut to "de", and "C.UTF-8" to "C", which is not in the table and so gives
  // English. Without a separator the whole string is the code.
  const std::string code = locale.substr(0, locale.find_first_of("_.@"));
  for (const auto& [known, name] : kLanguages) {
    if (code == known) return name;
  }
  return "English";
}

std::string TimeZone() {
  constexpr std::string_view kZoneFolder = "zoneinfo/";
  std::error_code unknown;
  std::string zone = Environment({"TZ"});
  // With the error code passed in, a missing or ordinary file yields an empty path and not an
  // exception.
  if (zone.empty()) zone = fs::read_symlink("/etc/localtime", unknown);
  // "/usr/share/zoneinfo/Europe/Paris" becomes "Europe/Paris", whether it came from the link or
  // from TZ. What has no such folder in it is kept, less a leading colon.
  if (const auto at = zone.find(kZoneFolder); at != std::string::npos)
    return zone.substr(at + kZoneFolder.size());
  return zone.starts_with(':') ? zone.substr(1) : zone;
}

}  // namespace

fs::path DataFolder(std::string_view name) {
  // A relative path here is ignored, as is an unset one, and the home folder is tried next.
  if (const fs::path base = Environment({"XDG_DATA_HOME"}); base.is_absolute()) return base / name;
  if (const fs::path home = Environment({"HOME"}); !home.empty()) return home / ".local/share" / name;
  throw std::runtime_error("There is nowhere to keep the save: set HOME or XDG_DATA_HOME");
}

engine::DeviceInfo DescribeDevice(const fs::path& dataFolder) {
  utsname system{};
  uname(&system);
  return {.uniqueId = KeptId(dataFolder / "device-id"),
          .name = system.nodename,
          .model = fmt::format("Desktop {}", std::string_view(system.machine)),
          .operatingSystem =
              fmt::format("{} {}", std::string_view(system.sysname), std::string_view(system.release)),
          .language = Language(),
          .timeZone = TimeZone(),
          .debugBuild = kDebugBuild};
}

bool HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* interface = interfaces; interface && !found; interface = interface->ifa_next)
    found = (interface->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  freeifaddrs(interfaces);
  return found;
}

std::uint64_t UnpredictableBits() {
  std::random_device source;
  // The source yields fewer bits at a time than are wanted; the distribution draws as often as it
  // takes to fill all 64.
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

}  // namespace desktop
