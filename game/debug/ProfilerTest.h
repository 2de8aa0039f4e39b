#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"

/// A load test for the UI: its button scatters `count` copies of "UITest2", each with a random sprite of `spr`,
/// at random screen points below this object, then makes one "UITest".
class ProfilerTest final : public Component {
public:
    int count = 10;
    std::vector<std::shared_ptr<Sprite>> spr;
    Ref<Button> btn;

    COMPONENT_FIELDS(Component, count, spr, btn)

    /// What the button does.
    void RunTest();

protected:
    void Start() override;

private:
    void Scatter(SceneObject& copy);
};

/// Room for profiling helpers; it has none yet.
class ProfilerUtils {};
