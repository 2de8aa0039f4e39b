/*
 * Plays skeleton clips over game time and turns the posed slots into textured quads. Awake builds
 * the skeleton from its data; without data the other methods find none and draw or play nothing.
 * Update moves the time on, applies the clip and then updates the world transforms, in that order,
 * and BuildMesh reads the resulting bones and slots.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <cmath>

REGISTER_COMPONENT(SkeletonAnimation);

bool SkeletonAnimation::PlayAnimation(std::string_view name, bool shouldLoop, Action<> done) {
    const SkeletonClip* clip = skeleton ? skeleton->Data().FindAnimation(name) : nullptr;
    if (!clip)
        return false;
    // Nothing changes before the clip is found, so a wrong name leaves the current run going. A
    // replaced run loses its `onDone` uncalled.
    playing = clip;
    isLooping = shouldLoop;
    onDone = std::move(done);
    time = 0;
    skeleton->Apply(*clip, 0);
    skeleton->UpdateWorldTransforms();
    SetDirty();
    return true;
}

const Texture* SkeletonAnimation::MainTexture() const {
    if (skeleton)
        for (const Skeleton::Slot& slot : skeleton->Slots())
            if (slot.attachment && slot.attachment->sprite)
                return slot.attachment->sprite->texture.get();
    return nullptr;
}

void SkeletonAnimation::Awake() {
    if (!skeletonData)
        return;
    skeleton = std::make_unique<Skeleton>(skeletonData);
    if (!initialSkin.empty() && !skeleton->SetSkin(initialSkin))
        Log::Warning("{0} has no skin \"{1}\"", Object().Path(), initialSkin);
    if (!animationName.empty() && !PlayAnimation(animationName, loop))
        Log::Warning("{0} has no animation \"{1}\"", Object().Path(), animationName);
}

void SkeletonAnimation::Update() {
    if (!skeleton)
        return;
    // Skins and attachments may change from outside at any time, so the mesh is built every frame.
    SetDirty();
    const SkeletonClip* clip = playing;
    if (!clip)
        return;
    time += Time::Get().DeltaTime();
    const bool isOver = time >= clip->duration;
    // A loop keeps the overshoot: with a duration of 2, a time of 2.2 becomes 0.2. A clip of no
    // length is held at 0, because `fmod` by zero gives NaN.
    if (isOver)
        time = isLooping && clip->duration > 0 ? std::fmod(time, clip->duration) : clip->duration;
    skeleton->Apply(*clip, time);
    skeleton->UpdateWorldTransforms();
    if (isOver && !isLooping) {
        playing = nullptr;
        // The callback may start the next animation, so the finished run is cleared before the
        // call; clearing it afterwards would wipe out the new run.
        const Action<> done = std::move(onDone);
        onDone = nullptr;
        done();
    }
}

void SkeletonAnimation::BuildMesh(Mesh& mesh) {
    const Texture* page = MainTexture();
    if (!skeleton || !page)
        return;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    for (const Skeleton::Slot& slot : skeleton->Slots()) {
        const Attachment* attachment = slot.attachment.get();
        if (!attachment || !attachment->sprite || attachment->sprite->texture.get() != page)
            continue;
        const Sprite& sprite = *attachment->sprite;
        const Vec2 size = attachment->size == Vec2(0) ? sprite.size : attachment->size;
        const glm::mat3 place = skeleton->Bones()[slot.data->boneIndex].toSkeleton *
                                Placement(attachment->position, attachment->rotation, attachment->scale);
        const Color32 tint = Color32::From(color * slot.color);
        const auto corner = [&](Vec2 local) {
            // `local` runs from 0 to 1, so the quad is centred on the attachment's origin: a size
            // of (10, 4) puts corner (0, 0) at (-5, -2) before placement. The third coordinate of
            // 1 makes the matrix apply its translation.
            const Vec3 inSkeleton = place * Vec3((local - 0.5f) * size, 1);
            const Vec3 world = toWorld * Vec4(inSkeleton.x, inSkeleton.y, 0, 1);
            return Vertex{world, sprite.uv.Min() + sprite.uv.Size() * local, tint, local};
        };
        mesh.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    }
}
