#pragma once

#include "engine/scene/Component.h"

class GameCubeCollect;

/// Drops a tile into its cell from four units above, as the board fills.
class MoveSweet : public Component {
public:
    Ref<GameCubeCollect> sweet;
    RoutineHandle moveCoroutine;
    float nSpeed = 0;

    COMPONENT_FIELDS(Component, nSpeed)

    /// Gives the tile cell (x, y) and drops it there over `seconds`, ending any drop-in under way.
    void Move(int x, int y, float seconds);

protected:
    void Awake() override;

private:
    Routine MoveCoroutine(int x, int y, float seconds);
};
