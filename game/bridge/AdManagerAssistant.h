#pragma once

#include <map>
#include <vector>

enum class AdStaus { Open = 0, Close = 1 };

/// The feed ads' ids and states.
class AdManagerAssistant {
public:
    static inline std::map<int, AdStaus> adList;

    /// The ad-configuration ids of the feed ads.
    static inline const std::vector<int> adNumberList{201, 202, 203};

    /// Sets or adds the state of the id.
    static void SetAdStaus(int id, AdStaus staus) { adList.insert_or_assign(id, staus); }

    /// Removes the views of every feed ad.
    static void RemoveFeedAllOfAd();
};
