#pragma once

#include <string>

/// First-time user events and the property keys of the analytics events, in lower case.
/// `USER_FIRST_LEVEL_PASS` is a `Format` pattern: the level number goes in place of {0}.
class SdkUserConst final {
public:
    // First-time user events; each is also the one property key of its event.
    static inline const std::string USER_FIRST_WECHAT_LOGIN = "user_first_wechat_login";
    static inline const std::string USER_FIRST_VISITOR_LOGIN = "user_first_visitor_login";
    static inline const std::string APP_HOMEPAGE = "app_homepage";
    static inline const std::string FIRST_ENTER_LOADING = "first_enter_loading";
    static inline const std::string FIRST_FINISH_LOADING = "first_finish_loading";
    static inline const std::string USER_FIRST_LEVEL_PASS = "user_first_level_pass_{0}";
    static inline const std::string USER_REDEEM_SUCCESS = "user_redeem_success";
    static inline const std::string USER_REDEEM_FAIL = "user_redeem_fail";

    // Property keys.
    static inline const std::string CHANGE_REASON = "change_reason";
    static inline const std::string CHANGE_AMOUNT = "change_amount";
    static inline const std::string AMOUNT_AFTER = "amount_after";
    static inline const std::string LEVEL_ID = "level_id";
    static inline const std::string LEVEL_NAME = "level_name";
    static inline const std::string AD_SHOW = "ad_show";
    static inline const std::string AD_GET = "ad_get";
    static inline const std::string BTN_CLICK = "btn_click";
    static inline const std::string NEXT_CLICK = "next_click";
    static inline const std::string REWARD_GET = "reward_get";
    static inline const std::string REDEEM_ID = "redeem_id";
    static inline const std::string PANEL_SHOW = "panel_show";
    static inline const std::string AD_BTN = "ad_btn";
    static inline const std::string IS_SUCCESS = "is_success";
    static inline const std::string REWARD_TASK_COUNT = "reward_task_count";
    static inline const std::string TASK_MULTIPLY_BTN_CLICK = "task_multiply_btn_click";
    static inline const std::string TASK_CLAIM_BTN_CLICK = "task_claim_btn_click";
    static inline const std::string AD_SCENE = "ad_scene";
    static inline const std::string AD_TYPE = "ad_type";
    static inline const std::string AD_SOURCE = "ad_source";
    static inline const std::string IS_READY = "is_ready";
    static inline const std::string IS_EFFECTIVE = "is_effective";
    static inline const std::string MAJOR_PLACEMENT_ID = "major_placement_id";
    static inline const std::string MINOR_PLACEMENT_ID = "minor_placement_id";
    static inline const std::string SCENE_ID = "scene_id";
    static inline const std::string WITHDRAWAL_METHOD = "withdrawal_method";
    static inline const std::string AMOUNT = "amount";
    static inline const std::string TOTAL = "total";
    static inline const std::string PLATFORM_ID = "platform_id";
    static inline const std::string STATU = "statu";
    static inline const std::string ORDER_ID = "order_id";
    static inline const std::string TASK_ID = "task_id";
    static inline const std::string TASK_NAME = "task_name";
    static inline const std::string RESULT = "result";
    static inline const std::string RESULT_MSG = "result_msg";
    static inline const std::string FRESHMAN_SOP = "freshman_sop";
};
