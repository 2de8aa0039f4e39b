/*
 * Holds the backend's request paths as named strings, in one set for the game's own requests and
 * one for the task pages' data sources. Each value is a path without a host, passed as the url to
 * the request helpers.
 */
#pragma once

#include <string>

/// The backend's paths that the game sends to. Some are declared for requests that no code sends.
class NetToolConst {
public:
    // The posted body names the table, so this one path serves different tables; NetConfigTask and
    // GetConfigInfo both post to it.
    static inline const std::string GAME_CONFIG = "/api/backend/game_config_messages/gain_rules";
    static inline const std::string ECPM_UPDATA = "/api/v1/wechat_user/update_ecpm";
    static inline const std::string LOGIN = "/murn_toka/wechat_user";
    static inline const std::string GET_USERDATA = "/murn_toka/stages";
    static inline const std::string UPDATE_SCORE = "/murn_toka/wechat_user/update_user_source";
    static inline const std::string RED_SHOW = "/murn_toka/stages/verify_stage";
    static inline const std::string AUTODRAW = "/murn_toka/auto_withdraw";
    static inline const std::string LUCK_DRAW = "/murn_toka/luck_draw/luck_draw";
    static inline const std::string LUCK_PACKET = "/murn_toka/luck_packet";
    // The version is part of the route's name, here and in GETLOTTERYDATA103, and does not follow
    // the "versions" header that NetTool fills.
    static inline const std::string WITHDRAW_LIST = "/murn_toka/withdraw_list/v1210_withdraw_list";
    static inline const std::string GETDAYBOXDATA = "/murn_toka/daily_box";
    static inline const std::string GET_BULLET = "/murn_toka/init/bullet_chat_function";
    static inline const std::string GET_DAYRED = "/murn_toka/daily_red_packet/receive";
    static inline const std::string GET_DAYREDSTAGE = "/murn_toka/daily_red_packet";
    static inline const std::string GET_TASKINFO = "/murn_toka/daily_tasks/task_lists";
    // Same path as LEVELREWARDITEMPOST below, so a change of route has to be made in both.
    static inline const std::string GET_LEVELREWAD = "/murn_toka/level_tasks";
    static inline const std::string GET_EXP = "/murn_toka/user_level_up";
    static inline const std::string COSTREDMOVE = "/murn_toka/red_bag";
    static inline const std::string GETCOSTRED = "/murn_toka/red_bag/receive";
    static inline const std::string GETGOLDDATA = "/murn_toka/golden";
    static inline const std::string GOLDSCEDDATA = "/murn_toka/golden/receive";
    static inline const std::string GETLEVELDATA = "/murn_toka/stages/receive";
    static inline const std::string GETDRAWRECORD = "/api/v1/wechat_user/withdraw_logs";
    static inline const std::string GETLOTTERYDATA = "/murn_toka/luck_draw/luck_draw_prize_interval";
    static inline const std::string GETLOTTERYDATA103 = "/murn_toka/v103/draw_lottery";
    static inline const std::string LUCKWITHDRAW = "/murn_toka/luck_draw/luck_draw_withdrawal";
    static inline const std::string LEVELREWARDITEMPOST = "/murn_toka/level_tasks";
    static inline const std::string UPDATE_USER_REWARD = "/murn_toka/wechat_user/update_user_reward";
};

/// The paths of the task pages' data sources.
class NetURLCost {
public:
    // This path and the next two end like GETDAYBOXDATA, GET_LEVELREWAD and GET_TASKINFO but start
    // with another segment, so the two sets are not interchangeable.
    static inline const std::string DAILYBOX = "/elimination/daily_box";
    static inline const std::string REWARDLEVELS = "/elimination/level_tasks";
    static inline const std::string UITASKPANEL = "/elimination/daily_tasks/task_lists";
    static inline const std::string UIRECEIVETASKITEMREWARD = "/elimination/daily_tasks/receive";
    // Differs from the path above only in "tasks" for "daily_tasks".
    static inline const std::string UIRECEIVETASKITEMREWARDOld = "/elimination/tasks/receive";
};
