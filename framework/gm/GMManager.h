#pragma once

#include "framework/core/SingletonTemplate.h"

#include <string_view>

class UIDataNode;

/// Which menu level the console shows. Its making finds the commands and shows the root.
class GMManager : public SingletonTemplate<GMManager> {
public:
    UIDataNode* currentNode = nullptr;

    void Init() override;

    void ShowMenu();

    /// Nothing for a missing node; else that node's menu becomes the shown one.
    void ChangeMenu(std::string_view path);
    void ChangeMenu(UIDataNode& node);

    /// To the shown node's parent, when it has one.
    void BackMenu();
};
