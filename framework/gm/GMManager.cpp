/*
 * Switches the shown menu by giving UIDrawer a new GMUIMenu for the chosen node and remembering
 * that node for BackMenu.
 */
#include "framework/gm/GMManager.h"

#include "framework/gm/GMData.h"
#include "framework/gm/GMUIRegsiter.h"
#include "framework/gm/UIDrawer.h"

void GMManager::Init() {
    SingletonTemplate::Init();
    // Comes before ShowMenu because a GMUIMenu builds its controls once, in its constructor, and
    // would not pick up nodes added later.
    GMUIRegsiter::Instance().RegsiterGMCommandByAttribute();
    ShowMenu();
}

void GMManager::ShowMenu() {
    ChangeMenu(*GMData::Instance().root);
}

void GMManager::ChangeMenu(std::string_view path) {
    if (UIDataNode* node = GMData::Instance().FindNode(path))
        ChangeMenu(*node);
}

void GMManager::ChangeMenu(UIDataNode& node) {
    currentNode = &node;
    UIDrawer::Instance().currentUI = std::make_shared<GMUIMenu>(node);
}

void GMManager::BackMenu() {
    if (currentNode && currentNode->parent)
        ChangeMenu(*currentNode->parent);
}
