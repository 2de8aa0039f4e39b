#pragma once

#include "engine/anim/SkeletonAnimation.h"

#include <map>
#include <string>
#include <vector>

/// Swaps what single slots of a skeleton show, by building a new skin "NewSkin" from the attachments that the
/// skeleton shows now and making it the skeleton's skin. Each slot added is logged. Main thread only.
namespace DynamicChangeSkinUtility {

/// An attachment, of one slot or many, as the skins hold them.
using AttachmentRef = std::shared_ptr<const Attachment>;

/// The skin's attachment for the slot: the one named like the slot, else the first it holds for that slot; null
/// when it holds none.
AttachmentRef GetAttachmentFromSkin(const Skin& skin, int slotIndex, std::string_view slotName);

/// Shows `attachment` in the slot named `targetSlotName` and keeps every other slot as it is. A null attachment
/// is warned about and leaves that slot empty. Nothing for an animation without a skeleton.
void ChangeAttachment(SkeletonAnimation& animation, std::string_view targetSlotName, AttachmentRef attachment);

/// Shows, in each listed slot, the attachment that the skin of that name holds for it. Warns, changing nothing,
/// when the skeleton has no such skin.
void ChangePartSkin(SkeletonAnimation& animation, std::string_view skinName, const std::vector<std::string>& slotNames);

/// Shows the mapped attachment in every slot that the map names (none for a null one), and keeps the others.
void ApplyNewSkinFromPartAttachment(SkeletonAnimation& animation,
                                    const std::map<std::string, AttachmentRef, std::less<>>& partAttachments);

} // namespace DynamicChangeSkinUtility
