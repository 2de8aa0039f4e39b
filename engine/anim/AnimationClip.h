#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Fields.h"
#include "engine/render/Texture.h"

/// What a curve of a clip changes on its object.
///
/// | Property | Key field | Applies to |
/// |---|---|---|
/// | `LocalPosition`, `LocalScale`, `LocalRotation` | `vector` (degrees for the rotation) | the transform |
/// | `Color` | `color` | the object's drawable |
/// | `Alpha` | `number` | the alpha of the drawable's colour |
/// | `Active` | `number`, 0 for inactive | the object |
/// | `Sprite` | `sprite`, an address | the object's `SpriteHolder`, else its `Image` |
///
/// Numbers, vectors and colours change in straight lines between keys; `Active` and `Sprite` hold each key's value
/// until the next key.
NAMED_ENUM(ClipProperty, LocalPosition, LocalScale, LocalRotation, Color, Alpha, Active, Sprite);

struct ClipKey {
    /// Seconds from the beginning of the clip.
    float time = 0;
    Vec3 vector{0};
    float number = 0;
    Color color;
    std::shared_ptr<Sprite> sprite;

    FIELDS(time, vector, number, color, sprite)
};

struct ClipCurve {
    /// The object below the player, such as "card/light"; empty for the player's own object.
    std::string path;
    ClipProperty property = ClipProperty::LocalPosition;

    /// Sorted by time when the clip loads.
    std::vector<ClipKey> keys;

    FIELDS(path, property, keys)

    /// The keys around `time`, with the share of the way from the first to the second; the first and last key
    /// hold before and after the curve. Needs a key.
    struct Span {
        const ClipKey* from;
        const ClipKey* to;
        float share;
    };
    Span SpanAt(float time) const;
};

/// A name that a clip announces when its time is reached.
struct ClipEvent {
    float time = 0;
    std::string name;

    FIELDS(time, name)
};

/// Keyframed changes to an object and the objects below it, from a JSON file "*.anim":
///
///     {"loop": true, "curves": [{"path": "icon", "property": "LocalScale",
///                                "keys": [{"time": 0, "vector": [1, 1, 1]}, {"time": 0.5, "vector": [1.2, 1.2, 1]}]}],
///      "events": [{"time": 0.5, "name": "Hit"}]}
///
/// A clip is named after its file unless it gives a `name`; its `length` is that of its longest curve unless given.
struct AnimationClip {
    static constexpr std::string_view extensions = ".anim";

    std::string name;

    /// Seconds.
    float length = 0;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;

    FIELDS(name, length, loop, curves, events)

    /// Throws on a file that is not such a clip, or names a sprite that cannot be loaded.
    static std::shared_ptr<AnimationClip> Load(const AssetFile& file);
};
