#pragma once

#include <map>
#include <mutex>

struct ssl_ctx_st;

/// The TLS connections of one server that are open now, so that stopping can close them instead of waiting
/// for each client to go quiet and for its keep-alive to run out. It learns of a connection when its handshake
/// starts and forgets it when the connection's TLS state is freed, which happens before its socket is closed,
/// so it never touches a socket number that has been handed to someone else. Safe from any thread.
class OpenConnections {
public:
    /// Watches the connections that the context accepts; the watcher must outlive them.
    explicit OpenConnections(ssl_ctx_st* context);
    OpenConnections(const OpenConnections&) = delete;

    /// Shuts every open connection down, and each one that starts later at once; returns how many were open.
    int CloseAll();

private:
    /// Where a connection keeps the watcher that knows it; its freeing tells that watcher.
    static int ConnectionSlot();
    static void OnEvent(const struct ssl_st* connection, int where, int result);
    static void OnFree(void* parent, void* data, struct crypto_ex_data_st* all, int index, long argument,
                       void* pointer);

    void Add(struct ssl_st* connection, int socket);
    void Forget(const struct ssl_st* connection);

    std::mutex mutex;
    std::map<const struct ssl_st*, int> sockets;
    bool isClosing = false;
};
