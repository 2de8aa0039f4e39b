/*
 * Gives the main thread its view of the exchanges that the worker carries out. Send queues an
 * exchange and keeps it in `inFlight`; Update collects finished outcomes and passes them to
 * Deliver, which fills the fields that handles read and runs the callback. On a manual clock,
 * Settle waits beforehand and Update counts the time-outs in place of the library.
 */
#include "engine/net/HttpsClient.h"

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/HttpExchange.h"
#include "engine/net/HttpWorker.h"

#include <algorithm>

bool HttpHandle::IsDone() const {
    return !exchange || exchange->isDelivered;
}

const HttpResponse& HttpHandle::Response() const {
    // This shared empty response has failure `None`, so its IsSuccess is true; ask IsDone first.
    static const HttpResponse none;
    return exchange && exchange->isDelivered ? exchange->response : none;
}

HttpsClient::HttpsClient() : worker(std::make_unique<HttpWorker>(!Clock::Get().IsManual())) {}

HttpsClient::~HttpsClient() = default;

void HttpsClient::TrustAuthorities(const std::string& pemPath) {
    const std::optional<std::string> pem = ReadFile(pemPath);
    if (!pem)
        throw CertificateError(Format("cannot read the authorities file \"{0}\"", pemPath));
    worker->TrustAuthorities(*pem, pemPath);
}

HttpHandle HttpsClient::Send(HttpRequest request, Action<const HttpResponse&> onDone) {
    const std::optional<std::string> problem = FindRequestProblem(request);
    auto exchange = std::make_shared<HttpExchange>(HttpExchange{.request = std::move(request)});
    exchange->onDone = std::move(onDone);
    exchange->deadline = Clock::Get().RealTime() + exchange->request.timeoutSeconds;
    if (problem) {
        // Needs no lock, since the worker never sees this exchange. Update finds it finished like
        // any other, so the callback does not run inside Send.
        exchange->isFinished = true;
        exchange->finished = {.failure = HttpFailure::Refused, .message = *problem};
    } else {
        worker->Start(exchange);
    }
    inFlight.push_back(exchange);
    return HttpHandle(exchange);
}

void HttpsClient::Settle() {
    std::vector<std::shared_ptr<HttpExchange>> awaited;
    // An exchange that has once outlasted the limit is left out, so a slow server holds up one
    // frame and not every later one.
    std::ranges::copy_if(inFlight, std::back_inserter(awaited),
                         [](const auto& exchange) { return !exchange->isStalled; });
    if (awaited.empty())
        return;
    const auto until =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(settleLimit));
    if (worker->WaitFor(awaited, until))
        return;
    for (const auto& exchange : awaited)
        exchange->isStalled = true;
}

void HttpsClient::Update() {
    const bool countsTimeOuts = Clock::Get().IsManual();
    const double now = Clock::Get().RealTime();
    // Callbacks may send further requests, which wait for a later frame.
    std::vector<std::shared_ptr<HttpExchange>> current;
    std::swap(current, inFlight);
    for (const std::shared_ptr<HttpExchange>& exchange : current) {
        HttpResponse response;
        // Asked before the deadline is checked, so a reply that is already there wins over a
        // time-out.
        if (worker->TakeFinished(*exchange, response)) {
            Deliver(*exchange, std::move(response));
        } else if (countsTimeOuts && now >= exchange->deadline) {
            // The transfer may still finish before the worker gets to this. That outcome is
            // ignored, as the exchange leaves `inFlight` below.
            worker->Cancel(exchange);
            Deliver(*exchange, {.failure = HttpFailure::TimedOut,
                                .message = Format("no answer within {0} s", exchange->request.timeoutSeconds)});
        }
    }
    std::erase_if(current, [](const auto& exchange) { return exchange->isDelivered; });
    // Older requests stay in front: if A and B are in flight and A's callback sends C, the list
    // becomes B, C.
    current.insert(current.end(), inFlight.begin(), inFlight.end());
    inFlight = std::move(current);
}

void HttpsClient::Deliver(HttpExchange& exchange, HttpResponse response) {
    exchange.response = std::move(response);
    // Set before the callback runs, so a handle asked from within it is already done.
    exchange.isDelivered = true;
    const Action<const HttpResponse&> onDone = std::move(exchange.onDone);
    RunGuarded([&] { onDone(exchange.response); });
}
