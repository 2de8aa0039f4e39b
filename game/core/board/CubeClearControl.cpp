#include "game/core/board/CubeClearControl.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/Scheduler.h"
#include "framework/core/VintaroHelper.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/board/ClearRewardConfig.h"
#include "game/core/board/CubeAnimationController.h"
#include "game/core/board/CubeClearLinks.h"
#include "game/core/board/CubeItem.h"
#include "game/core/board/CubeItemAssistant.h"
#include "game/core/board/FlyAnimationController.h"
#include "game/core/board/GameCubeCollect.h"
#include "game/core/board/MoveSweet.h"

#include <algorithm>

REGISTER_COMPONENT(CubeClearControl);

namespace {

/// How long the board must be idle before the hint shows, in seconds.
constexpr float hintDelay = 2.5f;

} // namespace

void CubeClearControl::LoadAssets_Sprites() {
    for (const std::string& address : CubeItemAssistant::ReadConfig()) {
        const auto keep = [this, address](std::shared_ptr<Sprite> sprite) {
            cubeSprite.try_emplace(address, std::move(sprite));
        };
        VintaroHelper::Instance().LoadAssetAsync<Sprite>(address, Weak(keep));
    }
}

void CubeClearControl::GameBegin() {
    CubeTorbelDict.clear();
    CubeRemoveDict.clear();
    CubeChangeDict.clear();
    CubeRemoveTipsDict.clear();
    Cubes.assign(static_cast<size_t>(std::max(xColumn, 0) * std::max(yRow, 0)), nullptr);
    // Whatever the last level left, the new board takes no taps and hints nothing until its fill ends.
    bIsClick = false, bIsTips = false;
    DrawKinds();
    const int stage = Stage();
    Track("level_start", Json::Object{{"level_id", stage}});
    Track("level_begins", Json::Object{{"level_id", stage}, {"level_name", "关卡开始" + std::to_string(stage)}});
    CoroutineMgr::Instance().StartRoutine(Weak(AllFill()));
}

void CubeClearControl::DrawKinds() {
    if (cubeTypes.size() < 2)
        cubeTypes.resize(2, CubeType::Red);
    for (size_t entry = 0; entry < CubeTorbels.size(); ++entry) {
        const auto kind = static_cast<CubeType>(Random::Get().Range(1, 5));
        if (CubeTorbelDict.contains(kind) || CubeTorbelDict.size() > 1)
            continue;
        const auto index = static_cast<size_t>(kind);
        CubeTorbelDict[kind] = index < CubeTorbels.size() ? CubeTorbels[index].torbel : nullptr;
        cubeTypes[CubeTorbelDict.size() - 1] = kind;
    }
}

Routine CubeClearControl::AllFill() {
    int counter = 0;
    for (int x = xColumn - 1; x >= 0; --x) {
        float delay = 0;
        for (int rowIndex = yRow - 1; rowIndex >= 0; --rowIndex) {
            const CubeType kind = cubeTypes[static_cast<size_t>(Random::Get().Range(0, 2))];
            if (++counter > 9) {
                counter = 0;
                CubeClearLinks::Get().PlaySound("starDown");
            }
            const Ref<GameCubeCollect> tile = CreatNewCube(x, rowIndex, kind);
            delay += 0.015f;
            if (!tile)
                continue;
            tile->SetSortingOrder(1);
            if (tile->CanMove())
                tile->MoveCompent->Move(x, rowIndex + 1, FillTime + delay);
        }
        co_await WaitForSeconds(FillTime - 0.07f);
    }
    bIsClick = true;
    // A board dealt without any group could never be played: it ends the level at once.
    CheckGameOver();
}

Ref<GameCubeCollect> CubeClearControl::CreatNewCube(int x, int rowIndex, CubeType kind) {
    Ref<SceneObject> source;
    for (const CubeTorbel& entry : CubeTorbels)
        if (entry.type == kind && entry.torbel)
            source = entry.torbel;
    if (!source) {
        Log::Warning("The board has no tile template for kind {}", static_cast<int>(kind));
        return nullptr;
    }
    const Ref<SceneObject> copy = Instantiate(source, obj_Cube);
    copy->transform.SetPosition(CorrectPosition(x, rowIndex));
    const Ref<GameCubeCollect> tile = copy->GetComponent<GameCubeCollect>();
    if (!tile) {
        Log::Warning("The tile template '{}' has no GameCubeCollect", source->name);
        copy->Destroy();
        return nullptr;
    }
    SetCell({x, rowIndex + 1}, tile);
    tile->Init(x, rowIndex, kind);
    return tile;
}

Vec3 CubeClearControl::CorrectPosition(int x, int y) const {
    const float boardX = GetTransform().LocalPosition().x;
    const float boardY = GetTransform().Position().y;
    return {0.55f * static_cast<float>(x) + boardX + static_cast<float>(xColumn) / -4.164f,
            boardY + static_cast<float>(yRow) / 4.32f - 0.545f * static_cast<float>(y), 0};
}

void CubeClearControl::RelesaseSweet(CubeType kind, Ref<GameCubeCollect> tile) {
    if (!tile || tile->type != kind || At({tile->x, tile->y}) != tile)
        return;
    CubeChangeDict.clear();
    CubeRemoveDict.clear();
    for (const CubeCell cell : Layout().FindGroup({tile->x, tile->y}))
        CubeRemoveDict.push_back(At(cell));
    if (CubeRemoveDict.size() > 1)
        bIsClick = false;
    StartRoutine(CubeClear());
}

Routine CubeClearControl::CubeClear() {
    if (!bClickCube) {
        Log::Info("消除埋点上传");
        Track("clear_star", ToJson(ClearData{Stage()}));
        bClickCube = true;
    }
    tempCount = 0, nScore = 0, bIsTips = false;
    int addend = -5;
    const std::vector<Ref<GameCubeCollect>> group = CubeRemoveDict;
    const int count = static_cast<int>(group.size());
    const double interval = cubeClearData.ClearSpeed(count);
    const int soundPeriod = CubeClearData::SoundPeriod(count);
    for (int index = 0; index < count; ++index) {
        const Ref<GameCubeCollect> tile = group[static_cast<size_t>(index)];
        if (tile && At({tile->x, tile->y}) == tile)
            SetCell({tile->x, tile->y}, nullptr);
        addend += 10;
        if (index % soundPeriod == 0)
            CubeClearLinks::Get().PlaySound("clearStar");
        ShowCubeEffect(tile, count);
        co_await WaitForSeconds(interval);
        nScore += addend;
    }
    Game::EventManager::OnCubeClearAni.BroadcastMessage(count);
    CubeClearLinks::Get().ClearCubeCheck(count);
    CheckCubePos();
    CheckGameOver();
}

void CubeClearControl::ShowCubeEffect(Ref<GameCubeCollect> tile, int count) {
    if (!tile)
        return;
    ++tempCount;
    const bool isLast = tempCount == count;
    const Ref<CubeAnimationController> look = tile->Object().GetComponent<CubeAnimationController>();
    if (!look) {
        // A tile without its clear sequence still leaves the board, and still completes the clear.
        tile->Object().Destroy();
        if (isLast)
            Scheduler::DaleyScheduler(static_cast<float>(cubeClearData.effect_RedpackCreatTime),
                                      {this, &CubeClearControl::OpenClick});
        return;
    }
    look->StartPlayAnimation(FlyAnimationController::PositionChange(tile->GetTransform()), cubeClearData);
    if (isLast)
        look->complete = {this, &CubeClearControl::OpenClick};
}

void CubeClearControl::OpenClick() {
    CubeRemoveDict.clear();
    CubeClearLinks::Get().AddScoreData(nScore);
    bIsClick = true, bIsTips = true;
    nTime = 0;
}

void CubeClearControl::CheckCubePos() {
    CubeLayout layout = Layout();
    for (const CubeShift& shift : layout.Settle()) {
        const Ref<GameCubeCollect> tile = At(shift.from);
        if (!tile)
            continue;
        if (shift.from.x == shift.to.x)
            tile->CheckCubesDownPos(shift.to.y);
        else
            tile->CheckCubesLeftPos(shift.to.x);
    }
}

void CubeClearControl::CheckGameOver() {
    if (Layout().HasGroup())
        return;
    Scheduler::DaleyScheduler(1, Weak([] { CubeClearLinks::Get().GameOver(); }));
}

void CubeClearControl::Update() {
    nTime += Time::Get().DeltaTime();
    if (nTime > hintDelay && bIsTips) {
        nTime = 0;
        CubeRemoveTipsAni();
    }
}

void CubeClearControl::ChooseTips() {
    CubeRemoveTipsDict.clear();
    for (const CubeCell cell : Layout().HintGroup())
        CubeRemoveTipsDict.push_back(At(cell));
    CubeRemoveDict.clear();
}

void CubeClearControl::CubeRemoveTipsAni() {
    ChooseTips();
    for (const Ref<GameCubeCollect>& tile : CubeRemoveTipsDict)
        if (tile)
            tile->PlayTipsEffect();
}

void CubeClearControl::GuideIconLoad() {
    ChooseTips();
    CubeClearLinks& links = CubeClearLinks::Get();
    const Ref<SceneObject> parent = links.GetGuideParent ? links.GetGuideParent() : nullptr;
    Ref<SceneObject> last;
    for (const Ref<GameCubeCollect>& tile : CubeRemoveTipsDict) {
        const Ref<SceneObject> copy =
            parent ? VintaroHelper::Instance().InstantiateAndLoad("Item/CubeItem.torbel", parent) : nullptr;
        if (!copy || !tile)
            continue;
        if (const Ref<CubeItem> item = copy->GetComponent<CubeItem>())
            item->Show(tile);
        last = copy;
    }
    links.SetGuideTipsStage(true, Vec3(-36, 354, 0), documentConfig[0]);
    links.PlayFigerTips(last ? Vec3(last->transform.AnchoredPosition() + Vec2(40, -50), 0) : Vec3(0));
}

bool CubeClearControl::Greenhand(int x, int y) const {
    if (std::find(GreenHandX.begin(), GreenHandX.end(), x) != GreenHandX.end())
        return true;
    return std::any_of(GreenHandXY.begin(), GreenHandXY.end(),
                       [x, y](Vec2 point) { return static_cast<int>(point.x) == x && static_cast<int>(point.y) == y; });
}

std::optional<size_t> CubeClearControl::Index(CubeCell cell) const {
    if (cell.x < 0 || cell.x >= xColumn || cell.y < 1 || cell.y > yRow)
        return std::nullopt;
    const auto index = static_cast<size_t>(cell.x * yRow + cell.y - 1);
    return index < Cubes.size() ? std::optional(index) : std::nullopt;
}

Ref<GameCubeCollect> CubeClearControl::At(CubeCell cell) const {
    const std::optional<size_t> index = Index(cell);
    return index ? Cubes[*index] : nullptr;
}

void CubeClearControl::SetCell(CubeCell cell, Ref<GameCubeCollect> tile) {
    if (const std::optional<size_t> index = Index(cell))
        Cubes[*index] = tile;
}

CubeLayout CubeClearControl::Layout() const {
    CubeLayout layout(xColumn, yRow);
    for (int x = 0; x < xColumn; ++x)
        for (int y = 1; y <= yRow; ++y)
            if (const Ref<GameCubeCollect> tile = At({x, y}))
                layout.Set({x, y}, tile->type);
    return layout;
}

std::vector<CubeCell> CubeClearControl::RemoveCells() const {
    std::vector<CubeCell> cells;
    for (const Ref<GameCubeCollect>& tile : CubeRemoveDict)
        if (tile)
            cells.push_back({tile->x, tile->y});
    return cells;
}

void CubeClearControl::Track(const std::string& name, const Json& properties) const {
    CubeClearLinks::Get().Track(name, properties);
}

int CubeClearControl::Stage() const {
    return GameDataManager::Instance().Userdata.stage_num;
}
