#pragma once

#include "engine/anim/SkeletonData.h"

/// The pose of one skeleton: bones, and slots with what they show. Bones start in the setup pose.
class Skeleton {
public:
    struct Bone {
        const BoneData* data;
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1, 1};

        /// From the bone's space to the skeleton's, kept by `UpdateWorldTransforms`.
        glm::mat3 toSkeleton{1};
    };

    struct Slot {
        const SlotData* data;
        int index;

        /// The name under which the skins are asked; empty for nothing.
        std::string attachmentName;
        std::shared_ptr<const Attachment> attachment;
        Color color;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data; }
    std::vector<Bone>& Bones() { return bones; }
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }

    /// Null when there is none.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// Null for the default skin alone.
    const std::shared_ptr<const Skin>& CurrentSkin() const { return skin; }

    /// Each slot shows the new skin's attachment under its attachment name, or the default skin's.
    void SetSkin(std::shared_ptr<const Skin> newSkin);

    /// A skin of the data; false, changing nothing, when there is none of that name.
    bool SetSkin(std::string_view name);

    /// Shows the attachment of that name in the slot, from the skin or the default skin; an empty name shows
    /// nothing. False, changing nothing, when the slot or the attachment is unknown.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    /// Null when neither the skin nor the default skin has it.
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view name) const;

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    /// Poses the skeleton as the animation stands at `seconds`: bones from the setup pose, slots where it has keys.
    void Apply(const SkeletonClip& clip, float seconds);

    void UpdateWorldTransforms();

private:
    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<const Skin> skin;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

/// The 2-D placement of a position, a rotation in degrees and a scale.
glm::mat3 Placement(Vec2 position, float degrees, Vec2 scale);
