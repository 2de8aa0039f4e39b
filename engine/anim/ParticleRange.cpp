/*
 * Turns a particle effect's settings into values: it draws a number or colour from a range,
 * converts ranges to and from JSON, and reads keyed colours and curves at a moment of a particle's
 * life. Both readers take the first and last piece of their input, so a single value fills both
 * ends and becomes a constant. The evaluators rely on keys already sorted by time.
 */
#include "engine/anim/ParticleRange.h"

#include "engine/anim/Keyframes.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <tuple>

namespace {

/// The words of a text, or the items of an array: one or two of them.
std::vector<Json> Pieces(const Json& json) {
    std::vector<Json> pieces;
    if (json.IsString()) {
        for (const std::string_view word : Split(json.AsString(), ' '))
            if (!word.empty())
                pieces.emplace_back(std::string(word));
    } else if (json.IsArray()) {
        pieces = json.AsArray();
    } else {
        pieces.push_back(json);
    }
    // An empty array or a text of nothing but spaces has no piece and fails here, so callers may
    // use front and back unchecked.
    if (pieces.empty() || pieces.size() > 2)
        throw JsonError(Format("expected one value or two, not {0}", json.ToString()));
    return pieces;
}

} // namespace

float ParticleRange::Draw(RandomGenerator& random) const {
    // A constant takes nothing from the generator, so making a range constant changes what later
    // draws from the same seed give.
    return min == max ? min : random.Range(min, max);
}

Color ParticleColorRange::Draw(RandomGenerator& random) const {
    return min == max ? min : Lerp(min, max, random.Range(0.0f, 1.0f));
}

Json FieldCodec<ParticleRange>::Write(const ParticleRange& range) {
    return Json::Array{range.min, range.max};
}

void FieldCodec<ParticleRange>::Read(ParticleRange& range, const Json& json, const ReadContext& context) {
    const std::vector<Json> pieces = Pieces(json);
    range.min = FromJson<float>(pieces.front(), context);
    range.max = FromJson<float>(pieces.back(), context);
}

Json FieldCodec<ParticleColorRange>::Write(const ParticleColorRange& range) {
    return Json::Array{ToJson(range.min), ToJson(range.max)};
}

void FieldCodec<ParticleColorRange>::Read(ParticleColorRange& range, const Json& json, const ReadContext& context) {
    // A colour given as four numbers is one colour, not a range.
    const bool isOneColor = json.IsArray() && json.AsArray().size() == 4;
    const std::vector<Json> pieces = isOneColor ? std::vector<Json>{json} : Pieces(json);
    range.min = FromJson<Color>(pieces.front(), context);
    range.max = FromJson<Color>(pieces.back(), context);
}

Color Evaluate(const std::vector<GradientKey>& keys, float time) {
    if (keys.empty())
        return {};
    const auto [from, to, share] = KeysAround(keys, time);
    return Lerp(from.color, to.color, share);
}

float Evaluate(const std::vector<CurveKey>& keys, float time) {
    if (keys.empty())
        return 1;
    const auto [from, to, share] = KeysAround(keys, time);
    return Lerp(from.value, to.value, share);
}
