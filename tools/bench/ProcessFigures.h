#pragma once

/// Figures of this process, as the bench reports them.
/// Milliseconds of real time since this process started, as near as the program can tell: from the time at which
/// its static data was set up.
double MillisecondsSinceLaunch();

/// The process's peak resident memory so far, and its resident memory now, in megabytes.
double PeakMegabytes();
double ResidentMegabytes();

/// The heap's blocks in use now, in megabytes: what a leak grows, whatever the system does with the pages.
double HeapMegabytes();

/// The processor time that the calling thread has used, in seconds.
double ThreadCpuSeconds();
