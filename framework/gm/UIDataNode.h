#pragma once

#include "framework/gm/GMTypes.h"

#include <memory>
#include <string_view>
#include <vector>

class GMCommand;

/// A node of the console's menu tree. A node owns its children; nothing ever leaves the tree but through
/// `Remove`. Its text form is its name.
class UIDataNode {
public:
    UIDataNode(std::string name, EGMUIType type, std::string value = "0");

    std::string name;
    EGMUIType type;
    UIDataNode* parent = nullptr;
    std::vector<std::unique_ptr<UIDataNode>> children;
    std::string value;

    /// A new child with the value "0".
    UIDataNode& Add(std::string childName, EGMUIType childType);
    UIDataNode& Add(std::unique_ptr<UIDataNode> node);

    /// A `Custom` child named after the command, which is registered with the command manager.
    void AddCommand(std::shared_ptr<GMCommand> command);

    bool Contains(std::string_view childName) const;
    bool Contains(const UIDataNode& node) const { return Contains(node.name); }
    void Remove(const UIDataNode& node);

    /// The node at a path of child names below this one, separated by "/"; the first child of a name counts.
    /// Null when a segment is missing.
    UIDataNode* Find(std::string_view path) const;

    const std::string& ToString() const { return name; }
};
