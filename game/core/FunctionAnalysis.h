#pragma once

#include <map>
#include <string>

/// Named timing probes in the log, in seconds of real time since start-up. Probes are kept for the process.
class FunctionAnalysis {
public:
    /// Starts (or starts again) the probe and logs its start.
    static void Begin(const std::string& name);

    /// Logs the time since the probe began; a probe never begun counts from the last `Begin` of any name.
    static void End(const std::string& name);

    /// The start of the last probe begun.
    static inline double startTime = 0;
    static inline std::map<std::string, double> times;
};
