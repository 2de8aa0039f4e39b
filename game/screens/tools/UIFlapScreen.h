#pragma once

#include "engine/text/Text.h"
#include "framework/ui/SubScreenBase.h"

#include <vector>

/// The view of one toast: two texts that both show the message. The first one's object carries the group alpha
/// that fades the toast.
class UIFlapScreenCtrl : public UISubCtrlBase {
public:
    std::vector<Ref<Text>> tmpContent;

    COMPONENT_FIELDS(UISubCtrlBase, tmpContent)
};

/// One toast: it shows its message, and fades out `time` seconds after `UpdateScreen`.
class UIFlapScreen final : public SubScreenBase {
public:
    using SubScreenBase::SubScreenBase;

    /// Both texts show `content`; the fade starts `time` seconds from now.
    void UpdateScreen(const std::string& content, float time);

    /// Sets the group alpha to 1, then lowers it by 0.1 every 0.04 s, until the toast is transparent.
    void SetAlpha();

    static constexpr float fadeStep = 0.1f;
    static constexpr float fadeInterval = 0.04f;
};
