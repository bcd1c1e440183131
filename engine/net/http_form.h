#pragma once

#include <string>
#include <vector>

#include "engine/net/http_message.h"

namespace engine {

/// The fields and files of a post, sent in the order they were added.
class HttpForm {
 public:
  void AddField(std::string name, std::string value);
  /// With no content type, the file goes as plain bytes.
  void AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType = {});

  /// Multipart when the form holds a file, else URL-encoded.
  HttpBody Encode() const;

 private:
  struct Entry {
    std::string name;
    std::string value;
    std::string fileName;
    /// Empty for a field.
    std::string contentType;
  };

  HttpBody EncodeAsQuery() const;
  HttpBody EncodeAsMultipart() const;
  std::string UnusedBoundary() const;

  std::vector<Entry> _entries;
};

}  // namespace engine
