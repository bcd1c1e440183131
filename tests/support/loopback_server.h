#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A real HTTP server on this device, which records what it is sent. A path without an answer gets a 404.
class LoopbackServer {
 public:
  /// A field or a file of a form, decoded.
  struct Field {
    std::string name;
    std::string value;
    std::string fileName;
    std::string contentType;
  };

  struct Request {
    std::string method;
    /// The path and query as they were on the wire.
    std::string target;
    std::string contentType;
    /// As it was on the wire; empty for a multipart form.
    std::string body;
    std::vector<Field> fields;

    /// Throws when the form has no such field.
    const Field& field(std::string_view name) const;
    std::vector<std::string> fieldNames() const;
  };

  struct Reply {
    enum class Delivery { Whole, CutShort, Never };

    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    Delivery delivery = Delivery::Whole;
  };

  /// Runs on one of the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  enum class Security { Plain, SelfSignedTls };

  explicit LoopbackServer(Security security = Security::Plain);
  ~LoopbackServer();

  /// "http://127.0.0.1:<port>", then `path`.
  std::string url(std::string_view path = {}) const;

  /// `path` is matched as it is on the wire, without its query. "*" stands for every other path.
  void Answer(std::string path, Reply reply);
  void AnswerWith(std::string path, Handler handler);

  std::vector<Request> requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
