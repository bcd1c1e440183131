#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace Velkor::Services::DevTools::Request {

/// A file attached to a form post. Where no type is given, the name's extension decides it.
class FormFile {
 public:
  using Content = std::optional<std::vector<std::uint8_t>>;

  /// As PNG.
  FormFile(const engine::Texture& texture, std::string name);
  /// Without a name, it takes the last part of the path.
  explicit FormFile(const std::string& path, const std::string& name = {});
  FormFile(Content bytes, std::string name, std::string mimeType = {});

  /// Empty unless it was made from a path.
  const std::string& Path() const { return _path; }
  /// None when the path could not be read.
  const Content& Bytes() const { return _bytes; }
  const std::string& Name() const { return _name; }
  /// Empty for an extension that has no known type.
  const std::string& MimeType() const { return _mimeType; }

  /// A failure is logged, and gives none.
  static Content GetBytes(const std::string& path);

 private:
  std::string _path;
  Content _bytes;
  std::string _name;
  std::string _mimeType;
};

}  // namespace Velkor::Services::DevTools::Request
