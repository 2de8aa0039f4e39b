#pragma once

#include "engine/Engine.h"

#include <memory>
#include <string>

/// An offscreen engine at the game's display size, stepped, on a data folder of its own that goes with it, with a
/// main camera that shows one world unit as one pixel.
class BenchEngine {
public:
    static constexpr Vec2Int size{750, 1624};

    BenchEngine();
    ~BenchEngine();

    /// Runs one frame; gives its real length in milliseconds, the GPU's work included.
    double TimedFrame();

    /// The mean of that many frames, in milliseconds.
    double MeanFrame(int frames);

private:
    std::string dataFolder;
    std::unique_ptr<Engine> engine;
};
