#pragma once

#include <string>

/// The hub with a full board during a large clear, in a run launched on a player's data folder with no splash ad.
struct HubFigures {
    /// From the process's start, in milliseconds, stepped with nothing waiting for real time.
    double firstFrameMs = 0;
    double hubFrameMs = 0;

    /// The tiles of the group cleared, and the frames of its clear.
    int groupSize = 0;
    int clearFrames = 0;

    /// The mean frame of the clear, in milliseconds: drawn, and without handing anything to the GPU.
    double drawnFrameMs = 0;
    double batchedFrameMs = 0;

    /// The most draw calls of a frame of the clear, and of a frame with the settings pop-up open.
    int drawCalls = 0;
    int popUpDrawCalls = 0;

    double peakMegabytes = 0;
};

/// Live things at the start of a level, as a leak would grow them.
struct LiveCounts {
    int level = 0;
    int objects = 0;
    int routines = 0;
    int tweens = 0;
    int listeners = 0;
    double residentMegabytes = 0;
    double heapMegabytes = 0;
};

/// Many levels played by taps on the stepped game with nothing drawn.
struct LevelFigures {
    LiveCounts early;
    LiveCounts last;

    /// Game time over real time, and over the processor time of the thread that runs the frames: the second leaves
    /// out the waits for the backend's answers, which a busy machine lengthens.
    double speed = 0;
    double speedOnProcessor = 0;
};

/// Measures in runs of their own; throws when a run fails.
HubFigures MeasureHub();
LevelFigures MeasureLevels(int levels, int earlyLevel);

/// The runs that those start, each given its arguments after the flag; each prints its figures on standard output.
int RunPrepare(const std::string& dataFolder);
int RunHub(const std::string& dataFolder, const std::string& seed);
int RunLevels(const std::string& dataFolder, const std::string& levels, const std::string& earlyLevel);
