#pragma once

#include "engine/base/Random.h"
#include "engine/base/Service.h"

#include <memory>
#include <vector>

class Referable;
class Tween;

/// Plays the tweens, once a frame, in the order of their making. A tween made during a frame first moves in the
/// next one. Moving the tweens allocates nothing. Main thread only.
class TweenRunner : public Service<TweenRunner> {
public:
    TweenRunner();
    ~TweenRunner();

    /// Takes the tween over; it starts playing at the next update.
    Tween& Add(std::unique_ptr<Tween> tween);

    /// Gives a tween up to a sequence. Null when the runner does not hold it, or it has started.
    std::unique_ptr<Tween> Release(Tween& tween);

    void Update();

    /// Kills every tween of the object, also sequences with such a tween inside; gives how many.
    int Kill(const Referable& target, bool complete = false);

    /// The tweens that have not been killed, sequences counted once.
    int Count() const;

    /// For shakes, apart from the game's chance so that a look does not change what a seed deals.
    RandomGenerator& ShakeRandom() { return shakeRandom; }

private:
    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<std::unique_ptr<Tween>> ended;
    RandomGenerator shakeRandom{0x5eed};
};
