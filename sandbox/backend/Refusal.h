#pragma once

#include <stdexcept>
#include <string>

/// Ends a request with an error reply; the request's transaction is rolled back, so nothing changes.
struct Refusal : std::runtime_error {
    /// Statuses follow HTTP: 400 a malformed body, 401 an unknown user or a bad token, 404 an unknown path or
    /// table, 409 a claim that is not due, 500 a damaged table.
    Refusal(int status, const std::string& message) : std::runtime_error(message), status(status) {}

    int status;
};
