/*
 * A stateless event sender that the task screen copies by value into its strategy and its rows.
 */
#pragma once

/// The task screens' analytics events.
class BuyPoint_UITaskPanel {
public:
    void task_panel_show();
    void task_reward(int nId, double nMoneny);
    void task_multiply_click(int id);
    void task_claim_click(int id);
    void daily_task_click(int nId, double nMoneny);
    void daily_task_reward(int nId, double nMoneny);
};
