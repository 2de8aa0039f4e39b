#pragma once

#include <mutex>
#include <string>
#include <thread>

struct ssl_ctx_st;

/// Answers one HTTPS request on a free loopback port with a fixed reply, and keeps the request's bytes exactly
/// as they arrived, so that a test can see the order of the headers.
class RawTlsServer {
public:
    RawTlsServer(const std::string& certificate, const std::string& key, std::string reply);
    ~RawTlsServer();

    std::string Url(std::string_view path) const;

    /// The request's head and body; empty until it has been answered.
    std::string Received() const;

private:
    void Serve();

    ssl_ctx_st* context = nullptr;
    int listener = -1;
    int port = 0;
    std::string reply;
    mutable std::mutex mutex;
    std::string received;
    std::thread thread;
};
