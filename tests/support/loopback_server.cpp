/*
 * Serves prepared replies over HTTP or HTTPS and records each request before answering it. The GET
 * and POST routes turn the library's request into a plain Request and pass it to State::Serve,
 * which looks up a handler by path. The server's threads and the test share the handlers and the
 * records, guarded by one mutex. The destructor first releases replies that are being withheld,
 * then stops the server and joins its thread.
 */
#include "tests/support/loopback_server.h"

// The library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <condition_variable>
#include <ranges>
#include <thread>

#include <httplib.h>

namespace {

constexpr const char* kAddress = "127.0.0.1";

/// The certificate is right for the address and in date: all that it lacks is a signer whom anyone trusts.
std::unique_ptr<httplib::Server> NewSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kAddress), -1,
                             -1, 0);
  // Issuer and subject are the same name, and the key signs its own certificate, which makes it
  // self-signed.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last because the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

LoopbackServer::Request ReadHead(const httplib::Request& request) {
  return {request.method, request.target, request.get_header_value("Content-Type")};
}

LoopbackServer::Request ReadForm(const httplib::Request& request, const httplib::ContentReader& read) {
  LoopbackServer::Request form = ReadHead(request);
  const bool multipart = request.is_multipart_form_data();
  // `open` runs at the start of each part, so the bytes that follow belong to the last field;
  // other bodies are kept as raw text.
  const auto append = [&](const char* bytes, std::size_t count) {
    (multipart ? form.fields.back().value : form.body).append(bytes, count);
    return true;
  };
  const auto open = [&](const httplib::MultipartFormData& part) {
    form.fields.push_back({part.name, {}, part.filename, part.content_type});
    return true;
  };
  multipart ? read(open, append) : read(append);

  // One pair at a time, because the library's own table would lose their order.
  for (const auto pair : std::views::split(form.body, '&')) {
    // The body "b=1&a=2&b=3" yields the fields b, a, b. A multipart form leaves `body` empty, so
    // nothing is added to its fields here.
    httplib::Params decoded;
    httplib::detail::parse_query_text(std::string(pair.begin(), pair.end()), decoded);
    for (const auto& [name, value] : decoded) form.fields.push_back({name, value});
  }
  return form;
}

}  // namespace

struct LoopbackServer::State {
  void Serve(const Request& request, httplib::Response& response) {
    // The lock is held while the handler runs, so handlers run one at a time, and one that calls
    // requests() or AnswerWith() on the same server would deadlock.
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // With no "?" in the target, find gives npos and substr keeps all of it.
    auto handler = handlers.find(request.target.substr(0, request.target.find('?')));
    if (handler == handlers.end()) handler = handlers.find("*");
    const Reply reply = handler == handlers.end() ? Reply{.status = 404} : handler->second(request);

    // Waiting releases the mutex, so other requests are still served meanwhile.
    if (reply.delivery == Reply::Delivery::Never) stopped.wait(lock, [this] { return stopping; });
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.delivery == Reply::Delivery::CutShort) {
      // The announced length is one byte more than is sent: for "abc" the client is promised 4
      // bytes and gets 3. The reply is captured by copy because the provider runs after Serve has
      // returned.
      response.set_content_provider(reply.body.size() + 1, "text/plain", [reply](auto, auto, auto& sink) {
        sink.write(reply.body.data(), reply.body.size());
        return false;
      });
    } else {
      response.body = reply.body;
    }
  }

  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;
  std::jthread thread;
};

LoopbackServer::LoopbackServer(Security security) : _state(std::make_unique<State>()) {
  const bool plain = security == Security::Plain;
  _state->server = plain ? std::make_unique<httplib::Server>() : NewSelfSignedServer();
  httplib::Server& server = *_state->server;
  // Stopping would wait for connections that are kept alive.
  server.set_keep_alive_max_count(1);
  server.Get(".*",
             [this](const auto& request, auto& response) { _state->Serve(ReadHead(request), response); });
  server.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
    _state->Serve(ReadForm(request, read), response);
  });

  const int port = server.bind_to_any_port(kAddress);
  if (port < 0) throw std::runtime_error("The loopback server found no port");
  _state->origin = fmt::format("{}://{}:{}", plain ? "http" : "https", kAddress, port);
  _state->thread = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Changed under the mutex, so that a thread about to wait can't miss the wake-up. The lock
    // must be gone before stop(), since woken threads need it to finish.
    const std::scoped_lock lock(_state->mutex);
    _state->stopping = true;
  }
  _state->stopped.notify_all();
  _state->server->stop();
  _state->thread.join();
}

std::string LoopbackServer::url(std::string_view path) const { return _state->origin + std::string(path); }

void LoopbackServer::Answer(std::string path, Reply reply) {
  AnswerWith(std::move(path), [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::AnswerWith(std::string path, Handler handler) {
  const std::scoped_lock lock(_state->mutex);
  _state->handlers[std::move(path)] = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  const std::scoped_lock lock(_state->mutex);
  return _state->requests;
}

const LoopbackServer::Field& LoopbackServer::Request::field(std::string_view name) const {
  // The first field of that name wins. The reference points into this Request, so a temporary one
  // must be stored before its field is kept.
  const auto found = std::ranges::find(fields, name, &Field::name);
  if (found == fields.end()) throw std::out_of_range(fmt::format("The form has no field \"{}\"", name));
  return *found;
}

std::vector<std::string> LoopbackServer::Request::fieldNames() const {
  std::vector<std::string> names;
  std::ranges::transform(fields, std::back_inserter(names), &Field::name);
  return names;
}
