#pragma once

/// Milliseconds of real time since this process started, as near as the program can tell: from the time at which
/// its static data was set up.
double MillisecondsSinceLaunch();

/// The process's peak resident memory so far, and its resident memory now, in megabytes.
double PeakMegabytes();
double ResidentMegabytes();
