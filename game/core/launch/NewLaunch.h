#pragma once

#include "engine/scene/Component.h"

/// The older launcher, bound in a scene in place of `Main`: it starts the account SDK, runs the real-name check,
/// lets the loading screen offer the WeChat login to a player who has never logged in, and then enters the
/// older map-based board. Its other public methods are test actions for buttons in a scene.
class NewLaunch : public Component {
public:
    /// The loading-bar value that `ChngeSlider` sends, 0 to 1.
    float side = 0;

    /// Whether `OpenPanel` shows the bullet-comment ticker.
    bool op = false;

    /// The balance in yuan that `Chage` broadcasts.
    double currencyData = 0;

    /// The balance in yuan, and the stages per withdrawal chance, that `SetLlData` sets.
    double basdas = 0;

    COMPONENT_FIELDS(Component, side, op, currencyData, basdas)

    /// The entry, bound to the start-up object's launch event: opens the loading screen, fits the canvas to a
    /// 750 x 1624 width and starts the SDK.
    void Init();

    /// The SDK's real-name check; once passed, the bar goes to 1 for a player who has logged in before, or to
    /// 0.2, where the loading screen offers the WeChat login.
    void Authentication();

    /// Runs when the loading screen has closed: sets the starting balance and stage, then plays the music, opens
    /// the hub and enters the older board.
    void StartAGme();

    // Test actions.

    void GameOver();
    void NextStage();
    void ChngeSlider();
    void OpenPanel();
    void OpenPanel_reward();
    void OpenPanel_();
    void Chage();
    void SetLocalData();
    void SetLlData();
    void OpenGuide();
    void SetValue();

protected:
    void OnDestroy() override;

private:
    void OnInit(bool success);
    void OnAuthentication(bool res, int code);
    void EnterBoard();
    bool listening = false;
};
