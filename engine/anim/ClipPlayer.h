#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Drawable;
class Image;
class SpriteHolder;

/// Plays named clips on its object and the objects below it, one at a time, on game time. A clip that does not
/// loop stops on its last values and calls the completion given to `Play`.
class ClipPlayer : public Component {
public:
    std::vector<std::shared_ptr<AnimationClip>> clips;

    /// Played by `Play()` and, with `playAutomatically`, when the component starts; the first clip when empty.
    std::string defaultClip;
    bool playAutomatically = true;

    COMPONENT_FIELDS(Component, clips, defaultClip, playAutomatically)

    /// The clip's events by name, each once a pass, in the frame that reaches its time.
    Event<const std::string&> onClipEvent;

    /// Plays the default clip from its beginning; false when there is none.
    bool Play();

    /// Plays the clip of that name from its beginning, unless it is the one playing, which goes on. False, changing
    /// nothing, when there is no such clip.
    bool Play(std::string_view name, Action<> onDone = {});

    /// Stops where the clip is; its values stay.
    void Stop();

    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing && playing->name == name; }

    /// How far the playing pass has come, 0 to 1; 0 when nothing plays.
    float NormalizedTime() const;

    /// Shows the clip's state at a time, in seconds, without playing it.
    void Sample(const AnimationClip& clip, float seconds);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Binding {
        const ClipCurve* curve;
        Ref<SceneObject> object;
        Ref<Drawable> drawable;
        Ref<Component> spriteComponent;
        SpriteHolder* sprite = nullptr;
        Ref<Image> image;
    };

    const AnimationClip* Find(std::string_view name) const;
    void Bind(const AnimationClip& clip);
    void Apply(float seconds);
    static void Apply(const Binding& binding, float seconds);
    void ShowAndAnnounce(float before, float now);
    void AnnounceEvents(float after, float upTo);
    void Finish();

    const AnimationClip* playing = nullptr;
    std::vector<Binding> bindings;
    Action<> onDone;
    float time = 0;
};
