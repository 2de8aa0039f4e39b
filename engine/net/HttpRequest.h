#pragma once

#include "engine/base/NamedEnum.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ClientCertificate;

NAMED_ENUM(HttpMethod, Get, Post);

/// Why an exchange gave no usable answer. `Status` means that the server answered with a code of 400 or more.
NAMED_ENUM(HttpFailure, None, Refused, Connection, Certificate, TimedOut, TooLarge, Status, Other);

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

/// One HTTPS exchange. Headers go out in the order given, after those that the client always sends.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;

    /// Sent as it stands with a POST; the type of the body comes from the headers only.
    std::string body;

    /// Counted on the engine's clock, from the moment of sending to the whole reply.
    double timeoutSeconds = 10;

    /// Presented when the server asks for one.
    std::shared_ptr<const ClientCertificate> certificate;
};

struct HttpResponse {
    /// The server's code; 0 when no answer arrived.
    int status = 0;
    std::vector<HttpHeader> headers;
    std::string body;
    HttpFailure failure = HttpFailure::None;

    /// Says what went wrong; empty on success.
    std::string message;

    bool IsSuccess() const { return failure == HttpFailure::None; }
};

/// Replies longer than this fail with `HttpFailure::TooLarge`.
constexpr size_t longestHttpReply = 8 * 1024 * 1024;

/// Why the request cannot be sent, such as a header with a line break; none when it can.
std::optional<std::string> FindRequestProblem(const HttpRequest& request);
