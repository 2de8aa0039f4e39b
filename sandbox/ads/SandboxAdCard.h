#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/java/JavaValue.h"
#include "engine/scene/Component.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

NAMED_ENUM(SandboxAdKind, Splash, Rewarded, Interstitial, Feed);

/// A simulated ad drawn over the game, on a canvas of its own; the root component of each ad template. It tells
/// the ad's listener, on the Java thread, that it was dismissed when the player closes it or it closes itself:
///
/// | kind | closes |
/// |---|---|
/// | splash | by itself after one second, or on `btn_SandboxClose` |
/// | rewarded | on either button; after three seconds of countdown it verifies the reward first |
/// | interstitial | on either button |
/// | feed | on `btn_SandboxClose`, or when the screen it was shown over leaves |
///
/// A feed card keeps to the rectangle it was given, less whatever a button of the game's screens needs: it is
/// hidden while too little is left. Main thread only.
class SandboxAdCard final : public Component {
public:
    static constexpr double splashSeconds = 1;
    static constexpr int rewardSeconds = 3;

    SandboxAdKind kind = SandboxAdKind::Interstitial;
    Ref<Button> btn_SandboxClose;
    /// Rewarded and interstitial cards only.
    Ref<Button> btn_SandboxConfirm;
    /// Rewarded cards only: the countdown, then the reward's note.
    Ref<Text> Txt_Countdown;
    /// The visible card; a feed card moves and sizes it.
    Ref<SceneObject> card;

    COMPONENT_FIELDS(Component, kind, btn_SandboxClose, btn_SandboxConfirm, Txt_Countdown, card)

    /// Ties the card to the ad's listener; `owner` is the screen that a feed card leaves with, and `area` the
    /// feed's rectangle in pixels from the top left. Call once, right after instantiation.
    void Open(std::string adId, JavaObject listener, Ref<SceneObject> owner = {}, Rect area = {});

    /// Takes the card away without telling the listener, as the game's removal of a feed view does.
    void Remove();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Send(std::string_view event) const;
    void Dismiss();
    static Routine CloseAfter(Ref<SandboxAdCard> self, double seconds);
    static Routine CountDown(Ref<SandboxAdCard> self);
    void PlaceFeed();

    std::string adId;
    JavaObject listener;
    Ref<SceneObject> owner;
    bool hasOwner = false;
    Rect area;
    bool isRewardVerified = false;
    bool isClosed = false;
};
