#pragma once

#include "engine/base/Fields.h"

class RandomGenerator;

/// A number drawn for each particle: a constant, or chance between two. A template writes "0.5" or "0.2 0.8", JSON
/// a number or a pair.
struct ParticleRange {
    float min = 0;
    float max = 0;

    ParticleRange() = default;
    ParticleRange(float value) : min(value), max(value) {}
    ParticleRange(float min, float max) : min(min), max(max) {}

    float Draw(RandomGenerator& random) const;
    bool operator==(const ParticleRange&) const = default;
};

/// A colour drawn for each particle: one, or chance between two. Written as "#fff" or "#fff #f008".
struct ParticleColorRange {
    Color min;
    Color max;

    ParticleColorRange() = default;
    ParticleColorRange(Color color) : min(color), max(color) {}
    ParticleColorRange(Color min, Color max) : min(min), max(max) {}

    Color Draw(RandomGenerator& random) const;
};

template <>
struct FieldCodec<ParticleRange> {
    static Json Write(const ParticleRange& range);
    static void Read(ParticleRange& range, const Json& json, const ReadContext& context);
};

template <>
struct FieldCodec<ParticleColorRange> {
    static Json Write(const ParticleColorRange& range);
    static void Read(ParticleColorRange& range, const Json& json, const ReadContext& context);
};

/// A key of a colour or a number that changes over a particle's life; `time` runs from 0 at birth to 1 at death.
struct GradientKey {
    float time = 0;
    Color color;
    FIELDS(time, color)
};

struct CurveKey {
    float time = 0;
    float value = 1;
    FIELDS(time, value)
};

/// In straight lines between keys sorted by time, holding the first and last key beyond them; white with no key.
Color Evaluate(const std::vector<GradientKey>& keys, float time);

/// The same for numbers; 1 with no key.
float Evaluate(const std::vector<CurveKey>& keys, float time);
