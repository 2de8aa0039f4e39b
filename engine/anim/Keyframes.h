#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

/// The two keys around `time` in keys sorted by their `time` member, and the share of the way from the first to
/// the second (0 to 1). Before the first key and after the last the end key holds, with a share of 0. The keys
/// must not be empty.
template <class Key>
std::tuple<const Key&, const Key&, float> KeysAround(const std::vector<Key>& keys, float time) {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin() || after == keys.end()) {
        const Key& edge = after == keys.begin() ? keys.front() : keys.back();
        return {edge, edge, 0};
    }
    const Key& from = *(after - 1);
    const float gap = after->time - from.time;
    return {from, *after, gap > 0 ? (time - from.time) / gap : 1};
}
