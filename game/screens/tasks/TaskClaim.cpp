/*
 * Builds a claim's body from ids that are stored as text, and refuses to build one when either
 * cannot be read as a number.
 */
#include "game/screens/tasks/TaskClaim.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/bridge/SdkMain.h"
#include "game/core/GameDataManager.h"

std::optional<PostDailyTaskItem> TaskClaimBody(int taskId, bool isAdReward) {
    const std::string& userId = GameDataManager::Instance().userInfo.UserID;
    const std::string productId = SdkMain::Instance().sdkConfig.product_id;
    const std::optional<int> uid = ParseInt(userId);
    const std::optional<int> product = ParseInt(productId);
    // Both must parse: a user id of "1024" with a product id of "abc" yields no body, so a claim
    // never goes out with a 0 standing in for an unreadable id.
    if (!uid || !product) {
        Log::Warning("The task claim {0} is not sent: the user id \"{1}\" or the product id \"{2}\" is not a number",
                     taskId, userId, productId);
        return std::nullopt;
    }
    return PostDailyTaskItem{.task_id = taskId, .is_ad_reward = isAdReward, .uid = *uid, .product_id = *product};
}
