#pragma once

#include "sandbox/backend/Session.h"

class Clock;

/// An answer to send: an HTTP status and a JSON body with "status", "message" and "data".
struct HttpReply {
    int status = 200;
    std::string body;
};

/// Runs one request against the backend: finds its route, identifies the player by the "userId" header, and
/// runs the handler in one transaction. Every failure becomes an error reply that changed nothing.
HttpReply Dispatch(BackendState& state, const Clock& clock, std::string_view method, std::string_view path,
                   std::string_view userId, std::string_view body);

/// Runs `work` for a player in one transaction, as a request would; throws `Refusal` when it refuses.
void RunForPlayer(BackendState& state, const Clock& clock, int64_t uid, const std::function<void(Session&)>& work);
