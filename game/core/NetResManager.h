#pragma once

#include "engine/render/Texture.h"
#include "framework/core/SingletonTemplate.h"

#include <map>
#include <memory>
#include <string>

/// Downloaded pictures by address, kept for the process. Main thread only.
class NetResManager : public SingletonTemplate<NetResManager> {
public:
    /// Keeps the picture unless the address has one already.
    void AddNetRes(const std::string& name, std::shared_ptr<Texture> picture);

    /// Null when the address has no picture.
    std::shared_ptr<Texture> GetNetRes(const std::string& name) const;

    std::map<std::string, std::shared_ptr<Texture>> textureDic;
};
