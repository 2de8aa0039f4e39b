#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Service.h"

#include <vector>

class LayoutController;
class SceneObject;

/// Runs the layout pass: every frame for the enabled layout controllers, after the late updates and before
/// drawing, and at once for whoever needs the sizes now (a list that has just added cells).
class LayoutRebuilder : public Service<LayoutRebuilder> {
public:
    LayoutRebuilder() = default;

    /// Lays out the object and everything below it now.
    static void ForceRebuild(SceneObject& root);

    void Add(LayoutController& controller);
    void Remove(LayoutController& controller);

    /// Lays out the trees of every enabled controller, each from its outermost controller down.
    void Update();

private:
    std::vector<Ref<LayoutController>> controllers;
    std::vector<SceneObject*> roots;
};
