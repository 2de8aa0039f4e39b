#pragma once

#include <condition_variable>
#include <mutex>

/// Holds a test server's replies back until the test lets them go, for requests that must still be in flight
/// when the client gives up on them. Declare it before the server, so that it outlives the server's threads, and
/// open it before the server stops: a server does not stop while a reply is held.
class ReplyGate {
public:
    /// Blocks the calling server thread until the gate is open.
    void Wait() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return isOpen; });
    }

    /// Lets every held reply go, and those that come later.
    void Open() {
        const std::lock_guard lock(mutex);
        isOpen = true;
        opened.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
};
