#include "game/bridge/TouristLoginJsonData.h"

std::string TouristLoginJsonData::ToString() const {
    return "id:" + id + "access_token:" + access_token + "product_id:" + product_id;
}
