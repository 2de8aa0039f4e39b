/*
 * Holds the pose of a skeleton and moves it along a clip. Bones and slots are built in the order
 * of the data's lists, so an index from the data or a timeline fits both. Apply changes only the
 * bones' own position, rotation and scale; UpdateWorldTransforms must follow before toSkeleton
 * matches the new pose. What a slot shows is looked up by name through the skins and kept in the
 * slot.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/Keyframes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Scale comes first, then the turn, then the move: with scale (2, 1), 90 degrees and position (5,
// 0), the point (1, 0) lands on (5, 2).
glm::mat3 Placement(Vec2 position, float degrees, Vec2 scale) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Columns: the turned and scaled x and y axes, then the position.
    return glm::mat3(Vec3(cosine * scale.x, sine * scale.x, 0), Vec3(-sine * scale.y, cosine * scale.y, 0),
                     Vec3(position, 1));
}

// Bones and slots point into the data, which the shared pointer keeps alive as long as the
// skeleton. The data must not be null.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> skeletonData) : data(std::move(skeletonData)) {
    for (const BoneData& bone : data->bones)
        bones.push_back({&bone});
    for (const SlotData& slot : data->slots)
        slots.push_back({&slot, static_cast<int>(slots.size())});
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
    UpdateWorldTransforms();
}

Skeleton::Bone* Skeleton::FindBone(std::string_view name) {
    const int index = data->FindBone(name);
    return index < 0 ? nullptr : &bones[index];
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = data->FindSlot(name);
    return index < 0 ? nullptr : &slots[index];
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> newSkin) {
    skin = std::move(newSkin);
    for (Slot& slot : slots) {
        const std::string& name = slot.attachmentName.empty() ? slot.data->attachment : slot.attachmentName;
        slot.attachment = name.empty() ? nullptr : GetAttachment(slot.index, name);
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    std::shared_ptr<const Skin> found = data->FindSkin(name);
    if (!found)
        return false;
    SetSkin(std::move(found));
    return true;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot)
        return false;
    std::shared_ptr<const Attachment> attachment;
    // The lookup comes before any change, so an unknown name leaves the slot as it was.
    if (!attachmentName.empty()) {
        attachment = GetAttachment(slot->index, attachmentName);
        if (!attachment)
            return false;
    }
    slot->attachmentName = attachmentName;
    slot->attachment = std::move(attachment);
    return true;
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
    // The skin comes before the default skin, so it need hold only the attachments that differ.
    std::shared_ptr<const Attachment> found = skin ? skin->GetAttachment(slotIndex, name) : nullptr;
    if (!found && data->DefaultSkin())
        found = data->DefaultSkin()->GetAttachment(slotIndex, name);
    return found;
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones) {
        bone.position = bone.data->position;
        bone.rotation = bone.data->rotation;
        bone.scale = bone.data->scale;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : slots) {
        slot.color = slot.data->color;
        slot.attachmentName = slot.data->attachment;
        slot.attachment = slot.attachmentName.empty() ? nullptr : GetAttachment(slot.index, slot.attachmentName);
    }
}

void Skeleton::Apply(const SkeletonClip& clip, float seconds) {
    // Key values are relative to the setup pose, so without this reset each call would add to the
    // last. A bone set up at 30 degrees, halfway between keys of 10 and 20, stands at 45.
    SetBonesToSetupPose();
    for (const BoneTimeline& timeline : clip.bones) {
        if (timeline.keys.empty())
            continue;
        const auto [from, to, share] = KeysAround(timeline.keys, seconds);
        const Vec2 value = Lerp(from.value, to.value, share);
        Bone& bone = bones[timeline.boneIndex];
        switch (timeline.property) {
        case BoneProperty::Rotate:
            bone.rotation += value.x;
            break;
        case BoneProperty::Translate:
            bone.position += value;
            break;
        case BoneProperty::Scale:
            bone.scale *= value;
            break;
        }
    }
    for (const SlotTimeline& timeline : clip.slots) {
        Slot& slot = slots[timeline.slotIndex];
        if (!timeline.attachment.empty()) {
            // Attachments do not blend: the earlier key holds until the next is reached. Comparing
            // names first saves a lookup when nothing changes.
            const auto [key, next, share] = KeysAround(timeline.attachment, seconds);
            if (slot.attachmentName != key.name)
                SetAttachment(slot.data->name, key.name);
        }
        if (!timeline.color.empty()) {
            const auto [from, to, share] = KeysAround(timeline.color, seconds);
            slot.color = Lerp(from.color, to.color, share);
        }
    }
}

void Skeleton::UpdateWorldTransforms() {
    // Parents must come before their children in the list, or a child would be built on its
    // parent's matrix from the previous pose.
    for (Bone& bone : bones) {
        const glm::mat3 local = Placement(bone.position, bone.rotation, bone.scale);
        bone.toSkeleton = bone.data->parentIndex < 0 ? local : bones[bone.data->parentIndex].toSkeleton * local;
    }
}
