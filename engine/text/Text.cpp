/*
 * Lays out a text in its rectangle and turns it into quads for glyphs, outlines and inline
 * sprites. The layout is cached along with the settings and text it was built from, and
 * `EnsureLayout` parses and builds again only when these differ from the current ones. Glyph quads
 * sample the font's shared atlas page. Sprites have textures of their own, so they are recorded as
 * quads during layout and drawn by child `InlineSprites`, each of which picks out the quads of one
 * texture.
 */
#include "engine/text/Text.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Text);

namespace {

/// How far an italic glyph leans: its top moves right by this share of its height.
constexpr float italicSlant = 0.2f;

/// The largest glyph picture, in pixels of height.
constexpr long largestPixelSize = 256;

/// Wider than any text, for measuring a line that does not wrap.
constexpr float unbounded = 1e7f;

bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

} // namespace

const Texture* Text::MainTexture() const {
    // Asked for anew each time, since the atlas replaces its page when it grows or is emptied.
    return Font::Get().Atlas().Page().get();
}

float Text::PreferredWidth() const {
    EnsureLayout();
    if (!preferredWidth) {
        // Measures in a separate layout, so the one on display is untouched. It uses the parsed
        // runs, and with them the size that best fit has chosen.
        TextLayoutSettings settings = MakeLayoutSettings(Vec2(unbounded));
        settings.horizontalOverflow = HorizontalWrapMode::Overflow;
        settings.verticalOverflow = VerticalWrapMode::Overflow;
        TextLayout measure;
        measure.Build(parsed, settings, Font::Get());
        preferredWidth = measure.Width();
    }
    return *preferredWidth;
}

float Text::PreferredHeight() const {
    EnsureLayout();
    if (!preferredHeight) {
        // Keeps the current width, so lines break as they do on display, and frees only the
        // height.
        TextLayoutSettings settings = MakeLayoutSettings({laidOut.rectSize.x, unbounded});
        settings.verticalOverflow = VerticalWrapMode::Overflow;
        TextLayout measure;
        measure.Build(parsed, settings, Font::Get());
        preferredHeight = measure.Height();
    }
    return *preferredHeight;
}

int Text::EffectiveFontSize() const {
    EnsureLayout();
    return effectiveSize;
}

std::optional<std::string> Text::LinkAt(Vec2 screen, const Camera* camera) const {
    if (!camera) {
        Canvas* canvas = OwningCanvas();
        camera = canvas ? canvas->EventCamera() : Camera::Main().Get();
    }
    if (!camera)
        return std::nullopt;
    const std::optional<Vec2> local = camera->ScreenToLocalPointIn(GetTransform(), screen);
    if (!local)
        return std::nullopt;
    // `Layout` also brings `parsed` up to date, so the index fits the links read below. Layout
    // coordinates start at the rectangle's minimum corner, not at the pivot, hence the
    // subtraction.
    const int link = Layout().LinkAt(*local - GetTransform().LocalRect().Min());
    return link < 0 ? std::nullopt : std::optional<std::string>(parsed.links[link]);
}

const TextLayout& Text::Layout() const {
    EnsureLayout();
    return layout;
}

const RichText& Text::Parsed() const {
    EnsureLayout();
    return parsed;
}

const Sprite* Text::FindSprite(const SpriteTag& tag) const {
    // An index takes precedence over a name. The parser lets no negative index through, so only
    // the upper end is checked.
    if (tag.index)
        return *tag.index < static_cast<int>(sprites.size()) ? sprites[*tag.index].get() : nullptr;
    const auto isNamed = [&tag](const std::string& name) {
        // Wraps around when the tag is longer than the name, but `ends_with` is then false and the
        // value goes unused. `coin` matches `coin` and `icons/coin`, but not `bitcoin`.
        const size_t start = name.size() - tag.name.size();
        return name.ends_with(tag.name) && (start == 0 || name[start - 1] == '/');
    };
    for (const auto& sprite : sprites)
        if (sprite && isNamed(sprite->name))
            return sprite.get();
    return nullptr;
}

void Text::OnEnable() {
    Graphic::OnEnable();
    Font::Get().Atlas().changed.AddListener({this, &Text::OnAtlasChanged});
}

void Text::OnDisable() {
    // The listener is a member of the font's atlas, so there is nothing to leave once the font
    // service has ended.
    if (Font::IsRunning())
        Font::Get().Atlas().changed.RemoveListener({this, &Text::OnAtlasChanged});
}

void Text::LateUpdate() {
    Graphic::LateUpdate();
    if (!IsLaidOut()) {
        EnsureLayout();
        // Reads the glyphs and runs of the new layout, so it must come after `EnsureLayout`.
        UpdateSpriteChildren();
        SetDirty();
    }
}

size_t Text::LookHash() const {
    size_t hash = 0;
    // The outline's colour only tints vertices, so it is not part of `Settings` and a change needs
    // no new layout.
    for (const float channel : {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a})
        hash = Mix(hash, channel);
    return hash;
}

void Text::OnPopulateMesh(Mesh& mesh) {
    EnsureLayout();
    GlyphAtlas& atlas = Font::Get().Atlas();
    // A glyph added while the mesh is written may make the atlas grow, which moves every texture coordinate.
    for (int attempt = 0; attempt < 3; ++attempt) {
        mesh.Clear();
        // Noted before the first glyph is written: if it is unchanged afterwards, all coordinates
        // refer to the same page. After a growth the next pass finds the pictures already there.
        builtAtlasRevision = atlas.Revision();
        // Outlines of the whole text go first, so that no outline covers a neighbouring glyph's
        // fill.
        if (outlineWidth > 0)
            WriteGlyphs(mesh, true);
        WriteGlyphs(mesh, false);
        if (atlas.Revision() == builtAtlasRevision)
            break;
    }
    // The children's tints include this text's alpha, so they are rebuilt whenever its own mesh
    // is.
    for (const Ref<InlineSprites>& child : spriteChildren)
        if (child)
            child->SetDirty();
}

// Gathers what the layout depends on besides the text itself, for comparison as a whole. A new
// property that affects the layout must be added here, or changing it leaves the old layout in
// place.
Text::Settings Text::CurrentSettings() const {
    return {.fontSize = fontSize,
            .fontStyle = fontStyle,
            .alignment = alignment,
            .horizontalOverflow = horizontalOverflow,
            .verticalOverflow = verticalOverflow,
            .lineSpacing = lineSpacing,
            .richText = richText,
            .resizeTextForBestFit = resizeTextForBestFit,
            .resizeTextMinSize = resizeTextMinSize,
            .resizeTextMaxSize = resizeTextMaxSize,
            .outlineWidth = outlineWidth,
            .rectSize = GetTransform().Size(),
            .pivot = GetTransform().Pivot(),
            .scale = DisplayScale(),
            .spriteList = SpriteListHash()};
}

// Mixes the sprites' addresses in list order, starting from their count, so that replacing or
// reordering sprites leads to a new layout.
size_t Text::SpriteListHash() const {
    size_t hash = sprites.size();
    for (const auto& sprite : sprites)
        hash = Mix(hash, sprite.get());
    return hash;
}

float Text::DisplayScale() const {
    Canvas* canvas = OwningCanvas();
    return canvas ? canvas->RootCanvas().ScaleFactor() : 1;
}

TextStyle Text::BaseStyle(int size) const {
    // The colour is a placeholder: glyphs without a colour tag take the text's own colour when the
    // mesh is written, so recolouring needs no new parse.
    return {.color = Color{},
            .size = static_cast<float>(size),
            .isBold = IsBold(fontStyle),
            .isItalic = IsItalic(fontStyle)};
}

TextLayoutSettings Text::MakeLayoutSettings(Vec2 size) const {
    return {.size = size,
            .alignment = alignment,
            .horizontalOverflow = horizontalOverflow,
            .verticalOverflow = verticalOverflow,
            .lineSpacing = lineSpacing,
            .spriteAspect = [this](const SpriteTag& tag) {
                // Width over height, so a sprite of 64 by 32 gives 2. An unknown sprite or one
                // without height gives 0 instead of a division by zero. The function captures this
                // text, so the settings must not outlive it.
                const Sprite* sprite = FindSprite(tag);
                return sprite && sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 0.0f;
            }};
}

bool Text::IsLaidOut() const {
    return hasLayout && laidOut == CurrentSettings() && laidOutText == text;
}

void Text::EnsureLayout() const {
    if (IsLaidOut())
        return;
    const Settings current = CurrentSettings();
    hasLayout = true;
    laidOut = current;
    laidOutText = text;
    // Both were measured for the previous text and settings; the next request measures them again.
    preferredWidth.reset();
    preferredHeight.reset();
    const Font& font = Font::Get();
    const TextLayoutSettings settings = MakeLayoutSettings(current.rectSize);
    // Best fit comes before the final parse because each run stores its size, and runs outside
    // size tags take it from the base style.
    effectiveSize = resizeTextForBestFit ? FindBestFitSize(text, BaseStyle(fontSize), richText, settings, font,
                                                           resizeTextMinSize, resizeTextMaxSize)
                                         : fontSize;
    RichTextParser::Parse(text, BaseStyle(effectiveSize), richText, parsed);
    layout.Build(parsed, settings, font);
    PlaceSprites();
}

void Text::WriteGlyphs(Mesh& mesh, bool isOutline) {
    Font& font = Font::Get();
    // The scale is a divisor below, so a zero or negative one is replaced by 1.
    const float displayScale = laidOut.scale > 0 ? laidOut.scale : 1;
    const Vec2 origin = GetTransform().LocalRect().Min();
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const TextRun& run = parsed.runs[placed.run];
        // Code 0 stands for an inline sprite, which `PlaceSprites` handles; a space has nothing to
        // draw.
        if (placed.code == 0 || placed.code == ' ' || run.style.size <= 0)
            continue;
        // Huge glyphs are drawn from a smaller picture, scaled up, so that one always fits the atlas.
        const long shownPixels = std::lround(run.style.size * displayScale);
        const int pixelSize = static_cast<int>(std::clamp(shownPixels, 1L, largestPixelSize));
        // Size 200 at display scale 2 would need 400 pixels; it is drawn at 256 with a scale of
        // 1.28, which brings the quad back to 200 units. Without clamping the display scale is
        // kept, so one picture pixel covers one display pixel even when the size was rounded.
        const float scale = pixelSize == shownPixels ? displayScale : static_cast<float>(pixelSize) / run.style.size;
        // In 1/64 pixel: a width of 1.5 at scale 2 gives 192. The minimum is 1 because 0 in the
        // key means the filled glyph.
        const int outline = isOutline ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale * 64))) : 0;
        // Copied, since a later call may empty the atlas and with it the entry. The coordinates
        // are taken after this call because it may also change the page's side.
        const AtlasGlyph glyph = font.Glyph({placed.code, pixelSize, run.style.isBold, outline});
        if (glyph.size.x == 0 || glyph.size.y == 0)
            continue;
        const Rect uv = font.Atlas().UvOf(glyph);
        const Vec2 topLeft = origin + placed.pen + Vec2(glyph.bearing) / scale;
        const Vec2 size = Vec2(glyph.size) / scale;
        const float slant = run.style.isItalic ? italicSlant : 0;
        const float baseline = origin.y + placed.pen.y;
        const auto corner = [&](float across, float up) {
            // `up` runs from 0 at the bottom to 1 at the top. The lean is measured from the
            // baseline: a point 10 above it moves 2 to the right, and parts below it move left.
            const float y = topLeft.y - size.y + up * size.y;
            return Vec2(topLeft.x + across * size.x + slant * (y - baseline), y);
        };
        // A colour tag replaces the text's colour but keeps its alpha, so that the whole text fades together.
        const Color fill = run.hasOwnColor ? run.style.color.WithAlpha(run.style.color.a * color.a) : color;
        const Color tint = isOutline ? outlineColor.WithAlpha(outlineColor.a * fill.a) : fill;
        mesh.AddQuad(
            {MakeVertex(corner(0, 0), uv.Min(), tint), MakeVertex(corner(0, 1), {uv.x, uv.y + uv.height}, tint),
             MakeVertex(corner(1, 1), uv.Max(), tint), MakeVertex(corner(1, 0), {uv.x + uv.width, uv.y}, tint)});
    }
}

void Text::PlaceSprites() const {
    spriteQuads.clear();
    const Vec2 origin = GetTransform().LocalRect().Min();
    const Font& font = Font::Get();
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const TextRun& run = parsed.runs[placed.run];
        const Sprite* sprite = placed.code == 0 && run.sprite ? FindSprite(*run.sprite) : nullptr;
        if (!sprite || !sprite->texture)
            continue;
        // A sprite is as high as its run's size, and sits in the line as the glyphs' em box does.
        const LineMetrics metrics = font.Line(run.style.size);
        const float size = run.style.size;
        // Splits the size between above and below the baseline in the font's own proportion: with
        // ascent 15, descent -5 and size 16 the bottom lies at -4 and the top at 12.
        const float bottom = metrics.descent * size / (metrics.ascent - metrics.descent);
        const Rect local{origin.x + placed.pen.x, origin.y + placed.pen.y + bottom, placed.advance, size};
        // Sprites keep their own colours and take only the alpha of a colour tag. The text's alpha
        // is left to `InlineSprites::OnPopulateMesh`, so fading needs no new layout.
        const float alpha = run.hasOwnColor ? run.style.color.a : 1;
        spriteQuads.push_back({sprite->texture.get(), local, sprite->uv, Color{}.WithAlpha(alpha)});
    }
}

void Text::UpdateSpriteChildren() {
    spriteChildren.clear();
    // Finds the children made earlier by their owner, so that they are reused rather than piling
    // up with each new layout.
    for (const auto& child : Object().Children())
        if (InlineSprites* found = child->FindComponent<InlineSprites>(); found && found->owner.Get() == this)
            spriteChildren.emplace_back(found);
    size_t used = 0;
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const TextRun& run = parsed.runs[placed.run];
        const Sprite* sprite = placed.code == 0 && run.sprite ? FindSprite(*run.sprite) : nullptr;
        if (!sprite || !sprite->texture)
            continue;
        const Texture* texture = sprite->texture.get();
        const auto same = [texture](const Ref<InlineSprites>& child) { return child->texture == texture; };
        // The first `used` children are those already assigned in this pass, so sprites that share
        // a texture share a child.
        if (std::find_if(spriteChildren.begin(), spriteChildren.begin() + used, same) != spriteChildren.begin() + used)
            continue;
        if (used == spriteChildren.size()) {
            const Ref<SceneObject> holder = SceneObject::Create("inline sprites", &Object());
            Transform& place = holder->transform;
            // Anchors from 0 to 1 with no size difference stretch the child over this text's
            // rectangle. With the same pivot, set below, its local coordinates equal the text's,
            // and the recorded quads fit unchanged.
            place.SetAnchors(Vec2(0), Vec2(1));
            place.SetSizeDelta(Vec2(0));
            place.SetAnchoredPosition(Vec2(0));
            const Ref<InlineSprites> added = holder->AddComponent<InlineSprites>();
            added->owner = this;
            spriteChildren.push_back(added);
        }
        spriteChildren[used]->texture = texture;
        spriteChildren[used]->GetTransform().SetPivot(GetTransform().Pivot());
        ++used;
    }
    // Surplus children stay for later use; without a texture they write no quads.
    for (size_t unused = used; unused < spriteChildren.size(); ++unused)
        spriteChildren[unused]->texture = nullptr;
    for (const Ref<InlineSprites>& child : spriteChildren)
        child->SetDirty();
}

void InlineSprites::OnPopulateMesh(Mesh& mesh) {
    if (!owner || !texture)
        return;
    for (const Text::SpriteQuad& quad : owner->spriteQuads) {
        if (quad.texture != texture)
            continue;
        const Rect& at = quad.local;
        const Rect& uv = quad.uv;
        // Alphas multiply: a tag's 0.5 in a text at 0.5 gives 0.25, before the child's own colour
        // is applied.
        const Color tint = quad.tint.WithAlpha(quad.tint.a * owner->color.a) * color;
        mesh.AddQuad(
            {MakeVertex(at.Min(), uv.Min(), tint), MakeVertex({at.x, at.y + at.height}, {uv.x, uv.y + uv.height}, tint),
             MakeVertex(at.Max(), uv.Max(), tint), MakeVertex({at.x + at.width, at.y}, {uv.x + uv.width, uv.y}, tint)});
    }
}
