#pragma once

#include "framework/core/FEvent.h"

class UserData;
class LotteryData;
class BulletRoot;

namespace Game {

/// The game's events of the current board, the start-up road and the economy screens, beside the framework's
/// hub. The hub holds no logic; each event joins the framework's list, so clearing every event clears these
/// too. Main thread only.
class EventManager {
public:
    static inline FEvent<const UserData&> OnChangeUserData;

    /// A level starts on the board.
    static inline FEvent<> OnStartAni;
    static inline FEvent<> OnFallCube;

    /// A refresh of the player record has ended.
    static inline FEvent<> OnStartGame;

    /// The game state has been entered: the board can be made.
    static inline FEvent<> OnLoadAsset;
    static inline FEvent<> OnLoadWechatImage;
    static inline FEvent<> OnRedPacketEvent;

    /// A level starts: the in-level red bag arms itself.
    static inline FEvent<> OnCostomsRed;
    static inline FEvent<> OnWechatDrawAni;

    /// The number of tiles in the cleared group.
    static inline FEvent<int> OnCubeClearAni;

    /// The lottery's draw result.
    static inline FEvent<const LotteryData&> OnLotteryEvent;
    static inline FEvent<const BulletRoot&> PlayBullet;

    /// A flying red packet has landed on the currency bar.
    static inline FEvent<> OnRedpackFlyToCurrencyCB;
};

} // namespace Game
