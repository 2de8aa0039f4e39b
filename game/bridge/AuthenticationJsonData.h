#pragma once

#include "engine/base/Fields.h"

/// The identity that the login chain fills from the cache when login is allowed.
struct AuthenticationJsonData {
    std::string uid;
    std::string main_product_id;
    std::string main_product_name;
    std::string product_id;
    std::string product_name;

    FIELDS(uid, main_product_id, main_product_name, product_id, product_name)
};
