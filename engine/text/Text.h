#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

NAMED_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

class Camera;
class InlineSprites;

/// A label on a canvas: Chinese and Latin text, wrapped and aligned in its rectangle, optionally rich text (see
/// `RichTextParser`), with an outline drawn beneath the glyphs. Glyphs are drawn at the size they have in display
/// pixels, so they stay sharp under the canvas's scaling.
///
/// The mesh is built again only when the text, a setting, the rectangle, a colour or the glyph atlas changes.
/// Inline sprites are drawn by `InlineSprites` children, one for each texture, which the text makes itself.
class Text : public Graphic, public LayoutSource {
public:
    std::string text;

    /// In canvas units.
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;

    /// Reads tags; without it they are shown as they stand.
    bool richText = true;

    /// Chooses the largest size from `resizeTextMinSize` to `resizeTextMaxSize` at which the text fits the
    /// rectangle, in place of `fontSize`.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    Color outlineColor{0, 0, 0, 1};

    /// In canvas units; 0 for no outline.
    float outlineWidth = 0;

    /// The pictures that `<sprite=N>` (by place) and `<sprite name=X>` (by the end of the sprite's name) show.
    std::vector<std::shared_ptr<Sprite>> sprites;

    COMPONENT_FIELDS(Graphic, text, fontSize, fontStyle, alignment, horizontalOverflow, verticalOverflow, lineSpacing,
                     richText, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize, outlineColor, outlineWidth,
                     sprites)

    /// The glyph atlas page.
    const Texture* MainTexture() const override;

    /// The width of the widest line when nothing wraps, in canvas units.
    float PreferredWidth() const;

    /// The height of all the lines at the rectangle's width, in canvas units.
    float PreferredHeight() const;

    /// Both preferred lengths, for the layouts.
    Vec2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }

    /// The size that the glyphs are laid out at: `fontSize`, or the best fit.
    int EffectiveFontSize() const;

    /// The id of the link under a screen point, seen by the camera (by default the canvas's); none off the links.
    std::optional<std::string> LinkAt(Vec2 screen, const Camera* camera = nullptr) const;

    /// The text as laid out for the current settings and rectangle.
    const TextLayout& Layout() const;
    const RichText& Parsed() const;

    /// The sprite that a tag names; null when there is none.
    const Sprite* FindSprite(const SpriteTag& tag) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    size_t LookHash() const override;
    void OnPopulateMesh(Mesh& mesh) override;

private:
    friend class InlineSprites;

    /// Everything that the layout depends on, except the text itself.
    struct Settings {
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
        float lineSpacing = 0;
        bool richText = false;
        bool resizeTextForBestFit = false;
        int resizeTextMinSize = 0;
        int resizeTextMaxSize = 0;
        float outlineWidth = 0;
        Vec2 rectSize{0};
        Vec2 pivot{0};
        float scale = 0;
        size_t spriteList = 0;

        bool operator==(const Settings&) const = default;
    };

    struct SpriteQuad {
        const Texture* texture = nullptr;
        Rect local;
        Rect uv;
        Color tint;
    };

    Settings CurrentSettings() const;
    size_t SpriteListHash() const;
    float DisplayScale() const;
    TextStyle BaseStyle(int size) const;
    TextLayoutSettings MakeLayoutSettings(Vec2 size) const;
    bool IsLaidOut() const;
    void EnsureLayout() const;
    void WriteGlyphs(Mesh& mesh, bool isOutline);
    void PlaceSprites() const;
    void UpdateSpriteChildren();
    void OnAtlasChanged() { SetDirty(); }

    // The layout is a cache of the fields, so that it can be asked for through a const text.
    mutable std::string laidOutText;
    mutable Settings laidOut;
    mutable bool hasLayout = false;
    mutable int effectiveSize = 0;
    mutable std::optional<float> preferredWidth, preferredHeight;
    mutable RichText parsed;
    mutable TextLayout layout;
    unsigned builtAtlasRevision = 0;
    mutable std::vector<SpriteQuad> spriteQuads;
    std::vector<Ref<InlineSprites>> spriteChildren;
};

/// Draws a text's inline sprites that lie on one texture. It stretches over its text's rectangle.
class InlineSprites : public Graphic {
public:
    Ref<Text> owner;
    const Texture* texture = nullptr;

    COMPONENT_FIELDS(Graphic, owner)

    InlineSprites() { raycastTarget = false; }

    const Texture* MainTexture() const override { return texture; }

protected:
    void OnPopulateMesh(Mesh& mesh) override;
};
