#pragma once

#include "engine/scene/Component.h"
#include "game/core/board/CubeLayout.h"

#include <optional>

class ClipPlayer;
class CubeClearControl;
class MoveSweet;
class ParticleSystem;
struct PointerEventData;

/// A tile of the board: its cell, its kind and its taps. A tile with a neighbour of its own kind clears its whole
/// group when tapped while the board takes taps.
class GameCubeCollect : public Component {
public:
    /// The column, from 0 at the left.
    int x = 0;

    /// The row, from 1 at the top; the row index until the tile's first drop-in.
    int y = 0;

    CubeType type = CubeType::EMPTY;

    Ref<MoveSweet> MoveCompent;
    Ref<CubeClearControl> cubeClearControl;

    /// The tile's sprite object and its star object.
    Ref<SceneObject> obj_Cube;
    Ref<SceneObject> Star;

    /// Armed for a tap by the pointer entering or leaving.
    bool bIsClick = false;

    /// The clips of the sprite object, and the star particles.
    Ref<ClipPlayer> effect_tempAni;
    Ref<ParticleSystem> effect_tempParticleSystem;

    /// The bounds in which neighbours are looked for.
    int nMinX = 0, nMaxX = 7, nMinY = 1, nMaxY = 8;

    COMPONENT_FIELDS(Component, obj_Cube, Star)

    int X() const { return x; }
    int Y() const { return y; }
    CubeType Type() const { return type; }
    Ref<MoveSweet> MoveCompent1() const { return MoveCompent; }
    bool CanMove() const { return static_cast<bool>(MoveCompent); }

    /// Written only on a tile that can move.
    void SetX(int value);
    void SetY(int value);

    /// Sets the cell and kind, installs the pointer triggers and prepares the clear effect, which shows the sprite.
    void Init(int column, int rowIndex, CubeType kind);

    /// The neighbour below, above, right or left when it is of `kind` and not in the board's working group.
    Ref<GameCubeCollect> RemoveCube(CubeType kind) const;
    Ref<GameCubeCollect> CheckCubeRemove(CubeType kind) const;
    Ref<GameCubeCollect> CheckRightRemove(CubeType kind) const;
    Ref<GameCubeCollect> CheckLeftRemove(CubeType kind) const;

    /// The first of the four, in that order.
    Ref<GameCubeCollect> CheckAllQubes(CubeType kind) const;

    /// Clears the group when the tile is armed, has a neighbour of its kind and the board takes taps.
    void CubeOnClick();

    /// Clears the group from this tile whatever the board's state, as the tutorial does.
    void GuideClick();

    /// Moves the tile to that row, or that column, of the board and sets off there in 0.1 s.
    void CheckCubesDownPos(int row);
    void CheckCubesLeftPos(int column);

    /// Moves the tile to the cell's position over `seconds`, then settles it with a small bounce.
    Routine MoveCoroutine(int column, int row, float seconds);

    /// Moves the tile to its own cell in 0.1 s.
    void CubesPosChange();

    /// Plays the hint on the tile.
    void PlayTipsEffect();

    /// The end of the drop-in: plays the landing clip and puts the sprite behind the falling ones.
    void OnDropIn();

    /// The drawing order of the tile's sprite.
    void SetSortingOrder(int order);

    /// The point `distance` world units from `start` towards `end`.
    static Vec3 GetBetweenPoint(Vec3 start, Vec3 end, float distance);

protected:
    void Awake() override;

private:
    std::optional<CubeCell> Neighbour(CubeLayout::Side side, CubeType kind) const;
    Ref<GameCubeCollect> TileAt(std::optional<CubeCell> cell) const;
    void Arm(PointerEventData&) { bIsClick = true; }
    void OnPointerUp(PointerEventData&) { CubeOnClick(); }
    void PlayClip(const char* name);
    void MoveToCell(CubeCell cell);
};
