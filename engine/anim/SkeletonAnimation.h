#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/render/Drawable.h"

/// Draws a skeleton, one quad an attachment in slot order, and plays its named animations on game time. One
/// skeleton unit is one unit of the object's space. All attachments draw from the texture page of the first one
/// shown; an attachment on another page is left out.
class SkeletonAnimation : public Drawable {
public:
    std::shared_ptr<SkeletonData> skeletonData;

    /// Empty for the default skin.
    std::string initialSkin;

    /// Played when the component wakes, when given.
    std::string animationName;
    bool loop = true;
    int sortingOrder = 0;

    COMPONENT_FIELDS(Drawable, skeletonData, initialSkin, animationName, loop, sortingOrder)

    /// Null without data.
    Skeleton* GetSkeleton() { return skeleton.get(); }

    /// From the beginning; false, changing nothing, when there is no such animation. A run that does not loop stops
    /// on its last pose and calls `onDone`.
    bool PlayAnimation(std::string_view name, bool shouldLoop, Action<> onDone = {});

    /// Null when none plays.
    const SkeletonClip* PlayingAnimation() const { return playing; }

    int SortingOrder() const override { return sortingOrder; }
    const Texture* MainTexture() const override;

protected:
    void Awake() override;
    void Update() override;
    void BuildMesh(Mesh& mesh) override;

private:
    std::unique_ptr<Skeleton> skeleton;
    const SkeletonClip* playing = nullptr;
    Action<> onDone;
    float time = 0;
    bool isLooping = true;
};
