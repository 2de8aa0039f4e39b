#pragma once

#include "framework/core/FEvent.h"

class EliminateCubeItem;

/// The game's events of the loading screen, the older map-based board, the shared local values and a few
/// display triggers. The hub holds no logic. Main thread only.
class EventManagerEx {
public:
    /// The loading bar's target value, 0 to 1.
    static inline FEvent<float> ChangeLoadingProgress;

    /// The loading bar has reached its end and the loading screen has closed.
    static inline FEvent<> GameInitComplete;
    static inline FEvent<> GameDataInitComplete;
    static inline FEvent<> OnGameEnter;
    static inline FEvent<> OnGameOver;
    static inline FEvent<> OnGameNextStage;
    static inline FEvent<> OnGameStageStart;
    static inline FEvent<> OnGameStageStart_delayMapCreat;

    /// The older board's tile id.
    static inline FEvent<int> OnEliminateGridClick;

    /// An older-board tile that has hidden.
    static inline FEvent<EliminateCubeItem&> OnGridDestory;

    /// The size of the cleared older-board group.
    static inline FEvent<int> OnShowTips_GameEliminateLevel;

    /// Amounts in yuan.
    static inline FEvent<float> OnShowRewards_RedPack;
    static inline FEvent<float> OnShowRewards_CurrencyRedPack;

    /// The older board's tile id.
    static inline FEvent<int> OnGridDown;

    /// Whether the bullet-comment ticker shows.
    static inline FEvent<bool> OnBullectCommentSwich;

    /// The new local balance in yuan.
    static inline FEvent<double> OnCurrencyDataChanged;

    /// The new local stage.
    static inline FEvent<int> OnStageDataChanged;
    static inline FEvent<> OnAnimationPlayComplete;
    static inline FEvent<> OnWithDrawBtnClick;
};

/// An empty third hub: it has no events, and nothing raises or hears anything through it.
class EventManagerEX {};
