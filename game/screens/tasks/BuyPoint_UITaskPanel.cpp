/*
 * Turns actions on the task screens into tracking events, one Track call per method. The class has
 * no fields, so copies held by the screen, its rows and its strategies are interchangeable.
 */
#include "game/screens/tasks/BuyPoint_UITaskPanel.h"

#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"

void BuyPoint_UITaskPanel::task_panel_show() {
    TaAPIHelper::Track(SdkEventConst::TASK_PANEL_SHOW, {{SdkUserConst::PANEL_SHOW, 1}});
}

// The amount travels under REWARD_TASK_COUNT: a row with id 7 and a reward of 1 yuan sends 7 and
// 1, not a number of tasks.
void BuyPoint_UITaskPanel::task_reward(int nId, double nMoneny) {
    TaAPIHelper::Track(SdkEventConst::TASK_REWARD,
                       {{SdkUserConst::TASK_ID, nId}, {SdkUserConst::REWARD_TASK_COUNT, nMoneny}});
}

// Carries the id alone, as task_claim_click does; the reward events also carry an amount.
void BuyPoint_UITaskPanel::task_multiply_click(int id) {
    TaAPIHelper::Track(SdkEventConst::TASK_MULTIPLY_CLICK, {{SdkUserConst::TASK_ID, id}});
}

void BuyPoint_UITaskPanel::task_claim_click(int id) {
    TaAPIHelper::Track(SdkEventConst::TASK_CLAIM_CLICK, {{SdkUserConst::TASK_ID, id}});
}

void BuyPoint_UITaskPanel::daily_task_click(int nId, double nMoneny) {
    TaAPIHelper::Track(SdkEventConst::DAILY_TASK_CLICK,
                       {{SdkUserConst::TASK_ID, nId}, {SdkUserConst::REWARD_TASK_COUNT, nMoneny}});
}

void BuyPoint_UITaskPanel::daily_task_reward(int nId, double nMoneny) {
    TaAPIHelper::Track(SdkEventConst::DAILY_TASK_REWARD,
                       {{SdkUserConst::TASK_ID, nId}, {SdkUserConst::REWARD_TASK_COUNT, nMoneny}});
}
