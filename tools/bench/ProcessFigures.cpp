/*
 * Reads clocks and memory counters from the C library and the kernel; the launch time is the only
 * state kept.
 */
#include "tools/bench/ProcessFigures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

namespace {

const auto launch = std::chrono::steady_clock::now();

} // namespace

double MillisecondsSinceLaunch() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launch).count();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second field is the resident size, counted in pages.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
