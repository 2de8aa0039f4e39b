/*
 * Holds the menu tree and reaches its nodes by slash-separated paths. AddGMCommand creates the
 * menus it lacks through AppendNode, while AddNode requires the path to exist. Init must have made
 * the root before any of these run.
 */
#include "framework/gm/GMData.h"

#include "engine/base/Log.h"
#include "framework/gm/GMCommand.h"

void GMData::Init() {
    SingletonTemplate::Init();
    root = std::make_unique<UIDataNode>("root", EGMUIType::Meun, "0");
}

bool GMData::AddGMCommand(const std::string& path, std::shared_ptr<GMCommand> command) {
    UIDataNode* node = FindNode(path);
    while (!node) {
        // AppendNode returns nothing, so the path is looked up again for its last node.
        AppendNode(*root, path);
        node = FindNode(path);
    }
    if (node->Contains(command->name)) {
        Log::Error("添加节点失败:{0}", path);
        return false;
    }
    node->AddCommand(std::move(command));
    return true;
}

bool GMData::AddNode(const std::string& path, std::unique_ptr<UIDataNode> node) {
    UIDataNode* at = FindNode(path);
    // The null test comes first, since a missing path leaves no node to ask about duplicates.
    if (!at || at->Contains(*node)) {
        Log::Error("添加节点失败:{0}", path);
        return false;
    }
    at->Add(std::move(node));
    return true;
}

bool GMData::AddNode(const std::string& path, std::string name, EGMUIType type) {
    return AddNode(path, std::make_unique<UIDataNode>(std::move(name), type));
}

// Walks one segment at a time and reuses what exists: for "关卡/重置" with "关卡" already present, only
// "重置" is made, below it. The last segment becomes a menu too, and a path without a slash is a
// single segment.
void GMData::AppendNode(UIDataNode& from, std::string_view path) {
    UIDataNode* at = &from;
    while (true) {
        const size_t slash = path.find('/');
        const std::string segment(path.substr(0, slash));
        UIDataNode* next = at->Find(segment);
        at = next ? next : &at->Add(segment, EGMUIType::Meun);
        if (slash == std::string_view::npos)
            return;
        path = path.substr(slash + 1);
    }
}

UIDataNode* GMData::FindNode(std::string_view path) const {
    return root->Find(path);
}
