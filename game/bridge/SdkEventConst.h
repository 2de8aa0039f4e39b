#pragma once

#include <string>

/// The names of the analytics events. Each is its field's name in lower case, but for `DAILY_CHEST_REDEEM`.
class SdkEventConst final {
public:
    static inline const std::string STAR_DESTORY = "star_destory";
    static inline const std::string RED_PACK_GET = "red_pack_get";
    static inline const std::string GOLDEN_GET = "golden_get";
    static inline const std::string LEVEL_START = "level_start";
    static inline const std::string LEVEL_END = "level_end";
    static inline const std::string LEVEL_PASS_REWARD = "level_pass_reward";
    static inline const std::string LEVEL_PASS_WATCH = "level_pass_watch";
    static inline const std::string LEVEL_PASS_NEXT = "level_pass_next";
    static inline const std::string REDPACK_SHOW = "redpack_show";
    static inline const std::string REDPACK_CLICK = "redpack_click";
    static inline const std::string REDPACK_COUNT = "redpack_count";
    static inline const std::string REDPACK_WATCH = "redpack_watch";
    static inline const std::string REDPACK_CLOSE = "redpack_close";
    static inline const std::string TASK_PANEL_SHOW = "task_panel_show";
    static inline const std::string TASK_REWARD = "task_reward";
    static inline const std::string TASK_MULTIPLY_CLICK = "task_multiply_click";
    static inline const std::string TASK_CLAIM_CLICK = "task_claim_click";
    static inline const std::string DAILY_TASK_CLICK = "daily_task_click";
    static inline const std::string DAILY_TASK_REWARD = "daily_task_reward";
    static inline const std::string LEVEL_REDEEM = "level_redeem";
    static inline const std::string LUCKY_PANEL_SHOW = "lucky_panel_show";
    static inline const std::string LUCKY_BTN_CLICK = "lucky_btn_click";
    static inline const std::string LUCKY_PANEL = "lucky_panel";
    static inline const std::string GOLDEN_REDEEM_SHOW = "golden_redeem_show";
    static inline const std::string GOLDEN_REDEEM = "golden_redeem";
    static inline const std::string RED_PACK_REDEEM_SHOW = "red_pack_redeem_show";
    static inline const std::string RED_PACK_REDEEM = "red_pack_redeem";
    static inline const std::string USER_PANEL_SHOW = "user_panel_show";
    static inline const std::string USER_LOGOUT = "user_logout";
    static inline const std::string USER_LOGOFF_SHOW = "user_logoff_show";
    static inline const std::string USER_LOGOFF_COMPLETE = "user_logoff_complete";
    static inline const std::string AD_TRIGGER = "ad_trigger";
    static inline const std::string AD_SHOW = "ad_show";
    static inline const std::string AD_VIDEO_COMPLETE = "ad_video_complete";
    static inline const std::string AD_SHOW_FAIL = "ad_show_fail";
    static inline const std::string AD_CLICK = "ad_click";
    static inline const std::string AD_CLOSE = "ad_close";
    static inline const std::string CLEAR_STAR = "clear_star";
    static inline const std::string LEVEL_TASK_SHOW = "level_task_show";
    static inline const std::string LEVEL_TASK_REWARD_SHOW = "level_task_reward_show";
    static inline const std::string LEVEL_TASK_REWARD_CLICK = "level_task_reward_click";
    static inline const std::string LEVEL_TASK_REWARD_CLAIM = "level_task_reward_claim";
    static inline const std::string LEVEL_TASK_REDEEM = "level_task_redeem";
    static inline const std::string DAILY_CHEST_SHOW = "daily_chest_show";
    static inline const std::string DAILY_CHEST_CLICK = "daily_chest_click";
    static inline const std::string DAILY_CHEST_REWARD = "daily_chest_reward";
    static inline const std::string DAILY_CHEST_REDEEM = "DAILY_CHEST_REDEEM";
    static inline const std::string DAILY_REPACK_CLICK = "daily_repack_click";
    static inline const std::string DAILY_REPACK_REWARD = "daily_repack_reward";
    static inline const std::string FRESHMAN_PLAY_START = "freshman_play_start";
    static inline const std::string FRESHMAN_STEP_1 = "freshman_step_1";
    static inline const std::string FRESHMAN_STEP_1_1 = "freshman_step_1_1";
    static inline const std::string FRESHMAN_STEP_2 = "freshman_step_2";
    static inline const std::string FRESHMAN_STEP_3 = "freshman_step_3";
    static inline const std::string FRESHMAN_STEP_4 = "freshman_step_4";
    static inline const std::string FRESHMAN_STEP_4_1 = "freshman_step_4_1";
    static inline const std::string FRESHMAN_STEP_DAILY_CHEST = "freshman_step_daily_chest";
    static inline const std::string FRESHMAN_STEP_DAILY_CHEST_OPEN = "freshman_step_daily_chest_open";
    static inline const std::string FRESHMAN_STEP_AUTO_REDEEM = "freshman_step_auto_redeem";
    static inline const std::string FRESHMAN_STEP_WECHAT_LOGIN = "freshman_step_wechat_login";
    static inline const std::string FRESHMAN_STEP_WECHAT_LOGIN_CLICK = "freshman_step_wechat_login_click";
    static inline const std::string FRESHMAN_STEP_6 = "freshman_step_6";
    static inline const std::string FRESHMAN_STEP_7 = "freshman_step_7";
    static inline const std::string START_WITHDRAWING = "start_withdrawing";
    static inline const std::string WITHDRAWAL_RESULT = "withdrawal_result";
    static inline const std::string LEVEL_BEGINS = "level_begins";
    static inline const std::string LEVEL_OVER = "level_over";
    static inline const std::string MISSION_COMPLETED = "mission_completed";
    static inline const std::string RECEIVE_AWARD = "receive_award";
};
