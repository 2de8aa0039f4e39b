/*
 * Runs an httplib TLS server on a background thread. Start binds the port on the calling thread
 * and then listens on the new one, and the destructor stops the server and joins it, after making
 * sure that the stop cannot come too early.
 */
#include "tests/engine/net/TestHttpsServer.h"

#include "engine/base/Format.h"

#include <openssl/ssl.h>

TestHttpsServer::TestHttpsServer(const std::string& certificate, const std::string& key,
                                 const std::string& clientAuthority)
    : routes(certificate.c_str(), key.c_str(), clientAuthority.empty() ? nullptr : clientAuthority.c_str()) {
    if (!routes.is_valid())
        throw std::runtime_error("the test server cannot load its certificate");
    routes.set_tcp_nodelay(true);
}

TestHttpsServer::~TestHttpsServer() {
    // A stop before the server runs would be lost, and the server would then wait for a connection forever.
    while (thread.joinable() && !listenEnded && !routes.is_running())
        std::this_thread::yield();
    routes.stop();
    if (thread.joinable())
        thread.join();
}

void TestHttpsServer::Start() {
    // Bound before the thread starts, so Url has the real port as soon as Start returns.
    port = routes.bind_to_any_port("127.0.0.1");
    if (port <= 0)
        throw std::runtime_error("the test server cannot listen");
    thread = std::thread([this] {
        routes.listen_after_bind();
        // Releases the destructor's wait if listening fails or ends by itself, when is_running
        // would not become true any more.
        listenEnded = true;
    });
}

std::string TestHttpsServer::Url(std::string_view path, std::string_view host) const {
    return Format("https://{0}:{1}{2}", host, port, path);
}

std::string TestHttpsServer::ClientName(const httplib::Request& request) {
    // The "get1" call hands over a reference of our own, which X509_free below gives back.
    X509* certificate = request.ssl ? SSL_get1_peer_certificate(request.ssl) : nullptr;
    if (!certificate)
        return "nobody";
    char name[256] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(certificate), NID_commonName, name, sizeof name);
    X509_free(certificate);
    return name;
}
