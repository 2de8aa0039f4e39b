#pragma once

#include "engine/base/Action.h"
#include "framework/gm/GMTypes.h"

#include <memory>
#include <vector>

class GMCommand;
class UIDataNode;

/// A control of the console, drawn with the immediate-mode GUI inside the console's window.
class GMUIBase {
public:
    /// Asks the GUI's font for the name's characters.
    explicit GMUIBase(std::string name);
    virtual ~GMUIBase() = default;

    std::string name;

    virtual void Draw() = 0;
};

/// Opens the menu of its node.
class GMMenuItem final : public GMUIBase {
public:
    explicit GMMenuItem(UIDataNode& dataNode);
    UIDataNode* dataNode;
    void Draw() override;
};

class GMUIButton final : public GMUIBase {
public:
    using GMUIBase::GMUIBase;
    Action<> onClick;
    void Draw() override;
};

/// A label and a text field.
class GMUIInput final : public GMUIBase {
public:
    GMUIInput(std::string name, std::string value);
    EInputType type = EInputType::Number;
    std::string inputContent;
    void Draw() override;
};

class GMUIToggle final : public GMUIBase {
public:
    using GMUIBase::GMUIBase;
    bool isOn = false;
    void Draw() override;
};

class GMUILable final : public GMUIBase {
public:
    using GMUIBase::GMUIBase;
    void Draw() override;
};

/// A command's panel: its name, its parameter controls and "确定", which runs it with the fields' texts and
/// remembers them.
class GMCustom final : public GMUIBase {
public:
    explicit GMCustom(std::shared_ptr<GMCommand> command);
    std::shared_ptr<GMCommand> command;
    std::vector<std::unique_ptr<GMUIBase>> list;
    GMUIButton btnOk{"确定"};
    void Draw() override;

    /// What "确定" does.
    void Run();
};

/// One menu level: "返回" below the root, then a row with one control per child of the node.
class GMUIMenu final : public GMUIBase {
public:
    explicit GMUIMenu(UIDataNode& dataNode);
    UIDataNode* dataNode;
    std::vector<std::unique_ptr<GMUIBase>> list;
    void Draw() override;
};

/// The control for a node; null for a node type that has none.
namespace GMUIBuilder {
std::unique_ptr<GMUIBase> BuildUI(UIDataNode& node);
}
