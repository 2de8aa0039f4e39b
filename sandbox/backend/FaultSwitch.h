#pragma once

#include "sandbox/SandboxBackend.h"
#include "sandbox/backend/Dispatcher.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>

/// Which path is faulty and how; the server asks it about each request. Safe from any thread.
class FaultSwitch {
public:
    /// Makes every request of `path` (every path when empty) answer with `fault`; `SandboxFault::None` heals it
    /// and lets a held reply go.
    void Set(std::string path, SandboxFault fault);

    /// The number of requests met by the fault since it was set.
    int Hits() const;

    /// The fault for a request of the path, counted as a hit when there is one, with the number of hits so far.
    std::pair<SandboxFault, int> Take(std::string_view path);

    /// The reply that a request met by the fault gets, from the reply that the backend gave; `hit` varies what
    /// `Garbled` changes. `ServerError` is answered in place of the request, which is then not carried out.
    static HttpReply Spoil(SandboxFault fault, HttpReply reply, int hit);

    /// Waits until the fault is healed or released; for `Hang`.
    void Hold();

    /// Lets every held reply go and holds no more; for the backend's stop.
    void Release();

private:
    mutable std::mutex mutex;
    std::condition_variable healed;
    std::string path;
    SandboxFault fault = SandboxFault::None;
    int hits = 0;
    bool isReleased = false;
};
