#pragma once

#include "engine/base/Fields.h"

#include <vector>

/// One server-configured bullet comment.
struct Biubiu_configsItem {
    int barrage_id = 0;
    int barrage_type = 0;
    int barrage_count = 0;
    int barrage_interval = 0;
    int barrage_times = 0;
    FIELDS(barrage_id, barrage_type, barrage_count, barrage_interval, barrage_times)
};

/// One made-up user that a bullet comment shows.
struct User_configsItem {
    int user_id = 0;
    std::string img;
    std::string name_first;
    std::string name_last;
    FIELDS(user_id, img, name_first, name_last)
};

/// The reply of the bullet-comment data.
class BulletRoot {
public:
    struct BulletData {
        std::vector<Biubiu_configsItem> biubiu_configs;
        std::vector<User_configsItem> user_configs;
        FIELDS(biubiu_configs, user_configs)
    };

    BulletData data;
    int status = 0;

    FIELDS(data, status)
};
