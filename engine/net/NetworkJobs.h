#pragma once

#include "engine/base/Service.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

/// Runs blocking network calls, such as host lookups and pings, on a thread of its own, so that no frame waits
/// for them. Each job's result is handed over on the main thread during a frame, in the order of the jobs. On a
/// stepped engine every frame first waits for the jobs, up to a limit in real time.
class NetworkJobs : public Service<NetworkJobs> {
public:
    /// Work on the network thread that gives back what the main thread then runs.
    using Job = std::function<std::function<void()>()>;

    NetworkJobs();
    ~NetworkJobs();

    void Run(Job job);

    /// Before a stepped frame: waits for every job to finish, at most `realSeconds`.
    void Settle(double realSeconds = 30);

    /// During a frame: hands over the results of the jobs that have finished, up to the first that has not.
    void Update();

private:
    struct Entry {
        Job job;
        std::function<void()> handOver;
        bool isFinished = false;
    };

    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Entry>> entries;
    size_t started = 0;
    bool isStopping = false;
    std::thread thread;
};
