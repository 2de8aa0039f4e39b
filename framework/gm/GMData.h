#pragma once

#include "framework/core/SingletonTemplate.h"
#include "framework/gm/UIDataNode.h"

/// The console's menu tree, for the whole process.
class GMData : public SingletonTemplate<GMData> {
public:
    /// A `Meun` node named "root" with the value "0".
    std::unique_ptr<UIDataNode> root;

    void Init() override;

    /// Puts the command as a `Custom` node at the path, making the missing menus, and registers it. False, with an
    /// error naming the path, when the path already holds a child of the command's name.
    bool AddGMCommand(const std::string& path, std::shared_ptr<GMCommand> command);

    /// False, with an error naming the path, when the path is missing or already holds a child of that name.
    bool AddNode(const std::string& path, std::unique_ptr<UIDataNode> node);
    bool AddNode(const std::string& path, std::string name, EGMUIType type);

    /// Makes the missing segments of the path below the node as menus.
    void AppendNode(UIDataNode& from, std::string_view path);

    /// Null when the path is missing.
    UIDataNode* FindNode(std::string_view path) const;
};
