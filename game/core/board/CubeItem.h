#pragma once

#include "engine/ui/PointerHandler.h"

class GameCubeCollect;

/// The tutorial's copy of a board tile on the guide screen. A tap on it clears the tile's group, whether or not
/// the board takes taps, and tells the guide.
class CubeItem : public Component, public PointerEnterHandler, public PointerExitHandler, public PointerUpHandler {
public:
    /// The board tile that the copy stands for.
    Ref<GameCubeCollect> gameCube;

    /// Armed for a tap by the pointer entering or leaving.
    bool bIsClick = false;

    /// Binds the copy to the tile and places it over it, showing the tile's sprite at its own size.
    void Show(Ref<GameCubeCollect> tile);

    void OnPointerEnter(PointerEventData&) override { bIsClick = true; }
    void OnPointerExit(PointerEventData&) override { bIsClick = true; }
    void OnPointerUp(PointerEventData& eventData) override;
};
