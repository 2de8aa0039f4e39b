/*
 * Reads a skeleton from strict JSON and resolves the names in it to indices. Load parses the
 * fields and then runs Resolve once, which checks the references, builds the skins, sorts the keys
 * and settles the clip durations. A name without a match throws, so half-resolved data never
 * leaves Load. The Find methods search by name too, but report a miss in their result.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/base/Format.h"

#include <algorithm>

namespace {

// Of several items with the same name, the first is found.
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// The index of a name that must be there.
template <class T>
int Require(const std::vector<T>& items, std::string_view name, std::string_view kind, std::string_view file) {
    const int index = IndexOf(items, name);
    if (index < 0)
        throw AssetError(Format("{0}: there is no {1} \"{2}\"", file, kind, name));
    return index;
}

} // namespace

void Skin::SetAttachment(int slotIndex, std::string_view entryName, std::shared_ptr<const Attachment> attachment) {
    // One entry is kept for each pair of slot and name, so GetAttachment can stop at the first
    // match.
    for (Entry& entry : entries) {
        if (entry.slotIndex == slotIndex && entry.name == entryName) {
            entry.attachment = std::move(attachment);
            return;
        }
    }
    entries.push_back({slotIndex, std::string(entryName), std::move(attachment)});
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int slotIndex, std::string_view entryName) const {
    for (const Entry& entry : entries)
        if (entry.slotIndex == slotIndex && entry.name == entryName)
            return entry.attachment;
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::Load(const AssetFile& file) {
    auto data = std::make_shared<SkeletonData>(FromJson<SkeletonData>(Json::Parse(file.Read()), {.isStrict = true}));
    data->Resolve(file.name);
    return data;
}

void SkeletonData::Resolve(std::string_view file) {
    if (bones.empty())
        throw AssetError(Format("{0}: a skeleton needs a bone", file));
    // The first bone is the root and keeps its -1. A parent must have a lower index than its
    // child: bone 1 with parent 3 is refused, and so is a bone that names itself, which also rules
    // out cycles.
    for (size_t index = 1; index < bones.size(); ++index) {
        bones[index].parentIndex = Require(bones, bones[index].parent, "parent bone", file);
        if (bones[index].parentIndex >= static_cast<int>(index))
            throw AssetError(Format("{0}: the bone \"{1}\" comes before its parent", file, bones[index].name));
    }
    for (SlotData& slot : slots)
        slot.boneIndex = Require(bones, slot.bone, "bone", file);
    for (const SkinData& skinData : skins) {
        auto skin = std::make_shared<Skin>(skinData.name);
        // Works on a copy, so the slot index is set in the built skin and not in the `skins` that
        // were read.
        for (Attachment attachment : skinData.attachments) {
            attachment.slotIndex = Require(slots, attachment.slot, "slot", file);
            skin->SetAttachment(attachment.slotIndex, attachment.name, std::make_shared<Attachment>(attachment));
        }
        // The default skin is held twice, here and in `builtSkins`, so FindSkin finds it by name
        // as well. This has to come before the move below, which empties `skin`.
        if (skin->Name() == "default")
            defaultSkin = skin;
        builtSkins.push_back(std::move(skin));
    }
    for (SkeletonClip& clip : animations) {
        float longest = 0;
        for (BoneTimeline& timeline : clip.bones) {
            timeline.boneIndex = Require(bones, timeline.bone, "bone", file);
            // Keys may stand in any order in the file; those with equal times keep their file
            // order. The next line relies on the sort to find the latest key at the back.
            std::ranges::stable_sort(timeline.keys, {}, &BoneKey::time);
            longest = std::max(longest, timeline.keys.empty() ? 0 : timeline.keys.back().time);
        }
        for (SlotTimeline& timeline : clip.slots) {
            timeline.slotIndex = Require(slots, timeline.slot, "slot", file);
            std::ranges::stable_sort(timeline.attachment, {}, &AttachmentKey::time);
            std::ranges::stable_sort(timeline.color, {}, &SlotColorKey::time);
            longest = std::max({longest, timeline.attachment.empty() ? 0 : timeline.attachment.back().time,
                                timeline.color.empty() ? 0 : timeline.color.back().time});
        }
        // A duration above 0 in the file stands, even when keys lie beyond it. Otherwise the
        // latest key decides: bone keys up to 1.5 and a colour key at 2 give 2, and a clip without
        // keys gets 0.
        if (clip.duration <= 0)
            clip.duration = longest;
    }
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& skin : builtSkins)
        if (skin->Name() == name)
            return skin;
    return nullptr;
}

// The pointer leads into `animations`, so it is good only while this data lives and that list does
// not change.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonClip::name);
    return found == animations.end() ? nullptr : &*found;
}
