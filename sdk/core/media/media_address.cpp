#include "sdk/core/media/media_address.h"

#include "engine/core/text.h"
#include "engine/storage/settings.h"
#include "foundation/net/streaming_assets.h"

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

std::string WithAlias(std::string url, std::string_view hostSetting, std::string_view aliasSetting) {
  return engine::Replaced(std::move(url), engine::Settings::Get(hostSetting).AsText(),
                          engine::Settings::Get(aliasSetting).AsText());
}

}  // namespace

std::optional<SplitUrl> GetSplittedURL(std::string_view url) {
  const std::string_view rest = Before(After(url, "://"), "://");
  const std::string_view path = Before(rest, "?");
  const std::size_t extension = path.rfind('.');
  if (extension == kNone) return std::nullopt;
  const std::string id(path.substr(0, extension));
  if (!Velkor::Tools::Scenix::StreamingAssets::StaysWithinRoot("./" + id)) return std::nullopt;
  return SplitUrl{id, std::string(Before(After(rest, "?"), "?"))};
}

std::string WithShortMediaHost(std::string url) {
  url = WithAlias(std::move(url), "productionMediaHost", "productionMediaAlias");
  return WithAlias(std::move(url), "stageMediaHost", "stageMediaAlias");
}

}  // namespace sdk
