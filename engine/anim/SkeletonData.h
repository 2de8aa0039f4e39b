#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Fields.h"
#include "engine/render/Texture.h"

#include <memory>

/// One bone of the setup pose, placed in its parent's space; the first bone is the root. Degrees anticlockwise.
struct BoneData {
    std::string name;
    std::string parent;
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1, 1};
    FIELDS(name, parent, position, rotation, scale)

    /// -1 for the root; parents come before their children.
    int parentIndex = -1;
};

/// A place in the drawing order, on a bone, that shows one attachment at a time. Slots draw in their order.
struct SlotData {
    std::string name;
    std::string bone;

    /// What the slot shows in the setup pose; empty for nothing.
    std::string attachment;
    Color color;
    FIELDS(name, bone, attachment, color)

    int boneIndex = 0;
};

/// A region of a sprite that a slot can show, placed in its bone's space. Its size is in skeleton units; 0 takes
/// the sprite's size in pixels.
struct Attachment {
    std::string slot;
    std::string name;
    std::shared_ptr<Sprite> sprite;
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 size{0};
    FIELDS(slot, name, sprite, position, rotation, scale, size)

    int slotIndex = 0;
};

/// Attachments by slot and name. The skeleton shows, in each slot, the attachment of its skin under the slot's
/// attachment name, or the default skin's where its skin has none.
class Skin {
public:
    struct Entry {
        int slotIndex;
        std::string name;
        std::shared_ptr<const Attachment> attachment;
    };

    explicit Skin(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    /// Replaces an entry of the same slot and name.
    void SetAttachment(int slotIndex, std::string_view name, std::shared_ptr<const Attachment> attachment);

    /// Null when there is none.
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view name) const;

    /// In the order of adding.
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::string name;
    std::vector<Entry> entries;
};

struct SkinData {
    std::string name;
    std::vector<Attachment> attachments;
    FIELDS(name, attachments)
};

NAMED_ENUM(BoneProperty, Rotate, Translate, Scale);

/// Rotations use `value.x`, in degrees added to the setup pose; translations are added and scales multiply.
struct BoneKey {
    float time = 0;
    Vec2 value{0};
    FIELDS(time, value)
};

struct BoneTimeline {
    std::string bone;
    BoneProperty property = BoneProperty::Rotate;
    std::vector<BoneKey> keys;
    FIELDS(bone, property, keys)

    int boneIndex = 0;
};

/// An attachment name from its time until the next key; empty shows nothing.
struct AttachmentKey {
    float time = 0;
    std::string name;
    FIELDS(time, name)
};

struct SlotColorKey {
    float time = 0;
    Color color;
    FIELDS(time, color)
};

struct SlotTimeline {
    std::string slot;
    std::vector<AttachmentKey> attachment;
    std::vector<SlotColorKey> color;
    FIELDS(slot, attachment, color)

    int slotIndex = 0;
};

/// A named animation of the bones and slots, with keys in seconds; values change in straight lines between keys.
struct SkeletonClip {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    FIELDS(name, duration, bones, slots)
};

/// A skeleton's setup, skins and animations, from a JSON file "*.skel" whose keys are the fields below. A skin named
/// "default" is the default skin.
struct SkeletonData {
    static constexpr std::string_view extensions = ".skel";

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;
    std::vector<SkeletonClip> animations;
    FIELDS(bones, slots, skins, animations)

    /// Throws on a file that is not such a skeleton, or whose names do not match up.
    static std::shared_ptr<SkeletonData> Load(const AssetFile& file);

    /// -1 when there is none.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;

    /// Null when there is none.
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    const SkeletonClip* FindAnimation(std::string_view name) const;

    /// Null when there is no default skin.
    const std::shared_ptr<const Skin>& DefaultSkin() const { return defaultSkin; }

private:
    void Resolve(std::string_view file);

    std::vector<std::shared_ptr<const Skin>> builtSkins;
    std::shared_ptr<const Skin> defaultSkin;
};
