/*
 * Links a tile's object in the scene with its cell on the board held by `CubeClearControl`.
 * `Awake` must come first, as it fetches the board, which the other methods use without a check;
 * `Init` then gives the cell and kind and hooks up the pointer. Taps ask the board's layout for a
 * matching neighbour and hand the clear to the board. Moves update the board's cell and the tile's
 * `x` and `y` at once, while a routine brings the object there over the following frames.
 */
#include "game/core/board/GameCubeCollect.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventTrigger.h"
#include "game/core/board/CubeAnimationController.h"
#include "game/core/board/CubeClearControl.h"
#include "game/core/board/MoveSweet.h"

REGISTER_COMPONENT(GameCubeCollect);

void GameCubeCollect::Awake() {
    MoveCompent = Object().GetComponent<MoveSweet>();
    cubeClearControl = &CubeClearControl::Instance();
    if (obj_Cube)
        effect_tempAni = obj_Cube->GetComponent<ClipPlayer>();
    if (Star)
        effect_tempParticleSystem = Star->GetComponent<ParticleSystem>();
}

void GameCubeCollect::SetX(int value) {
    if (CanMove())
        x = value;
}

void GameCubeCollect::SetY(int value) {
    if (CanMove())
        y = value;
}

void GameCubeCollect::Init(int column, int rowIndex, CubeType kind) {
    // Written directly, because `SetX` and `SetY` ignore a tile without a `MoveSweet`.
    x = column, y = rowIndex, type = kind;
    Ref<EventTrigger> trigger = Object().GetComponent<EventTrigger>();
    if (!trigger)
        trigger = Object().AddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::PointerEnter, {this, &GameCubeCollect::Arm});
    trigger->Add(EventTriggerType::PointerExit, {this, &GameCubeCollect::Arm});
    trigger->Add(EventTriggerType::PointerUp, {this, &GameCubeCollect::OnPointerUp});
    if (const Ref<CubeAnimationController> look = Object().GetComponent<CubeAnimationController>())
        look->Init();
}

std::optional<CubeCell> GameCubeCollect::Neighbour(CubeLayout::Side side, CubeType kind) const {
    // The layout takes a span, which does not own its cells, so the list is kept in a local for
    // the length of the call.
    const std::vector<CubeCell> claimed = cubeClearControl->RemoveCells();
    return cubeClearControl->Layout().Neighbour({x, y}, side, kind, claimed);
}

Ref<GameCubeCollect> GameCubeCollect::TileAt(std::optional<CubeCell> cell) const {
    return cell ? cubeClearControl->At(*cell) : nullptr;
}

Ref<GameCubeCollect> GameCubeCollect::RemoveCube(CubeType kind) const {
    return TileAt(Neighbour(CubeLayout::Side::Below, kind));
}

Ref<GameCubeCollect> GameCubeCollect::CheckCubeRemove(CubeType kind) const {
    return TileAt(Neighbour(CubeLayout::Side::Above, kind));
}

Ref<GameCubeCollect> GameCubeCollect::CheckRightRemove(CubeType kind) const {
    return TileAt(Neighbour(CubeLayout::Side::Right, kind));
}

Ref<GameCubeCollect> GameCubeCollect::CheckLeftRemove(CubeType kind) const {
    return TileAt(Neighbour(CubeLayout::Side::Left, kind));
}

Ref<GameCubeCollect> GameCubeCollect::CheckAllQubes(CubeType kind) const {
    const std::vector<CubeCell> claimed = cubeClearControl->RemoveCells();
    return TileAt(cubeClearControl->Layout().FirstNeighbour({x, y}, kind, claimed));
}

void GameCubeCollect::CubeOnClick() {
    // The two flags differ: the tile's own says that the pointer has armed it, the board's that it
    // takes taps. A lone tile stops at the neighbour test.
    if (bIsClick && CheckAllQubes(type) && Object().ActiveInHierarchy() && cubeClearControl->bIsClick)
        cubeClearControl->RelesaseSweet(type, this);
}

void GameCubeCollect::GuideClick() {
    // None of the tests in `CubeOnClick` apply here, not even the one for a neighbour, so the
    // caller chooses a tile that has a group.
    cubeClearControl->RelesaseSweet(type, this);
}

void GameCubeCollect::CheckCubesDownPos(int row) {
    MoveToCell({x, row});
}

void GameCubeCollect::CheckCubesLeftPos(int column) {
    MoveToCell({column, y});
}

void GameCubeCollect::MoveToCell(CubeCell cell) {
    const CubeCell from{x, y};
    // A tile that the board no longer holds at this cell must not go on, or it would empty a cell
    // that now belongs to another tile.
    if (cubeClearControl->At(from).Get() != this)
        return;
    // The old cell is freed before the new one is taken, so a move to the same cell does not erase
    // the tile. For a tile at {2, 5} sent to row 8, {2, 5} becomes empty and {2, 8} holds it. `x`
    // and `y` must be set before the routine starts, as it gets its target from them.
    cubeClearControl->SetCell(from, nullptr);
    x = cell.x, y = cell.y;
    cubeClearControl->SetCell(cell, this);
    StartRoutine(MoveCoroutine(x, y, 0.1f));
}

Routine GameCubeCollect::MoveCoroutine(int column, int row, float seconds) {
    Transform& transform = GetTransform();
    const Vec3 start = transform.Position();
    const Vec3 cell = cubeClearControl->CorrectPosition(column, row);
    // Time is added before the position is set, and the clamp stops a long last frame from
    // overshooting: for 0.1 s at 0.04 s a frame, the shares are 0.4, 0.8 and 1.
    for (float t = 0; t < seconds;) {
        t += Time::Get().DeltaTime();
        transform.SetPosition(Lerp(start, cell, Clamp01(t / seconds)));
        PlayClip("CubeMove");
        co_await NextFrame();
    }
    // A small bounce back towards where the tile came from, and home again.
    const Vec3 bounce = GetBetweenPoint(start, cell, 0.75f);
    // Lasts half of `seconds`, so the weight ends near 0.5 when frames are short: the tile gets
    // about halfway to the bounce point, and the last step below sets it home.
    for (float t = 0; t < seconds / 2;) {
        t += Time::Get().DeltaTime();
        transform.SetPosition(Lerp(cell, bounce, t / seconds + 0.01f));
        co_await NextFrame();
    }
    // A tile that moves twice in one settle runs two of these; each comes to rest on the tile's final cell.
    transform.SetPosition(cubeClearControl->CorrectPosition(x, y));
    PlayClip("CubeMove");
}

void GameCubeCollect::CubesPosChange() {
    // Only the object moves; the board's cells stay as they are.
    StartRoutine(MoveCoroutine(x, y, 0.1f));
}

Vec3 GameCubeCollect::GetBetweenPoint(Vec3 start, Vec3 end, float distance) {
    const Vec3 way = end - start;
    const float length = glm::length(way);
    // `distance` is a length, not a share: from (0, 0, 0) towards (0, 3, 0), 0.75 gives (0, 0.75,
    // 0). A distance longer than the way lands beyond `end`, and equal points return `start` to
    // avoid dividing by zero.
    return length > 0 ? start + way * (distance / length) : start;
}

void GameCubeCollect::OnDropIn() {
    PlayClip("CubeMove");
    SetSortingOrder(-1);
}

void GameCubeCollect::PlayTipsEffect() {
    // The clips and the particles are each optional, so a tile without a star still plays its hint
    // clip.
    if (effect_tempAni)
        effect_tempAni->Play();
    if (effect_tempParticleSystem)
        effect_tempParticleSystem->Play();
}

void GameCubeCollect::PlayClip(const char* name) {
    if (effect_tempAni)
        effect_tempAni->Play(name);
}

void GameCubeCollect::SetSortingOrder(int order) {
    if (const Ref<SpriteRenderer> sprite = obj_Cube ? obj_Cube->GetComponent<SpriteRenderer>() : nullptr)
        sprite->sortingOrder = order;
}
