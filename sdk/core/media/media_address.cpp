#include "sdk/core/media/media_address.h"

#include "engine/storage/settings.h"

namespace sdk {
namespace {

constexpr auto kNone = std::string_view::npos;

std::string_view Before(std::string_view text, std::string_view mark) {
  return text.substr(0, text.find(mark));
}

std::string_view After(std::string_view text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  return at == kNone ? std::string_view() : text.substr(at + mark.size());
}

bool StaysInItsFolder(const std::string& id) {
  return ('/' + id + '/').find("/../") == kNone && id.find_first_of(std::string_view("\\\0", 2)) == kNone;
}

void ReplaceHost(std::string& url, std::string_view hostSetting, std::string_view aliasSetting) {
  const std::string host = engine::Settings::Get(hostSetting).AsText();
  const std::size_t at = host.empty() ? kNone : url.find(host);
  if (at != kNone) url.replace(at, host.size(), engine::Settings::Get(aliasSetting).AsText());
}

}  // namespace

std::optional<SplitUrl> GetSplittedURL(std::string_view url) {
  const std::string_view rest = Before(After(url, "://"), "://");
  const std::string_view path = Before(rest, "?");
  const std::size_t extension = path.rfind('.');
  if (extension == kNone) return std::nullopt;
  const std::string id(path.substr(0, extension));
  if (!StaysInItsFolder(id)) return std::nullopt;
  return SplitUrl{id, std::string(Before(After(rest, "?"), "?"))};
}

std::string WithShortMediaHost(std::string url) {
  ReplaceHost(url, "productionMediaHost", "productionMediaAlias");
  ReplaceHost(url, "stageMediaHost", "stageMediaAlias");
  return url;
}

}  // namespace sdk
