/*
 * Builds and searches a tree of named nodes, in which parents own their children and `Add` sets
 * the link back up. Commands stay outside the tree: a node keeps just the command's name, while
 * the object goes to the command manager.
 */
#include "framework/gm/UIDataNode.h"

#include "framework/gm/GMCommand.h"
#include "framework/gm/GMCommandManager.h"

#include <algorithm>

UIDataNode::UIDataNode(std::string name, EGMUIType type, std::string value)
    : name(std::move(name)), type(type), value(std::move(value)) {}

UIDataNode& UIDataNode::Add(std::string childName, EGMUIType childType) {
    return Add(std::make_unique<UIDataNode>(std::move(childName), childType));
}

UIDataNode& UIDataNode::Add(std::unique_ptr<UIDataNode> node) {
    node->parent = this;
    children.push_back(std::move(node));
    return *children.back();
}

void UIDataNode::AddCommand(std::shared_ptr<GMCommand> command) {
    // Must come before the move below, which empties `command`.
    Add(command->name, EGMUIType::Custom);
    GMCommandManager::Instance().RegisterCommand(std::move(command));
}

bool UIDataNode::Contains(std::string_view childName) const {
    return std::ranges::any_of(children, [childName](const auto& child) { return child->name == childName; });
}

void UIDataNode::Remove(const UIDataNode& node) {
    // Compares addresses, not names, so a namesake stays; the removed node's whole subtree is
    // destroyed with it.
    std::erase_if(children, [&node](const auto& child) { return child.get() == &node; });
}

UIDataNode* UIDataNode::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children) {
        if (child->name != first)
            continue;
        // For "a/b" the first child "a" decides: if it has no "b", a second "a" is not tried.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}
