/*
 * Runs the board as a chain of delayed steps: the sprites arrive, a wait passes, the deal places
 * the tiles and searches for groups, and a timer then opens taps. A tap closes them again, clears
 * its group and schedules the fall, which moves the tiles and searches anew. `grid` decides and
 * the tile lists follow, so each list of moves it returns has to be applied to `cubelist` before
 * the next search looks tiles up by id.
 */
#include "game/core/classic/MapController.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameGlobeData.h"
#include "game/core/classic/EliminateCubeAnimationHelper.h"
#include "game/core/classic/EliminateGameMgr.h"
#include "game/core/classic/MapResHelper.h"
#include "game/core/classic/MathTool.h"

REGISTER_COMPONENT(MapController);

void MapController::InitRes(const EliminateGameData& data) {
    mapData = data;
    grid = EliminateGrid(mapData.line, mapData.column);
    // The flag keeps a second call from adding the handlers again, and tells OnDestroy whether
    // there are any to remove.
    if (!listening) {
        EventManagerEx::OnEliminateGridClick.AddEventListener({this, &MapController::ClickGrid});
        EventManagerEx::OnGridDestory.AddEventListener({this, &MapController::DestoryGrid});
        EventManagerEx::OnStageDataChanged.AddEventListener({this, &MapController::RefreshStageTxt});
        listening = true;
    }
    ShowStageOnScreen();
    RefreshStageTxt(GameGlobeData::Instance().playerStage._value);
    mapResHelper = std::make_shared<MapResHelper>();
    mapResHelper->LoadSprites(mapData, Weak([this] { CreatMap(); }));
}

// The label's canvas lies over the board; the UI camera draws it, since the board's camera sees only the world.
void MapController::ShowStageOnScreen() {
    Canvas* canvas = txt_stage ? Canvas::Of(txt_stage->Object()) : nullptr;
    if (canvas && !canvas->RootCanvas().worldCamera)
        canvas->RootCanvas().worldCamera = &GameUIManager::Instance().uiCamera();
}

// The listeners carry `this`, so they have to go before the object does.
void MapController::OnDestroy() {
    if (!listening)
        return;
    EventManagerEx::OnEliminateGridClick.RemoveListener({this, &MapController::ClickGrid});
    EventManagerEx::OnGridDestory.RemoveListener({this, &MapController::DestoryGrid});
    EventManagerEx::OnStageDataChanged.RemoveListener({this, &MapController::RefreshStageTxt});
}

void MapController::CreatMap() {
    // Stops a deal still waiting, so that two calls close together deal one map and not two on top
    // of each other.
    dealTimer.Kill();
    dealTimer =
        TweenDelayedCall(EliminateGameMgr::Instance().delayCreatMaptime, {this, &MapController::DealMap}, false, this);
}

void MapController::DealMap() {
    const int first = MathTool::GetRandomNum(mapData.cubeItemElementCount);
    // Drawing from one colour fewer and stepping over the first keeps the two different and the
    // rest equally likely: with 5 colours and first = 2, the draws 0, 1, 2, 3 become 0, 1, 3, 4.
    int second = MathTool::GetRandomNum(mapData.cubeItemElementCount - 1);
    if (second >= first)
        ++second;
    for (int id = 0; id < mapData.line * mapData.column; ++id)
        CreatGrid(id, {first, second});
    // The search needs every tile in place; the 0 leaves out the hint on a fresh board.
    RefindGrid(0);
    EventManagerEx::OnGameStageStart_delayMapCreat.BroadcastMessage();
}

void MapController::CreatGrid(int id, std::pair<int, int> colors) {
    if (!cubeTorbel || !centerPoint) {
        Log::Error("The map has no tile template or no centre: tile {0} is not made", id);
        return;
    }
    const Ref<SceneObject> cube = Instantiate(cubeTorbel, centerPoint);
    const Ref<EliminateCubeItem> item = cube->GetComponent<EliminateCubeItem>();
    if (!item) {
        Log::Error("The tile template has no EliminateCubeItem: tile {0} is not made", id);
        cube->Destroy();
        return;
    }
    const int type = MathTool::GetRandomNum(2) + 1;
    const int color = type == 1 ? colors.first : colors.second;
    // `at` throws for an index past the five sprites, so `cubeItemElementCount` must not exceed 5.
    std::shared_ptr<Sprite> sprite = mapResHelper ? mapResHelper->sprites.at(color) : nullptr;
    item->Init(id, type, mapData, std::move(sprite), cubelist, cubeIndex, cubeGroupList, color);
    InitAnimation(cube);
    cubelist[id] = item;
    cubeIndex[{item->cubeInitPos.x, item->cubeInitPos.y}] = id;
    // Each tile starts in this list; the search takes the grouped ones out again through the
    // OnGridDestory event and DestoryGrid.
    remainList.push_back(item);
    // Placed last, so a tile that could not be made leaves its cell unfilled in the rules' grid
    // too.
    grid.Place(id, {.EliminateType = type, .colorType = color});
}

void MapController::InitAnimation(const Ref<SceneObject>& cube) {
    const Ref<EliminateCubeAnimationHelper> helper = cube->GetComponent<EliminateCubeAnimationHelper>();
    if (!helper)
        return;
    helper->Init(mapData, centerPoint);
    cubeAnimationList.push_back(helper);
}

void MapController::RefindGrid(int isInit) {
    const bool anyGroup = grid.RefindGrid();
    cubeGroupList.clear();
    // Here the flag still marks the tiles of the last clearing; the others lose the group of the
    // previous search before the new keys are given out.
    for (auto& [id, item] : cubelist)
        if (item && !item->isBeEliminate)
            item->curGroup = -1;
    for (const auto& [key, members] : grid.cubeGroupList()) {
        std::vector<Ref<EliminateCubeItem>>& tiles = cubeGroupList[key];
        for (const int member : members) {
            const Ref<EliminateCubeItem> item = cubelist[member];
            if (!item)
                continue;
            // From here until the next tap the flag means "in a group"; ClickGrid resets it on
            // every tile and sets it again on the tapped group alone.
            item->isBeEliminate = true;
            item->SetGroup(key);
            tiles.push_back(item);
            EventManagerEx::OnGridDestory.BroadcastMessage(*item);
        }
    }
    openTimer.Kill();
    openTimer = TweenDelayedCall(mapData.cubeDestoryAndDownTime, {this, &MapController::OpenClick}, false, this);
    if (isInit == 1)
        CheckGuide();
    if (!anyGroup)
        DestoryRemainCube();
}

void MapController::CheckGuide() {
    // A negative key stands for no group, and `at` below would throw for it.
    const int key = grid.LongestGroup();
    if (key < 0)
        return;
    for (const int member : grid.cubeGroupList().at(key))
        if (const Ref<EliminateCubeAnimationHelper> helper = HelperAt(member))
            helper->SetTipsCube();
}

void MapController::ClickGrid(int id) {
    if (!isOpenClick)
        return;
    // Closed before any listener runs, so a tap raised while this one is being handled is dropped
    // by the test above.
    isOpenClick = false;
    EventManagerEx::OnGridDown.BroadcastMessage(id);
    // The list keeps its entries until Restart, so those whose tile has gone are skipped. The
    // reset runs before the cleared tiles start their effect below.
    for (const Ref<EliminateCubeAnimationHelper>& helper : cubeAnimationList)
        if (helper)
            helper->ReInit();
    const std::vector<int> cleared = grid.ClickGrid(id);
    for (auto& [key, item] : cubelist)
        if (item)
            item->isBeEliminate = false;
    if (!cleared.empty()) {
        EventManagerEx::OnShowTips_GameEliminateLevel.BroadcastMessage(static_cast<int>(cleared.size()));
        for (const int member : cleared) {
            if (const Ref<EliminateCubeItem> item = cubelist[member])
                item->isBeEliminate = true;
            if (const Ref<EliminateCubeAnimationHelper> helper = HelperAt(member))
                helper->DestoryGrid();
        }
    }
    fallTimer.Kill();
    // Scheduled even when nothing was cleared, because the search at the end of GridDown is what
    // opens taps again.
    fallTimer = TweenDelayedCall(mapData.cubeDestoryAndDownTime, {this, &MapController::GridDown}, false, this);
}

// The order matters: the fall has to be applied to the tiles before the grid is asked to close
// columns, as the second list of moves uses the ids that hold after the fall.
void MapController::GridDown() {
    GrdiChangeDIrecton(0);
    GrdiChangeDIrecton_Left();
    RefindGrid(1);
}

void MapController::GrdiChangeDIrecton(int di) {
    Apply(di == 0 ? grid.GridDown() : grid.Slide({-1, 0}));
}

void MapController::GrdiChangeDIrecton_Left() {
    Apply(grid.GridLeft());
}

// Plays the moves in the order given, each overwriting its target entry. With 2 to 0 and then 4 to
// 2, entry 2 is empty before the tile from 4 takes it; the other way round the tile from 2 would
// drop out of the list. A move must also have two different ends, or its entry would be emptied.
void MapController::Apply(const std::vector<EliminateGrid::Move>& moves) {
    for (const EliminateGrid::Move& move : moves) {
        const Ref<EliminateCubeItem> item = cubelist[move.from];
        cubelist[move.to] = item;
        cubelist[move.from] = nullptr;
        if (item)
            item->ChangeGrid(move.to, mapData);
    }
}

void MapController::DestoryGrid(EliminateCubeItem& cube) {
    // Compared by object and not by id, since a tile's id changes as it moves.
    std::erase_if(remainList, [&cube](const Ref<EliminateCubeItem>& item) { return item.Get() == &cube; });
}

void MapController::DestoryRemainCube() {
    for (const int id : grid.RemainCubes())
        if (const Ref<EliminateCubeAnimationHelper> helper = HelperAt(id))
            TweenDelayedCall(mapData.cubeDestoryAndDownTime, {helper.Get(), &EliminateCubeAnimationHelper::DestoryGrid},
                             false, helper.Get());
    EliminateGameMgr::Instance().GameOver();
}

void MapController::Restart() {
    // The objects go first, as the lists cleared below are the way to reach them.
    for (const auto& [id, item] : cubelist)
        if (item)
            item->Object().Destroy();
    cubelist.clear();
    cubeIndex.clear();
    remainList.clear();
    cubeGroupList.clear();
    cubeAnimationList.clear();
    grid = EliminateGrid(mapData.line, mapData.column);
    // A fall still waiting would search the emptied board, and a search that finds no group ends
    // the level. CreatMap stops the deal timer itself.
    fallTimer.Kill();
    openTimer.Kill();
    isOpenClick = false;
    CreatMap();
}

void MapController::RefreshStageTxt(int stage) {
    if (txt_stage)
        txt_stage->text = Format("第{0}关", stage);
}

Ref<EliminateCubeAnimationHelper> MapController::HelperAt(int id) const {
    // Looked up with `find`, so that asking for an unknown id adds no entry; callers test for the
    // null result.
    const auto found = cubelist.find(id);
    if (found == cubelist.end() || !found->second)
        return nullptr;
    return found->second->Object().GetComponent<EliminateCubeAnimationHelper>();
}
