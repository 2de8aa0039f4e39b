#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

/// An HTTPS server on a free loopback port, on a thread of its own. Add routes to `routes` before `Start`.
/// Destroy it only once the client has closed its connections: the server takes seconds to stop otherwise.
class TestHttpsServer {
public:
    /// With a client authority, the server demands a client certificate that it signed.
    TestHttpsServer(const std::string& certificate, const std::string& key, const std::string& clientAuthority = "");
    ~TestHttpsServer();

    void Start();

    /// "https://localhost:<port><path>".
    std::string Url(std::string_view path, std::string_view host = "localhost") const;

    httplib::SSLServer routes;

    /// The common name of the certificate that the request's client presented; "nobody" without one.
    static std::string ClientName(const httplib::Request& request);

private:
    int port = 0;
    std::thread thread;
    std::atomic<bool> listenEnded = false;
};
