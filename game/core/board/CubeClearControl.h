#pragma once

#include "engine/tween/TweenHandle.h"
#include "framework/core/Scheduler.h"
#include "framework/core/SingletonMono.h"
#include "game/core/board/CubeClearData.h"
#include "game/core/board/CubeLayout.h"
#include "game/screens/redbag/CostomsRedMove.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class ClipPlayer;
class GameCubeCollect;
class Sprite;
struct PassGate;

/// The board of the current level: eight columns by eight rows of animal tiles of two kinds. A tap on a tile with
/// a neighbour of its kind clears the whole group tile by tile, scoring 5n² for n tiles; the tiles above fall and
/// empty columns close to the left. Once the board has been idle for 2.5 s after a clear, the largest group is
/// hinted. When no group is left, the level ends. Main thread only.
class CubeClearControl : public SingletonMono<CubeClearControl> {
public:
    using CubeType = ::CubeType;

    /// A tile template for a kind.
    struct CubeTorbel {
        CubeType type = CubeType::EMPTY;
        Ref<SceneObject> torbel;
        FIELDS(type, torbel)
    };

    // Set by the board's template.
    int xColumn = 8;
    int yRow = 8;

    /// The base drop-in time of the fill, in seconds.
    float FillTime = 0.3f;

    /// At least five entries: the kind draw takes entry k for kind k.
    std::vector<CubeTorbel> CubeTorbels;

    /// The two kinds of the current level.
    std::vector<CubeType> cubeTypes{CubeType::Red, CubeType::Blue};

    /// The object under which tiles are made.
    Ref<SceneObject> obj_Cube;

    /// Read only by `Greenhand`.
    std::vector<int> GreenHandX;
    std::vector<Vec2> GreenHandXY;

    Ref<SceneObject> StarPar;
    Ref<SceneObject> flyUnit;

    /// The red bag that wanders over the board during a level.
    Ref<CostomsRedMove> costoms;

    COMPONENT_FIELDS(Component, xColumn, yRow, FillTime, CubeTorbels, cubeTypes, obj_Cube, GreenHandX, GreenHandXY,
                     StarPar, flyUnit, costoms)

    // The state of the current level.
    CubeClearData cubeClearData;
    std::map<int, std::string> documentConfig{
        {0, "<color=#F6302C>点击</color>相邻同色的动物，即可消除，获得<color=#F6302C>红包</color>"}};

    /// Tile sprites by address; entries are only added.
    std::map<std::string, std::shared_ptr<Sprite>> cubeSprite;

    /// The kinds chosen for the level, with their templates.
    std::map<CubeType, Ref<SceneObject>> CubeTorbelDict;

    /// The group being cleared, in clearing order.
    std::vector<Ref<GameCubeCollect>> CubeRemoveDict;
    std::vector<Ref<GameCubeCollect>> CubeChangeDict;

    /// The hinted group.
    std::vector<Ref<GameCubeCollect>> CubeRemoveTipsDict;

    /// The tiles by cell: [x, row index] at `x * yRow + row index`; an empty cell holds an empty handle.
    std::vector<Ref<GameCubeCollect>> Cubes;

    /// The score of the clear in progress.
    int nScore = 0;

    /// The board takes taps.
    bool bIsClick = false;

    /// The idle hint is armed.
    bool bIsTips = false;

    /// A level is running; the level flow sets and clears it.
    bool bRestGame = false;

    /// Seconds since the hint last showed or a clear completed.
    float nTime = 0;

    /// Clear effects started for the current group.
    int tempCount = 0;

    /// The level's first clear has been reported.
    bool bClickCube = false;

    /// Requests the tile sprites; each one that arrives is kept under its address.
    void LoadAssets_Sprites();

    /// Builds a new board with the level's two kinds and fills it column by column.
    void GameBegin();

    /// Starts a level: the server's clear timings, the board built 1.35 s later, the last level's tiles removed.
    /// Does nothing while a level runs.
    void StartGame();

    /// The reward of a clear of `n` tiles, handed to the currency bar: (2.5n + 2.5n²) divided by the stage's
    /// divisor, truncated; 0 when the stage has no usable divisor.
    void ClearCubeCheck(int n);

    /// `m_value` (or `n_value`) of the last "ClearRewardConfig" row whose range covers the stage; 0 when none does.
    double GetCubeClearInfo(bool bGetmValue) const;

    /// Whether a range written "[a,b]" covers the stage, both ends included. An empty or malformed range covers
    /// nothing.
    bool GetClearValue(const std::string& level_area) const;

    /// The inside of a range text, split at its commas.
    static std::vector<std::string> GetEcpmAreaValue(const std::string& level_area);

    /// The level end: the remaining tiles flash away, the flags clear and the pass banner shows.
    void GameOver();

    /// One tile's end flash: plays the clip, waits for it, then removes the tile at (x, row index).
    Routine AnimationOver(Ref<ClipPlayer> animation, int x, int rowIndex);

    /// Destroys the tile in (x, row index) and empties the cell.
    void EndAction(int x, int rowIndex);

    /// The pass banner, growing over 1 s; then the stage verification and the removal of the old tiles.
    void PlayGameOverAni();

    /// Posts the stage verification, whose reply opens the level red packet, and tracks the level's end.
    void LoadRedPanel();

    /// The analytics event of passing one of the first five stages.
    static void PushTrack(int stage);

    /// Destroys every tile object under `obj_Cube`.
    void DeleteOldCube();

    /// Makes a tile of the kind at cell (x, row index + 1), placed at the position of (x, row index).
    Ref<GameCubeCollect> CreatNewCube(int x, int rowIndex, CubeType kind);

    /// The world position of cell (x, y).
    Vec3 CorrectPosition(int x, int y) const;

    /// Finds the tile's whole group of `kind` and clears it.
    void RelesaseSweet(CubeType kind, Ref<GameCubeCollect> tile);

    /// The tapped tile's whole group, in clear order. Once the search has grown past the tile, the board takes
    /// no tap until the clear ends.
    std::vector<CubeCell> CheckRemoveCube(CubeCell start);

    /// The same search for the hint and the tutorial's copies, which leaves the board's taps alone.
    std::vector<CubeCell> CheckRemoveCubeTips(CubeCell start) const;

    /// The end of a clear, when its last tile's red packet sets off: posts the score, takes taps again and arms
    /// the hint.
    void OpenClick();

    /// Lets tiles fall, then closes empty columns to the left.
    void CheckCubePos();

    /// Schedules the level end a second later when no group is left.
    void CheckGameOver();

    /// Marks the largest group.
    void CubeRemoveTipsAni();

    /// Puts a copy of each tile of the largest group on the guide screen, over the tile, with the guide's tip and
    /// its finger on the last copy.
    void GuideIconLoad();

    /// True when x is one of `GreenHandX` or (x, y) one of `GreenHandXY`.
    bool Greenhand(int x, int y) const;

    /// The tile at cell (x, y); empty when there is none.
    Ref<GameCubeCollect> At(CubeCell cell) const;

    /// The kinds on the board, with the tiles that are gone read as empty.
    CubeLayout Layout() const;

    /// The cells of the working group.
    std::vector<CubeCell> RemoveCells() const;

    /// Puts the tile in the cell, or empties it; ignored outside the board.
    void SetCell(CubeCell cell, Ref<GameCubeCollect> tile);

protected:
    void Update() override;

private:
    /// Ends whatever the last level still had going: its pending start or end, its fill, its clear and its
    /// banner, so that a level started after a restart runs alone.
    void StopLevel();

    std::shared_ptr<Scheduler> beginTimer;
    std::shared_ptr<Scheduler> endTimer;
    RoutineHandle fillRoutine;
    TweenHandle bannerTween;

    Routine AllFill();
    Routine CubeClear();
    void ShowCubeEffect(Ref<GameCubeCollect> tile, int count);
    /// Fills `CubeRemoveTipsDict` with the hint group: the largest group, the first found of equal ones when the
    /// grid is visited column by column from the left and each column from the top.
    void CubeRemoveTips();

    /// The place of a cell in `Cubes`; none outside the board.
    std::optional<size_t> Index(CubeCell cell) const;
    void DrawKinds();
    void BeginLevel();
    void ReadClearTimings();
    void OnBannerShown();
    void PostVerifyStage(PassGate gate);
    void OnVerifyFailed(PassGate gate, const std::string& reason);
    /// The hub's pass banner; empty while the hub is closed.
    static Ref<SceneObject> PassBanner();
    int Stage() const;
};
