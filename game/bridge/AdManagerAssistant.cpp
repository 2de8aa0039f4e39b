/*
 * Translates each feed ad's configuration id into a placement id and has its view removed,
 * skipping ids without a placement.
 */
#include "game/bridge/AdManagerAssistant.h"

#include "game/bridge/AdManagerNative.h"
#include "game/bridge/AdPlayManger.h"

void AdManagerAssistant::RemoveFeedAllOfAd() {
    for (const int id : adNumberList)
        if (const auto placementId = AdPlayManger::Instance().GetAdConfigInfoId(id))
            AdManagerNative::Instance().RemveFeedView(*placementId);
}
