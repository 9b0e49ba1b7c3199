/*
 * Runs a real httplib server on a thread of its own and sends each GET, POST and PUT through
 * `Dispatch`, which records the request, finds a handler by its exact path and returns a reply for
 * `WriteReply` to put on the wire. One mutex guards the handlers, the recorded requests and the
 * closing flag; one condition variable announces both new requests and the shutdown. The
 * constructor returns only once the server is running, so a test can use `Url` at once.
 */
#include "support/loopback/loopback_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/x509.h>

#include <stdexcept>
#include <utility>

#include "support/patience.h"

namespace quendale {
namespace {

constexpr const char* kHost = "127.0.0.1";

// Its certificate is in date and names this host; its one flaw is that no authority signed it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    static constexpr long kValidSeconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1,
                               -1, 0);
    // Issuer and subject are the same name, and the key below signs its own certificate: that
    // makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Starts an hour in the past and ends an hour ahead, so the certificate is already valid at
    // the first handshake.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The TLS context takes its own references to both, so the local pointers may free theirs on
    // return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

void WriteReply(const LoopbackReply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.fault != LoopbackReply::Fault::DropMidway) {
        response.set_content(reply.body, "application/json");
        return;
    }
    // Promises one byte more than it sends.
    response.set_content_provider(reply.body.size() + 1, "application/json",
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      // The library calls this after the handler has returned and
                                      // the reply is gone, hence the copied body.
                                      sink.write(body.data(), body.size());
                                      // Ends the transfer early: a body of 10 bytes was announced
                                      // as 11, so the client sees the connection close before the
                                      // last one.
                                      return false;
                                  });
}

}  // namespace

LoopbackServer::LoopbackServer(Security security)
    : server(security == Security::Plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer()) {
    const auto serve = [this](const httplib::Request& incoming, httplib::Response& response) {
        LoopbackRequest request{.method = incoming.method, .path = incoming.path, .body = incoming.body};
        for (const auto& [name, value] : incoming.headers) request.headers.Set(name, value);
        WriteReply(Dispatch(request), response);
    };
    server->Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // By default the library shares its port, and tests that run side by side could be given the same one.
    server->set_socket_options([](int) {});

    // Binding here, and not on the listener thread, makes the port known before `origin` is built.
    const int port = server->bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("the loopback server has no port");
    origin = fmt::format("{}://{}:{}", security == Security::Plain ? "http" : "https", kHost, port);

    listener = std::jthread([this] { server->listen_after_bind(); });
    // A server that is not running yet cannot be stopped.
    if (!Eventually([this] { return server->is_running(); })) {
        server->stop();
        throw std::runtime_error("the loopback server does not listen");
    }
}

LoopbackServer::~LoopbackServer() {
    {
        // Without the lock, a waiter could test `closing`, find it false and miss the notification
        // before it sleeps.
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    // Requests held by `NeverAnswer` must wake before the server can finish its work. The
    // listener, declared last, is then joined first, while the server and the mutex still exist.
    changed.notify_all();
    server->stop();
}

// Replaces any earlier handler of the path. `Dispatch` runs handlers with the mutex held, so a
// handler must not call `Handle`, `Answer` or `Requests` on the same server.
void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(mutex);
    handlers[path] = std::move(handler);
}

void LoopbackServer::Answer(const std::string& path, LoopbackReply reply) {
    Handle(path, [reply = std::move(reply)](const LoopbackRequest&) { return reply; });
}

std::vector<LoopbackRequest> LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(mutex);
    // A copy made under the lock, so the caller's list stays as it is while more requests come in.
    std::vector<LoopbackRequest> found = requests;
    if (!path.empty())
        std::erase_if(found, [&](const LoopbackRequest& request) { return request.path != path; });
    return found;
}

void LoopbackServer::AwaitRequest() const {
    std::unique_lock lock(mutex);
    // The condition is tested before the first wait, so a request that came before this call
    // counts too.
    if (!changed.wait_for(lock, kPatience, [this] { return !requests.empty(); }))
        throw std::runtime_error("no request came to the loopback server");
}

// Runs on the server's worker threads. The lock is held while the handler runs, which keeps
// handlers to one at a time, but waiting on `changed` releases it, so a request that is never
// answered does not block the others.
LoopbackReply LoopbackServer::Dispatch(const LoopbackRequest& request) {
    std::unique_lock lock(mutex);
    // Recorded before the lookup, so requests that end in a 404 or get no answer are listed as
    // well.
    requests.push_back(request);
    changed.notify_all();

    const auto handler = handlers.find(request.path);
    LoopbackReply reply = handler == handlers.end() ? LoopbackReply{.status = 404} : handler->second(request);
    // Until the test ends; a client that is still waiting long after that has no limit of its own.
    if (reply.fault == LoopbackReply::Fault::NeverAnswer &&
        !changed.wait_for(lock, kPatience, [this] { return closing; }))
        ADD_FAILURE() << "a request to " << request.path << " waited for an answer that never comes";
    return reply;
}

}  // namespace quendale
