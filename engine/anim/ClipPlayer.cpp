#include "engine/anim/ClipPlayer.h"

#include "engine/anim/SpriteHolder.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

#include <cmath>

REGISTER_COMPONENT(ClipPlayer);

bool ClipPlayer::Play() {
    if (!defaultClip.empty())
        return Play(defaultClip);
    return !clips.empty() && clips.front() && Play(clips.front()->name);
}

bool ClipPlayer::Play(std::string_view name, Action<> done) {
    const AnimationClip* clip = Find(name);
    if (!clip)
        return false;
    onDone = std::move(done);
    if (playing == clip)
        return true;
    playing = clip;
    time = 0;
    Bind(*clip);
    ShowAndAnnounce(-1, 0);
    return true;
}

void ClipPlayer::Stop() {
    playing = nullptr;
    onDone = nullptr;
}

float ClipPlayer::NormalizedTime() const {
    return playing && playing->length > 0 ? time / playing->length : 0;
}

void ClipPlayer::Sample(const AnimationClip& clip, float seconds) {
    Bind(clip);
    Apply(seconds);
}

void ClipPlayer::Start() {
    if (playAutomatically && !playing)
        Play();
}

void ClipPlayer::Update() {
    const AnimationClip* clip = playing;
    if (!clip)
        return;
    const float before = time;
    time += Time::Get().DeltaTime();
    if (time < clip->length) {
        ShowAndAnnounce(before, time);
    } else if (!clip->loop || clip->length <= 0) {
        time = clip->length;
        ShowAndAnnounce(before, time);
        if (playing == clip)
            Finish();
    } else {
        // The end of this pass, then the beginning of the next.
        AnnounceEvents(before, clip->length);
        time = std::fmod(time, clip->length);
        if (playing == clip)
            ShowAndAnnounce(-1, time);
    }
}

/// Shows the state at the current time and announces the events after `before`. An active flag or a listener may
/// stop the clip on the way.
void ClipPlayer::ShowAndAnnounce(float before, float now) {
    const AnimationClip* clip = playing;
    Apply(now);
    if (playing == clip)
        AnnounceEvents(before, now);
}

void ClipPlayer::OnDisable() {
    Stop();
}

const AnimationClip* ClipPlayer::Find(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip && clip->name == name)
            return clip.get();
    return nullptr;
}

void ClipPlayer::Bind(const AnimationClip& clip) {
    // Bound afresh each time, as the objects below may have changed.
    bindings.clear();
    for (const ClipCurve& curve : clip.curves) {
        Binding binding{&curve, curve.path.empty() ? Ref<SceneObject>(&Object()) : Object().Find(curve.path)};
        if (binding.object) {
            binding.drawable = binding.object->GetComponent<Drawable>();
            binding.sprite = binding.object->FindComponent<SpriteHolder>();
            binding.spriteComponent = dynamic_cast<Component*>(binding.sprite);
            if (!binding.sprite)
                binding.image = binding.object->GetComponent<Image>();
        }
        bindings.push_back(std::move(binding));
    }
}

void ClipPlayer::Apply(float seconds) {
    for (const Binding& binding : bindings)
        Apply(binding, seconds);
}

void ClipPlayer::Apply(const Binding& binding, float seconds) {
    SceneObject* object = binding.object.Get();
    if (!object)
        return;
    const auto [from, to, share] = binding.curve->SpanAt(seconds);
    Transform& transform = object->transform;
    switch (binding.curve->property) {
    case ClipProperty::LocalPosition:
        transform.SetLocalPosition(Lerp(from->vector, to->vector, share));
        break;
    case ClipProperty::LocalScale:
        transform.SetLocalScale(Lerp(from->vector, to->vector, share));
        break;
    case ClipProperty::LocalRotation:
        transform.SetLocalEulerAngles(Lerp(from->vector, to->vector, share));
        break;
    case ClipProperty::Active:
        object->SetActive(from->number != 0);
        break;
    case ClipProperty::Sprite:
        if (binding.spriteComponent) {
            binding.sprite->SetSprite(from->sprite);
        } else if (Image* image = binding.image.Get(); image && image->sprite != from->sprite) {
            image->sprite = from->sprite;
            image->SetDirty();
        }
        break;
    case ClipProperty::Color:
    case ClipProperty::Alpha:
        if (Drawable* drawable = binding.drawable.Get()) {
            const bool isAlpha = binding.curve->property == ClipProperty::Alpha;
            drawable->color = isAlpha ? drawable->color.WithAlpha(Lerp(from->number, to->number, share))
                                      : Lerp(from->color, to->color, share);
            drawable->SetDirty();
        }
        break;
    }
}

/// Announces the events after one time and up to another.
void ClipPlayer::AnnounceEvents(float after, float upTo) {
    const AnimationClip* clip = playing;
    if (!clip)
        return;
    for (const ClipEvent& event : clip->events) {
        if (event.time > after && event.time <= upTo)
            onClipEvent.Invoke(event.name);
        // A listener may have stopped this clip or played another.
        if (playing != clip)
            return;
    }
}

void ClipPlayer::Finish() {
    const Action<> done = std::move(onDone);
    playing = nullptr;
    onDone = nullptr;
    done();
}
