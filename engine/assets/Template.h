#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

/// A tree of objects read from XML, never active itself, that `Instantiate` copies. A scene is a template too.
/// docs/templates.md describes the format.
class Template {
public:
    static constexpr std::string_view extensions = ".torbel";

    /// Throws an `AssetError` that names file and line.
    static std::shared_ptr<Template> Load(const AssetFile& file);

    Template();
    Template(const Template&) = delete;
    ~Template();

    Ref<SceneObject> Root() const { return root; }

private:
    Ref<SceneObject> root;
};
