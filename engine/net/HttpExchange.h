#pragma once

#include "engine/base/Action.h"
#include "engine/net/HttpRequest.h"

/// A request from its sending to the delivery of its outcome, shared by the main thread and the transfer thread.
struct HttpExchange {
    const HttpRequest request;

    // Main thread only.
    Action<const HttpResponse&> onDone;
    double deadline = 0;
    bool isStalled = false;
    bool isDelivered = false;
    HttpResponse response;

    // Guarded by the transfer thread's lock.
    bool isFinished = false;
    HttpResponse finished;
};
