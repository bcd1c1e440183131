/*
 * Builds a form attachment from a texture, a path or ready bytes; each route ends in the
 * constructor that takes bytes, and an unreadable path still gives an object, only without bytes.
 */
#include "foundation/net/form_file.h"

#include "engine/storage/files.h"
#include "foundation/core/hullan_log.h"
#include "foundation/util/image/image_extensions.h"

namespace Velkor::Services::DevTools::Request {
namespace {

/// All of `text` when it holds no `separator`.
std::string AfterLast(char separator, const std::string& text) {
  // Without a separator, `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole
  // text.
  return text.substr(text.rfind(separator) + 1);
}

std::string MimeTypeOf(const std::string& name) {
  // The comparison is case-sensitive: "a.png" gives "image/png", but "a.PNG" gives an empty type.
  const std::string extension = AfterLast('.', name);
  if (extension == "png") return "image/png";
  if (extension == "json") return "text/json";
  return extension == "assetbundle" ? "text" : "";
}

}  // namespace

FormFile::FormFile(const engine::Texture& texture, std::string name)
    : FormFile(Tools::Extensions::ImageExtensions::GetBytes(texture), std::move(name)) {}

FormFile::FormFile(const std::string& path, const std::string& name)
    : FormFile(GetBytes(path), name.empty() ? AfterLast('/', path) : name) {
  _path = path;
}

// `_name` must stay declared ahead of `_mimeType`, because `MimeTypeOf` reads the member after the
// argument was moved from.
FormFile::FormFile(Content bytes, std::string name, std::string mimeType)
    : _bytes(std::move(bytes)),
      _name(std::move(name)),
      _mimeType(mimeType.empty() ? MimeTypeOf(_name) : std::move(mimeType)) {}

FormFile::Content FormFile::GetBytes(const std::string& path) {
  if (const auto bytes = engine::ReadFile(path)) return Content(std::in_place, bytes->begin(), bytes->end());
  foundation::HullanLog::Log("Cannot read " + path);
  return std::nullopt;
}

}  // namespace Velkor::Services::DevTools::Request
