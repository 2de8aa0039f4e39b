#pragma once

#include "framework/core/SingletonMono.h"

#include <string>

/// The game's manager while it runs: it makes the board once the game state is entered, starts the backend
/// chain, starts a level at each start-of-game event that finds none running, refreshes the player record at
/// midnight when the game starts shortly before it, and answers a lost network with a dialog whose buttons start
/// the game again from the SDK login. Main thread only.
class GameManager : public SingletonMono<GameManager> {
public:
    /// The board, once made; it lives for the whole run.
    Ref<SceneObject> CubeClearControl_obj;

    /// When the application was last paused in the game state, in seconds since 1970; 0 before that.
    double CloseTime = 0;

    /// Listens to the start-up road's events and the device's, and gives the board and the backend their calls
    /// into the rest of the game.
    void Init() override;

    /// Opens the blocking dialog with the text; both its buttons start the game again.
    void ShowBreakOffPanel(const std::string& Content);

    /// Starts the game again: the loading screen and the SDK login, then the road as at start-up.
    void InItGame();

    /// Refreshes the player record at the next midnight when that is at most 5 min 59 s away.
    void UpdateData();

    /// Whether a resume after `away` seconds comes within the splash ad's cool-down: less than a minute away
    /// (days are not looked at) and no more seconds than the cool-down.
    static bool SplashAdWaits(double away, int coolDown);

    /// How many seconds after `now` (seconds since 1970) the midnight refresh runs; 0 for none.
    static int MidnightDelay(double now);

private:
    void OnLoadAsset();
    void OnBoardMade(Ref<SceneObject> board);
    void OnBoardFailed();
    void OnStartGame();
    void OnNotReachable();
    void OnAppPause();
    void OnAppResume();
};
