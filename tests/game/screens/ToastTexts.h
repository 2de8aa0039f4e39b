/*
 * Lists the first label of the toasts under the toast host, in the host's order, and gives an
 * empty list while the host is not open.
 */
#pragma once

#include "framework/ui/GameUIManager.h"
#include "game/screens/tools/UIRollTipMsgBox.h"

#include <string>
#include <vector>

/// The texts of the toasts on screen, oldest first.
inline std::vector<std::string> ToastTexts() {
    std::vector<std::string> texts;
    if (const auto host = GameUIManager::Instance().GetUI<UIRollTipMsgBox>())
        for (const auto& toast : host->GetSubScreens<UIFlapScreen>())
            texts.push_back(toast->View<UIFlapScreenCtrl>()->tmpContent[0]->text);
    return texts;
}
