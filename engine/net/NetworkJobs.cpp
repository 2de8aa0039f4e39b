/*
 * Runs queued jobs one at a time on a single thread and keeps each entry until Update has taken
 * its hand-over. `started` is the index in `entries` of the next job to run, and one condition
 * serves both the worker and Settle, hence notify_all.
 */
#include "engine/net/NetworkJobs.h"

#include "engine/base/Log.h"

#include <chrono>

NetworkJobs::NetworkJobs() : thread(&NetworkJobs::Work, this) {}

NetworkJobs::~NetworkJobs() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    changed.notify_all();
    thread.join();
}

void NetworkJobs::Run(Job job) {
    {
        const std::lock_guard lock(mutex);
        entries.push_back(std::make_shared<Entry>(Entry{.job = std::move(job)}));
    }
    changed.notify_all();
}

void NetworkJobs::Settle(double realSeconds) {
    std::unique_lock lock(mutex);
    // Jobs run in order on one thread, so the last one being finished means that all are.
    changed.wait_for(lock, std::chrono::duration<double>(realSeconds),
                     [this] { return entries.empty() || entries.back()->isFinished; });
}

void NetworkJobs::Update() {
    while (true) {
        std::function<void()> handOver;
        {
            const std::lock_guard lock(mutex);
            if (entries.empty() || !entries.front()->isFinished)
                return;
            handOver = std::move(entries.front()->handOver);
            entries.pop_front();
            // The indices shift with the pop: with 3 entries and `started` 2, the same job is next
            // at index 1.
            --started;
        }
        // Runs without the lock, so a hand-over may queue another job.
        if (handOver)
            RunGuarded(handOver);
    }
}

void NetworkJobs::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return isStopping || started < entries.size(); });
        if (isStopping)
            return;
        // A shared pointer of its own, because Update may pop entries while the job runs unlocked.
        const std::shared_ptr<Entry> entry = entries[started++];
        lock.unlock();
        std::function<void()> handOver;
        try {
            handOver = entry->job();
        } catch (const std::exception& error) {
            // `handOver` stays empty and the entry still counts as finished, so the jobs behind it
            // are not held up.
            Log::Error("A network job failed: {0}", error.what());
        }
        lock.lock();
        entry->handOver = std::move(handOver);
        entry->isFinished = true;
        changed.notify_all();
    }
}
