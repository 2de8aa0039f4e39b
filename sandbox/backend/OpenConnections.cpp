/*
 * Keeps a map of the live TLS connections of one OpenSSL context, fed by OpenSSL's own callbacks.
 * OnEvent adds a connection when its handshake starts, and OnFree drops it when its ex-data is
 * released. CloseAll walks the same map, so one mutex guards the map and the closing flag.
 */
#include "sandbox/backend/OpenConnections.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

#include <stdexcept>

namespace {

/// Where a context keeps its watcher.
int ContextSlot() {
    static const int slot = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return slot;
}

} // namespace

int OpenConnections::ConnectionSlot() {
    static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &OnFree);
    return slot;
}

OpenConnections::OpenConnections(SSL_CTX* context) {
    if (ContextSlot() < 0 || ConnectionSlot() < 0 || SSL_CTX_set_ex_data(context, ContextSlot(), this) != 1)
        throw std::runtime_error("The sandbox backend cannot watch its connections");
    SSL_CTX_set_info_callback(context, &OnEvent);
}

int OpenConnections::CloseAll() {
    const std::lock_guard lock(mutex);
    // Set under the lock that Add takes: a connection is either in the map for the loop below, or
    // finds the flag set in Add.
    isClosing = true;
    // Entries stay in the map, since only freeing the connection removes them; the descriptors are
    // shut down, not closed.
    for (const auto& [connection, socket] : sockets)
        ::shutdown(socket, SHUT_RDWR);
    return static_cast<int>(sockets.size());
}

void OpenConnections::OnEvent(const SSL* connection, int where, int /*result*/) {
    if (!(where & SSL_CB_HANDSHAKE_START))
        return;
    // The callback has no user pointer, so the watcher comes from the slot that the constructor
    // filled.
    auto* watcher = static_cast<OpenConnections*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(connection), ContextSlot()));
    if (watcher)
        watcher->Add(const_cast<SSL*>(connection), SSL_get_fd(connection));
}

void OpenConnections::OnFree(void* parent, void* data, CRYPTO_EX_DATA*, int, long, void*) {
    if (data)
        static_cast<OpenConnections*>(data)->Forget(static_cast<const SSL*>(parent));
}

void OpenConnections::Add(SSL* connection, int socket) {
    const std::lock_guard lock(mutex);
    if (socket < 0 || sockets.contains(connection))
        return;
    // This makes OnFree find a watcher; a connection that was never added has null there and is
    // skipped.
    SSL_set_ex_data(connection, ConnectionSlot(), this);
    sockets.emplace(connection, socket);
    if (isClosing)
        ::shutdown(socket, SHUT_RDWR);
}

void OpenConnections::Forget(const SSL* connection) {
    const std::lock_guard lock(mutex);
    sockets.erase(connection);
}
