#include "tools/bench/Scenarios.h"

#include "engine/base/Format.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/ReuseLayout.h"
#include "tools/bench/BenchEngine.h"

#include <array>

namespace {

/// A picture of one colour with a darker rim, as a tile's art would be.
std::shared_ptr<Texture> TilePicture(Color32 fill) {
    constexpr int side = 64;
    std::vector<uint8_t> pixels;
    pixels.reserve(side * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool isRim = x < 4 || y < 4 || x >= side - 4 || y >= side - 4;
            const int shade = isRim ? 2 : 1;
            pixels.insert(pixels.end(), {static_cast<uint8_t>(fill.r / shade), static_cast<uint8_t>(fill.g / shade),
                                         static_cast<uint8_t>(fill.b / shade), 255});
        }
    }
    return std::make_shared<Texture>(Vec2Int(side), std::move(pixels));
}

/// Five pictures on one atlas page, nine-sliced, at one pixel a unit.
std::array<std::shared_ptr<Sprite>, 5> TileSprites() {
    std::array<std::shared_ptr<Sprite>, 5> sprites;
    const std::array<Color32, 5> fills{{{230, 90, 40}, {60, 120, 230}, {150, 80, 200}, {250, 210, 60}, {90, 190, 80}}};
    for (size_t index = 0; index < sprites.size(); ++index) {
        sprites[index] = SpriteAtlas::Get().Add(TilePicture(fills[index]));
        sprites[index]->border = Vec4(8);
        sprites[index]->pixelsPerUnit = 1;
    }
    return sprites;
}

/// A board's worth of tiles: 300 world sprites of five pictures, every fifth one nine-sliced.
void Sprites() {
    const auto sprites = TileSprites();
    for (int index = 0; index < 300; ++index) {
        const auto tile = SceneObject::Create("tile");
        const Vec2 cell(index % 15, index / 15);
        tile->transform.SetPosition({(cell.x - 7) * 48, (cell.y - 10) * 72, 0});
        const Ref<SpriteRenderer> renderer = tile->AddComponent<SpriteRenderer>();
        renderer->sprite = sprites[static_cast<size_t>(index) % sprites.size()];
        if (index % 5 == 0) {
            renderer->drawMode = SpriteDrawMode::Sliced;
            renderer->size = {44, 60};
        }
    }
}

/// The same as images on a screen-space canvas in front of the camera, with 30 labels over them as a screen has.
void CanvasImagesAndTexts() {
    const auto sprites = TileSprites();
    const auto canvas = SceneObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    for (int index = 0; index < 300; ++index) {
        const auto item = SceneObject::Create("image", canvas);
        const Vec2 cell(index % 15, index / 15);
        item->transform.SetSize({44, 60});
        item->transform.SetAnchoredPosition({(cell.x - 7) * 48, (cell.y - 10) * 72});
        const Ref<Image> image = item->AddComponent<Image>();
        image->sprite = sprites[static_cast<size_t>(index) % sprites.size()];
        image->type = index % 5 == 0 ? ImageType::Sliced : ImageType::Simple;
    }
    for (int index = 0; index < 30; ++index) {
        const auto label = SceneObject::Create("label", canvas);
        label->transform.SetSize({300, 50});
        label->transform.SetAnchoredPosition({(index % 2 - 0.5f) * 320, (index / 2 - 7) * 100});
        const Ref<Text> text = label->AddComponent<Text>();
        text->text = Format("第{0}关 <color=#F92E2C>{1:f2}</color>元", index + 1, index * 0.37);
        text->fontSize = 32;
        text->outlineWidth = 2;
    }
}

/// A cell of a long list: a card with a badge, tinted by its index.
struct BenchCell : SubScreenBase {
    using SubScreenBase::SubScreenBase;
};

/// Scrolls a list's content down by a fixed step every frame, so that views leave and enter in every frame.
class ScrollEveryFrame : public Component {
protected:
    void Update() override {
        Transform& content = GetTransform();
        content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, 37));
    }
};

/// A full-screen vertical list of `count` cells, 120 high, scrolled every frame.
void ScrollingList(int count) {
    const auto sprites = TileSprites();
    const auto canvas = SceneObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    const auto view = SceneObject::Create("view", canvas);
    view->transform.SetAnchors({0, 0}, {1, 1});
    view->transform.SetSizeDelta({0, 0});
    view->AddComponent<UICtrlBase>();
    const auto content = SceneObject::Create("content", view);
    content->SetActive(false);
    content->transform.SetAnchors({0, 1}, {0, 1});
    content->transform.SetPivot({0, 1});
    content->transform.SetSize({750, 1624});
    const auto cell = SceneObject::Create("cell", content);
    cell->transform.SetSize({700, 120});
    cell->AddComponent<Image>()->sprite = sprites[0];
    const auto badge = SceneObject::Create("badge", cell);
    badge->transform.SetSize({90, 90});
    badge->AddComponent<Image>()->sprite = sprites[1];
    const Ref<ScrollRect> scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = ScrollMovement::Unrestricted;
    const Ref<ReuseLayout> list = content->AddComponent<ReuseLayout>();
    list->cell = cell->AddComponent<UISubCtrlBase>();
    list->cellSize = {700, 120};
    list->space = 10;
    list->cellCount = count;
    list->cellScreenBase = SubScreenClass::Of<BenchCell>();
    list->onUpdateCell = [](SubScreenBase& logic, int index) {
        const Ref<Image> card = logic.ctrl()->Object().GetComponent<Image>();
        card->color = Color(0.6f + static_cast<float>(index % 5) * 0.1f, 1, 1, 1);
    };
    content->AddComponent<ScrollEveryFrame>();
    content->SetActive(true);
}

} // namespace

// A new scenario is a function that builds its scene, added here with its name.
const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> scenarios{
        {"300 sprites", Sprites},
        {"300 sprites and 30 texts", CanvasImagesAndTexts},
        {"list of 100, scrolling", [] { ScrollingList(100); }},
        {"list of 10000, scrolling", [] { ScrollingList(10000); }},
    };
    return scenarios;
}
