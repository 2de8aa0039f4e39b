#include "engine/anim/AnimationClip.h"

#include "engine/base/Format.h"

#include <algorithm>

ClipCurve::Span ClipCurve::SpanAt(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
    if (after == keys.begin())
        return {&keys.front(), &keys.front(), 0};
    if (after == keys.end())
        return {&keys.back(), &keys.back(), 0};
    const ClipKey& from = *(after - 1);
    const float gap = after->time - from.time;
    return {&from, &*after, gap > 0 ? (time - from.time) / gap : 1};
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const AssetFile& file) {
    auto clip = std::make_shared<AnimationClip>(FromJson<AnimationClip>(Json::Parse(file.Read()), {.isStrict = true}));
    if (clip->name.empty()) {
        const size_t start = file.name.rfind('/') + 1;
        clip->name = file.name.substr(start, file.name.find('.', start) - start);
    }
    float longest = 0;
    for (ClipCurve& curve : clip->curves) {
        if (curve.keys.empty())
            throw AssetError(Format("{0}: the curve of {1} on \"{2}\" has no keys", file.name, EnumName(curve.property),
                                    curve.path));
        std::ranges::stable_sort(curve.keys, {}, &ClipKey::time);
        longest = std::max(longest, curve.keys.back().time);
    }
    for (const ClipEvent& event : clip->events)
        longest = std::max(longest, event.time);
    if (clip->length <= 0)
        clip->length = longest;
    std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
    return clip;
}
