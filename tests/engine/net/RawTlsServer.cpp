/*
 * Serves a single TLS connection on a thread of its own and keeps the request's bytes. The
 * constructor binds the port before it starts the thread, so the URL is usable at once; Serve then
 * reads until IsComplete is satisfied, stores the request under the mutex and replies. The
 * destructor joins the thread before it frees what the thread uses.
 */
#include "tests/engine/net/RawTlsServer.h"

#include "engine/base/Format.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

/// True once the head and as much body as it announces have arrived.
bool IsComplete(const std::string& request) {
    const size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return false;
    std::string head = request.substr(0, headEnd);
    // Header names may come in any case, so the search runs on a lowercase copy.
    std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t field = head.find("\r\ncontent-length:");
    // 17 is the length of the searched text, line break and colon included; stoul skips the space
    // after it and stops at the line's end. With a head of 100 bytes and a length of 28, the
    // request is complete at 100 + 4 + 28 = 132 bytes.
    const size_t length = field == std::string::npos ? 0 : std::stoul(head.substr(field + 17));
    return request.size() >= headEnd + 4 + length;
}

} // namespace

RawTlsServer::RawTlsServer(const std::string& certificate, const std::string& key, std::string reply)
    : context(SSL_CTX_new(TLS_server_method())), reply(std::move(reply)) {
    if (SSL_CTX_use_certificate_chain_file(context, certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, key.c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("the raw test server cannot load its certificate");
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free one, which getsockname reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("the raw test server cannot listen");
    port = ntohs(address.sin_port);
    thread = std::thread(&RawTlsServer::Serve, this);
}

RawTlsServer::~RawTlsServer() {
    // Waits for Serve to return, which takes up to 10 seconds if no client ever connects.
    thread.join();
    close(listener);
    SSL_CTX_free(context);
}

std::string RawTlsServer::Url(std::string_view path) const {
    return Format("https://localhost:{0}{1}", port, path);
}

std::string RawTlsServer::Received() const {
    const std::lock_guard lock(mutex);
    return received;
}

void RawTlsServer::Serve() {
    pollfd waiting{.fd = listener, .events = POLLIN};
    if (poll(&waiting, 1, 10000) <= 0)
        return;
    const int connection = accept(listener, nullptr, nullptr);
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, connection);
    std::string request;
    if (SSL_accept(ssl) == 1) {
        char block[4096];
        while (!IsComplete(request)) {
            const int count = SSL_read(ssl, block, sizeof block);
            if (count <= 0)
                break;
            request.append(block, static_cast<size_t>(count));
        }
        {
            // Stored before the reply is written, so a client that has its answer finds the
            // request in Received.
            const std::lock_guard lock(mutex);
            received = request;
        }
        SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    // Needed besides SSL_free, because SSL_set_fd leaves the socket's ownership with the caller.
    close(connection);
}
