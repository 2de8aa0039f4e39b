#include "framework/ui/UITool.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Display.h"

Routine UITool::ScreenShotTex(Action<std::shared_ptr<Texture>> callBack) {
    co_await EndOfFrame();
    if (!callBack)
        co_return;
    if (Renderer::IsRunning()) {
        callBack(Renderer::Get().Capture());
    } else {
        const Vec2Int size{Display::Get().Width(), Display::Get().Height()};
        callBack(std::make_shared<Texture>(size, std::vector<uint8_t>()));
    }
}
