#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

struct HttpExchange;
struct HttpResponse;

/// The thread that runs the transfers over one shared connection pool. Only this file's implementation sees
/// the transfer library.
class HttpWorker {
public:
    /// With `usesOwnTimeOuts` false, transfers run until finished or cancelled, and the caller counts time-outs.
    explicit HttpWorker(bool usesOwnTimeOuts);
    ~HttpWorker();

    /// Adds authorities, given as PEM text, to those that every later connection trusts.
    void TrustAuthorities(const std::string& pem, const std::string& name);

    void Start(std::shared_ptr<HttpExchange> exchange);

    /// Stops a transfer; it will not finish.
    void Cancel(std::shared_ptr<HttpExchange> exchange);

    /// Moves the outcome out when the transfer has finished.
    bool TakeFinished(HttpExchange& exchange, HttpResponse& outcome);

    /// Waits until every one has finished or the moment has come; true when all have finished.
    bool WaitFor(std::span<const std::shared_ptr<HttpExchange>> exchanges, std::chrono::steady_clock::time_point until);

private:
    struct Transfers;

    void Run();

    std::unique_ptr<Transfers> transfers;
    std::mutex mutex;
    std::condition_variable finishing;
    std::thread thread;
};
