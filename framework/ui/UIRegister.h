#pragma once

#include "framework/core/SingletonTemplate.h"
#include "framework/ui/UICtrlBase.h"

#include <map>
#include <span>
#include <vector>

/// The screens that finished loading, by the group that their view names, so that a whole group closes at once.
/// Keys stay listed after their screens close; closing them again does nothing.
class UIRegister : public SingletonTemplate<UIRegister> {
public:
    std::map<EUIType, std::vector<std::string>> list;

    /// Adds the key to the group once.
    void Register(EUIType type, const std::string& key);
    void UnRegister(EUIType type, const std::string& key);

    /// Closes every screen of the group, in the order of registration.
    void CloseUI(EUIType type);
    void CloseUI(std::span<const EUIType> types);
};
