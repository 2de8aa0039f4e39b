#pragma once

#include "engine/base/Service.h"

#include <cstdint>

/// A small generator whose sequence depends on the seed alone, on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);

    /// From `min` to `max`, both included.
    float Range(float min, float max);

    uint64_t Next();

private:
    uint64_t state;
};

/// The game's source of chance. Decoration such as particles has generators of its own, so that changing a look
/// does not change the boards that a seed deals.
class Random : public Service<Random>, public RandomGenerator {
public:
    using RandomGenerator::RandomGenerator;
};
