/*
 * Changes what chosen slots show by rebuilding the whole skin. The public functions differ only in
 * how they pick each slot's attachment; each hands that choice to ApplySkin, which fills a new
 * skin, sets it on the skeleton and marks the animation dirty. ChangePartSkin first collects
 * attachments from a named skin and then goes through ApplyNewSkinFromPartAttachment.
 */
#include "framework/core/DynamicChangeSkinUtility.h"

#include "engine/base/Log.h"

namespace {

using DynamicChangeSkinUtility::AttachmentRef;

/// Makes a skin of what each slot is to show and puts it on the skeleton. `shown` gives a slot's attachment.
template <class Choose>
void ApplySkin(SkeletonAnimation& animation, Skeleton& skeleton, const Choose& shown) {
    const auto newSkin = std::make_shared<Skin>("NewSkin");
    std::vector<Skeleton::Slot*> emptied;
    for (Skeleton::Slot& slot : skeleton.Slots()) {
        // The choice is asked for once per slot, in slot order, so the callers can log inside it.
        const AttachmentRef attachment = shown(slot);
        if (!attachment) {
            emptied.push_back(&slot);
            continue;
        }
        // The entry is filed under the attachment's own name, and the slot takes that same name,
        // so a lookup by slot index and name finds it in the new skin.
        newSkin->SetAttachment(slot.index, attachment->name, attachment);
        slot.attachmentName = attachment->name;
    }
    skeleton.SetSkin(newSkin);
    // The skeleton would fall back to the setup pose's attachment for a slot without a name.
    for (Skeleton::Slot* slot : emptied) {
        slot->attachmentName.clear();
        slot->attachment = nullptr;
    }
    animation.SetDirty();
}

void LogAdded(const Skeleton::Slot& slot) {
    Log::Info("slotIndex: {0}, slotName: {1}", slot.index, slot.data->name);
}

} // namespace

AttachmentRef DynamicChangeSkinUtility::GetAttachmentFromSkin(const Skin& skin, int slotIndex,
                                                              std::string_view slotName) {
    if (AttachmentRef named = skin.GetAttachment(slotIndex, slotName))
        return named;
    // This covers skins whose attachments are not named after the slot: for slot 3 named "hat"
    // with a single entry "hat_red", the first lookup fails and this one returns "hat_red".
    for (const Skin::Entry& entry : skin.Entries())
        if (entry.slotIndex == slotIndex)
            return entry.attachment;
    return nullptr;
}

void DynamicChangeSkinUtility::ChangeAttachment(SkeletonAnimation& animation, std::string_view targetSlotName,
                                                AttachmentRef attachment) {
    Skeleton* skeleton = animation.GetSkeleton();
    if (!skeleton)
        return;
    // The call goes on after the warning, because a null attachment is how the target slot is
    // emptied.
    if (!attachment)
        Log::Warning("GetAttachmentFromSkin() return , attachment == null");
    ApplySkin(animation, *skeleton, [&](const Skeleton::Slot& slot) {
        if (slot.data->name != targetSlotName) {
            LogAdded(slot);
            return slot.attachment;
        }
        Log::Warning("Replace slotIndex: {0}, slotName: {1}", slot.index, slot.data->name);
        return attachment;
    });
}

void DynamicChangeSkinUtility::ChangePartSkin(SkeletonAnimation& animation, std::string_view skinName,
                                              const std::vector<std::string>& slotNames) {
    Skeleton* skeleton = animation.GetSkeleton();
    if (!skeleton)
        return;
    const std::shared_ptr<const Skin> skin = skeleton->Data().FindSkin(skinName);
    if (!skin) {
        Log::Warning("The skeleton has no skin {0}", skinName);
        return;
    }
    std::map<std::string, AttachmentRef, std::less<>> partAttachments;
    // Names that the skeleton lacks are left out of the map. A slot that exists but has nothing in
    // this skin is entered with null, and so ends up empty instead of keeping its old attachment.
    for (const std::string& slotName : slotNames)
        if (const int slotIndex = skeleton->Data().FindSlot(slotName); slotIndex >= 0)
            partAttachments[slotName] = GetAttachmentFromSkin(*skin, slotIndex, slotName);
    ApplyNewSkinFromPartAttachment(animation, partAttachments);
}

void DynamicChangeSkinUtility::ApplyNewSkinFromPartAttachment(
    SkeletonAnimation& animation, const std::map<std::string, AttachmentRef, std::less<>>& partAttachments) {
    Skeleton* skeleton = animation.GetSkeleton();
    if (!skeleton)
        return;
    ApplySkin(animation, *skeleton, [&](const Skeleton::Slot& slot) {
        LogAdded(slot);
        const auto part = partAttachments.find(slot.data->name);
        // Absent and null differ: with a map holding only "hat" mapped to null, "hat" is emptied
        // while "coat" keeps what it shows.
        return part == partAttachments.end() ? slot.attachment : part->second;
    });
}
