#pragma once

#include <cstdio>
#include <memory>

#include <curl/curl.h>

#include "engine/net/http_transport.h"

namespace engine {

/// One request as libcurl's handle, and the reply as it comes in. Private to the transport.
class CurlTransfer {
 public:
  CurlTransfer(HttpTransport::RequestId id, HttpRequest request, NetworkReach reach);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* handle() const { return _handle.get(); }
  /// False when the request's body file cannot be made.
  bool usable() const { return _request.bodyFile.empty() || _file; }
  HttpTransport::Finished Finish(CURLcode result);

 private:
  static std::size_t OnHeader(char* line, std::size_t size, std::size_t count, void* transfer);
  static std::size_t OnBody(char* bytes, std::size_t size, std::size_t count, void* transfer);
  static int RefuseOtherHosts(void* resolver, void* reserved, void* transfer);

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle(), option, value);
  }
  void SetBody(const HttpBody& body);
  /// False once the reply has outgrown its bound.
  bool Count(std::size_t bytes);
  std::string Describe(CURLcode failure) const;
  /// False when the body file cannot take them.
  bool Keep(const char* bytes, std::size_t count);

  HttpTransport::RequestId _id;
  HttpRequest _request;
  HttpResponse _response;
  std::size_t _receivedBytes = 0;
  std::unique_ptr<std::FILE, decltype(&std::fclose)> _file{nullptr, std::fclose};
  bool _fileFailed = false;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine
