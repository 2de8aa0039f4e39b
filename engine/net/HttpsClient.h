#pragma once

#include "engine/base/Action.h"
#include "engine/base/Service.h"
#include "engine/net/HttpRequest.h"

#include <memory>
#include <string>
#include <vector>

struct HttpExchange;
class HttpWorker;

/// Names a request. A routine may `co_await WaitFor(handle)` on a named handle.
class HttpHandle {
public:
    HttpHandle() = default;

    /// True once the outcome has been delivered on the main thread, which happens during a frame; true for an
    /// empty handle.
    bool IsDone() const;

    /// The outcome once done; an empty response before.
    const HttpResponse& Response() const;

private:
    friend class HttpsClient;
    explicit HttpHandle(std::shared_ptr<const HttpExchange> exchange) : exchange(std::move(exchange)) {}

    std::shared_ptr<const HttpExchange> exchange;
};

/// HTTPS with the system's trusted authorities and normal host-name checks, which nothing turns off. Requests
/// run on a thread of their own and reuse connections; their outcomes reach the main thread during a frame.
///
/// On a stepped engine every frame first waits, in real time and up to a limit, for the requests in flight, and
/// time-outs count on the engine's clock, so that a run gives the same outcomes in the same frames. Only the main
/// thread may use it.
class HttpsClient : public Service<HttpsClient> {
public:
    HttpsClient();
    ~HttpsClient();

    /// Trusts the authorities of a PEM file besides the system's. Throws `CertificateError` naming the file when
    /// it cannot be read or holds no certificate.
    void TrustAuthorities(const std::string& pemPath);

    /// Starts the request and returns at once. `onDone` runs exactly once, on the main thread during a later
    /// frame. A request that cannot be sent, such as one with a line break in a header, fails with
    /// `HttpFailure::Refused` and is never sent.
    HttpHandle Send(HttpRequest request, Action<const HttpResponse&> onDone = {});

    /// How long, in real seconds, a stepped frame waits for the requests in flight. A request that takes longer
    /// is no longer waited for and ends by its time-out. Thirty seconds unless changed.
    void SetSettleLimit(double realSeconds) { settleLimit = realSeconds; }

    /// Before a stepped frame: waits for the requests in flight.
    void Settle();

    /// During a frame: ends the requests whose time has run out and delivers the finished ones, in the order in
    /// which they were sent.
    void Update();

    size_t InFlightCount() const { return inFlight.size(); }

private:
    void Deliver(HttpExchange& exchange, HttpResponse response);

    std::unique_ptr<HttpWorker> worker;
    std::vector<std::shared_ptr<HttpExchange>> inFlight;
    double settleLimit = 30;
};
