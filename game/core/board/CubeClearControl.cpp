/*
 * Drives one level of the board from its start to the posting of its result. StartGame clears
 * leftovers and schedules BeginLevel, which draws the kinds and starts the fill; a tap then enters
 * through RelesaseSweet, and CubeClear empties the group, settles the board and tests for the end.
 * Cubes is the state these steps share, and decisions about groups are made on a CubeLayout
 * snapshot taken from it. Cell rows count from 1 and row indices from 0, so row index r belongs to
 * cell row r + 1. The end runs from GameOver through the banner to PostVerifyStage, with bRestGame
 * already cleared so that a new level may start.
 */
#include "game/core/board/CubeClearControl.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/Scheduler.h"
#include "framework/core/VintaroHelper.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UIRegister.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/AudioMgr.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralConfig.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/backend/PassGate.h"
#include "game/core/board/ClearData.h"
#include "game/core/board/ClearRewardConfig.h"
#include "game/core/board/CubeAnimationController.h"
#include "game/core/board/CubeItem.h"
#include "game/core/board/CubeItemAssistant.h"
#include "game/core/board/FlyAnimationController.h"
#include "game/core/board/GameCubeCollect.h"
#include "game/core/board/MoveSweet.h"
#include "game/core/board/WaitForEndOfAnim.h"
#include "game/screens/currency/CurrencyPanelScreen.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "game/screens/redpacket/RedPacketPanelScreen.h"
#include "game/screens/redpacket/RedpacketData.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "game/screens/tutorial/GuidePanelScreen.h"

#include <algorithm>
#include <climits>
#include <cmath>

REGISTER_COMPONENT(CubeClearControl);

namespace {

/// How long the board must be idle before the hint shows, in seconds.
constexpr float hintDelay = 2.5f;

/// How long after a level's start its board is built, in seconds.
constexpr float beginDelay = 1.35f;

/// The dialog of a stage verification that did not go through.
constexpr std::string_view verifyFailedText = "当前网络错误，请稍后重试";

} // namespace

void CubeClearControl::LoadAssets_Sprites() {
    for (const std::string& address : CubeItemAssistant::ReadConfig()) {
        // try_emplace keeps the first sprite stored under an address; a second load of the same
        // address does not replace it.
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
    // The max with 0 keeps a negative size from turning into a huge unsigned count. An 8 by 8
    // board gets 64 empty handles, which also drops the handles of the last level.
    Cubes.assign(static_cast<size_t>(std::max(xColumn, 0)) * static_cast<size_t>(std::max(yRow, 0)), nullptr);
    // Whatever the last level left, the new board takes no taps and hints nothing until its fill ends.
    bIsClick = false, bIsTips = false;
    // The kinds come first because the fill picks each tile's kind from cubeTypes.
    DrawKinds();
    const int stage = Stage();
    TaAPIHelper::Track(SdkEventConst::LEVEL_START, {{SdkUserConst::LEVEL_ID, stage}});
    TaAPIHelper::Track(SdkEventConst::LEVEL_BEGINS, {{SdkUserConst::LEVEL_ID, stage},
                                                     {SdkUserConst::LEVEL_NAME, "关卡开始" + std::to_string(stage)}});
    // The fill runs on CoroutineMgr, not on this component, so its handle is kept for StopLevel to
    // end it.
    fillRoutine = CoroutineMgr::Instance().StartRoutine(Weak(AllFill()));
}

// Makes one draw per template entry and accepts at most two different kinds. A repeated kind uses
// up its draw, and a slot of cubeTypes that no draw reaches keeps the kind it had.
void CubeClearControl::DrawKinds() {
    if (cubeTypes.size() < 2)
        cubeTypes.resize(2, CubeType::Red);
    for (size_t entry = 0; entry < CubeTorbels.size(); ++entry) {
        const auto kind = static_cast<CubeType>(Random::Get().Range(1, 5));
        if (CubeTorbelDict.contains(kind) || CubeTorbelDict.size() > 1)
            continue;
        const auto index = static_cast<size_t>(kind);
        CubeTorbelDict[kind] = index < CubeTorbels.size() ? CubeTorbels[index].torbel : nullptr;
        // The dictionary has already grown by the new kind, so its size less one is the slot: the
        // first kind goes to slot 0, the second to slot 1.
        cubeTypes[CubeTorbelDict.size() - 1] = kind;
    }
}

Routine CubeClearControl::AllFill() {
    int counter = 0;
    for (int x = xColumn - 1; x >= 0; --x) {
        float delay = 0;
        for (int rowIndex = yRow - 1; rowIndex >= 0; --rowIndex) {
            const CubeType kind = cubeTypes[static_cast<size_t>(Random::Get().Range(0, 2))];
            // The count runs on across columns, so the sound plays on every tenth tile: 64 tiles
            // give six sounds.
            if (++counter > 9) {
                counter = 0;
                AudioMgr::Instance().PlaySound("starDown");
            }
            const Ref<GameCubeCollect> tile = CreatNewCube(x, rowIndex, kind);
            // Each tile higher in the column lands 0.015 s later. With FillTime 0.3 the bottom
            // tile moves for 0.315 s and the eighth for 0.42 s. The delay grows even when no tile
            // could be made, which leaves the rhythm of the others unchanged.
            delay += 0.015f;
            if (!tile)
                continue;
            tile->SetSortingOrder(1);
            // The tile was placed at the position of row rowIndex but belongs to cell row rowIndex
            // + 1, so this move is a drop of one cell.
            if (tile->CanMove())
                tile->MoveCompent->Move(x, rowIndex + 1, FillTime + delay);
        }
        co_await WaitForSeconds(FillTime - 0.07f);
    }
    // Taps open only after the last column's wait. The hint stays unarmed here; OpenClick arms it
    // after the first clear.
    bIsClick = true;
    // A board dealt without any group could never be played: it ends the level at once.
    CheckGameOver();
}

// Returns an empty handle when the kind has no template or the template has no GameCubeCollect,
// and the cell then stays as it was. If several entries carry the same kind, the last one with a
// template is used.
Ref<GameCubeCollect> CubeClearControl::CreatNewCube(int x, int rowIndex, CubeType kind) {
    Ref<SceneObject> source;
    for (const CubeTorbel& entry : CubeTorbels)
        if (entry.type == kind && entry.torbel)
            source = entry.torbel;
    if (!source) {
        Log::Warning("The board has no tile template for kind {0}", static_cast<int>(kind));
        return nullptr;
    }
    const Ref<SceneObject> copy = Instantiate(source, obj_Cube);
    copy->transform.SetPosition(CorrectPosition(x, rowIndex));
    Ref<GameCubeCollect> tile = copy->GetComponent<GameCubeCollect>();
    if (!tile) {
        Log::Warning("The tile template '{0}' has no GameCubeCollect", source->name);
        // The copy already stands under obj_Cube, so it is removed or it would remain on screen
        // without a cell.
        copy->Destroy();
        return nullptr;
    }
    SetCell({x, rowIndex + 1}, tile);
    tile->Init(x, rowIndex, kind);
    return tile;
}

// Columns are 0.55 apart and rows 0.545, with y growing downwards. On an 8 by 8 board column 0
// lies 1.92 left of the board's x and column 7 lies 1.93 right of it. Row 0 is the spot above the
// top row, where a tile of cell row 1 begins its drop. The x origin is the board's local position,
// the y origin its world position.
Vec3 CubeClearControl::CorrectPosition(int x, int y) const {
    const float boardX = GetTransform().LocalPosition().x;
    const float boardY = GetTransform().Position().y;
    return {0.55f * static_cast<float>(x) + boardX + static_cast<float>(xColumn) / -4.164f,
            boardY + static_cast<float>(yRow) / 4.32f - 0.545f * static_cast<float>(y), 0};
}

// Ignores a tap whose tile has changed kind or no longer occupies the cell it names, since the
// group search starts from that cell. It does not read bIsClick itself.
void CubeClearControl::RelesaseSweet(CubeType kind, Ref<GameCubeCollect> tile) {
    if (!tile || tile->type != kind || At({tile->x, tile->y}) != tile)
        return;
    CubeChangeDict.clear();
    CubeRemoveDict.clear();
    for (const CubeCell cell : CheckRemoveCube({tile->x, tile->y}))
        CubeRemoveDict.push_back(At(cell));
    StartRoutine(CubeClear());
}

// A group of two or more closes the board to taps at once, before CubeClear starts; OpenClick
// opens it again.
std::vector<CubeCell> CubeClearControl::CheckRemoveCube(CubeCell start) {
    std::vector<CubeCell> group = CheckRemoveCubeTips(start);
    if (group.size() > 1)
        bIsClick = false;
    return group;
}

std::vector<CubeCell> CubeClearControl::CheckRemoveCubeTips(CubeCell start) const {
    return Layout().FindGroup(start);
}

Routine CubeClearControl::CubeClear() {
    if (!bClickCube) {
        Log::Info("消除埋点上传");
        TaAPIHelper::Track(SdkEventConst::CLEAR_STAR, ClearData{Stage()});
        bClickCube = true;
    }
    // Disarming the hint keeps Update from choosing a hint group while tiles are leaving the
    // board.
    tempCount = 0, nScore = 0, bIsTips = false;
    // The addend rises by 10 from 5, so the sum over n tiles is 5n²: three tiles give 5 + 15 + 25
    // = 45.
    int addend = -5;
    // The loop works on its own copy because CubeRemoveDict can be emptied during the waits, by
    // OpenClick or by CubeRemoveTips.
    const std::vector<Ref<GameCubeCollect>> group = CubeRemoveDict;
    const int count = static_cast<int>(group.size());
    const double interval = cubeClearData.ClearSpeed(count);
    const int soundPeriod = CubeClearData::SoundPeriod(count);
    for (int index = 0; index < count; ++index) {
        const Ref<GameCubeCollect>& tile = group[static_cast<size_t>(index)];
        // The cell is emptied before the effect starts, and only if it still holds this very tile,
        // so a different tile in that cell is left alone.
        if (tile && At({tile->x, tile->y}) == tile)
            SetCell({tile->x, tile->y}, nullptr);
        addend += 10;
        // The first tile always sounds. With a period of 3, a group of seven sounds at indices 0,
        // 3 and 6. The period must not be 0.
        if (index % soundPeriod == 0)
            AudioMgr::Instance().PlaySound("clearStar");
        ShowCubeEffect(tile, count);
        co_await WaitForSeconds(interval);
        // The last addend arrives one interval after the last tile's clear began. OpenClick posts
        // nScore as it stands at that moment, so the score is complete only if the interval ends
        // before the last red packet sets off.
        nScore += addend;
    }
    Game::EventManager::OnCubeClearAni.BroadcastMessage(count);
    ClearCubeCheck(count);
    // The board settles before the end test, because falling and closing tiles can bring together
    // a group that did not exist before.
    CheckCubePos();
    CheckGameOver();
}

// Counts the tiles whose clear has started. The one that brings tempCount up to the group's size
// carries OpenClick, which ends the clear.
void CubeClearControl::ShowCubeEffect(Ref<GameCubeCollect> tile, int count) {
    if (!tile)
        return;
    ++tempCount;
    const bool isLast = tempCount == count;
    const Ref<CubeAnimationController> look = tile->Object().GetComponent<CubeAnimationController>();
    if (!look) {
        // A tile without its clear sequence still leaves the board, and still completes the clear.
        tile->Object().Destroy();
        // With no red packet to wait for, a timer of the packet's creation time stands in for it,
        // so taps come back.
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
    // nScore is not reset here; the next CubeClear sets it to 0.
    CubeRemoveDict.clear();
    GetGameDataControl::Instance().AddScoreData(nScore);
    bIsClick = true, bIsTips = true;
    // Idle time restarts, so the hint waits its full delay from the end of this clear.
    nTime = 0;
}

// Settle computes the moves on a snapshot, and the tiles then carry them out in the order given. A
// move within one column is a fall: (2,3) to (2,5) calls CheckCubesDownPos(5). A change of column
// closes a gap: (4,8) to (3,8) calls CheckCubesLeftPos(3).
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
    // The timer is kept so that StopLevel can cancel a pending end when a new level starts.
    endTimer = Scheduler::DaleyScheduler(1, {this, &CubeClearControl::GameOver});
}

void CubeClearControl::Update() {
    nTime += Time::Get().DeltaTime();
    // bIsTips stays set, so an idle board repeats the hint after each further 2.5 s. nTime also
    // runs while the hint is unarmed, which is why OpenClick sets it back.
    if (nTime > hintDelay && bIsTips) {
        nTime = 0;
        CubeRemoveTipsAni();
    }
}

void CubeClearControl::CubeRemoveTips() {
    CubeRemoveTipsDict.clear();
    for (const CubeCell cell : Layout().HintGroup())
        CubeRemoveTipsDict.push_back(At(cell));
    // Also empties the working group; a clear under way is not affected, as CubeClear walks its
    // own copy.
    CubeRemoveDict.clear();
}

void CubeClearControl::CubeRemoveTipsAni() {
    CubeRemoveTips();
    for (const Ref<GameCubeCollect>& tile : CubeRemoveTipsDict)
        if (tile)
            tile->PlayTipsEffect();
}

void CubeClearControl::GuideIconLoad() {
    CubeRemoveTips();
    // The copies, the tip and the finger are the guide screen's; without it open the hint group is only chosen.
    const std::shared_ptr<GuidePanelScreen> guide = GameUIManager::Instance().GetUI<GuidePanelScreen>();
    const Ref<SceneObject> parent = guide ? guide->CopyParent() : nullptr;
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
    if (!guide)
        return;
    guide->SetGuideTipsStage(true, Vec3(-36, 354, 0), documentConfig[0]);
    // The finger sits 40 to the right of the last copy and 50 below it, or at the origin when no
    // copy was made.
    guide->PlayFigerTips(last ? Vec3(last->transform.AnchoredPosition() + Vec2(40, -50), 0) : Vec3(0));
}

// An entry of GreenHandX covers its whole column. Points are compared after cutting off their
// fractions, so 2.9 matches 2.
bool CubeClearControl::Greenhand(int x, int y) const {
    if (std::find(GreenHandX.begin(), GreenHandX.end(), x) != GreenHandX.end())
        return true;
    return std::any_of(GreenHandXY.begin(), GreenHandXY.end(),
                       [x, y](Vec2 point) { return static_cast<int>(point.x) == x && static_cast<int>(point.y) == y; });
}

// Cells lie column after column. With eight rows (0,1) is place 0, (2,3) is 2 × 8 + 3 - 1 = 18 and
// (7,8) is 63. The last check covers the time before GameBegin, when Cubes is still empty.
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

// Builds a fresh snapshot on each call; changes made to it, such as those of Settle, do not reach
// Cubes.
CubeLayout CubeClearControl::Layout() const {
    CubeLayout layout(xColumn, yRow);
    for (int x = 0; x < xColumn; ++x)
        for (int y = 1; y <= yRow; ++y)
            if (const Ref<GameCubeCollect> tile = At({x, y}))
                layout.Set({x, y}, tile->type);
    return layout;
}

// Reads each tile's present coordinates, not those it had when the group was found.
std::vector<CubeCell> CubeClearControl::RemoveCells() const {
    std::vector<CubeCell> cells;
    for (const Ref<GameCubeCollect>& tile : CubeRemoveDict)
        if (tile)
            cells.push_back({tile->x, tile->y});
    return cells;
}

int CubeClearControl::Stage() const {
    return GameDataManager::Instance().Userdata.stage_num;
}

// The level flow.

void CubeClearControl::StartGame() {
    if (bRestGame)
        return;
    // Starting from the defaults means that a missing table leaves default timings and not those
    // of the previous level.
    cubeClearData = CubeClearData{};
    ReadClearTimings();
    bRestGame = true;
    // Must come before the new beginTimer is set, as it stops and drops whatever timer is held
    // there.
    StopLevel();
    beginTimer = Scheduler::DaleyScheduler(beginDelay, {this, &CubeClearControl::BeginLevel});
    // The old tiles go now, well before BeginLevel runs, because DeleteOldCube removes everything
    // under obj_Cube and would take new tiles too.
    DeleteOldCube();
    Game::EventManager::OnCostomsRed.BroadcastMessage();
    Game::EventManager::OnStartAni.BroadcastMessage();
}

// Every handle may be empty, as on the first start. Killing the banner tween matters most: its
// OnBannerShown would otherwise post a verification and delete the new level's tiles.
void CubeClearControl::StopLevel() {
    for (const std::shared_ptr<Scheduler>& timer : {beginTimer, endTimer})
        if (timer)
            timer->StopScheduler();
    beginTimer.reset(), endTimer.reset();
    fillRoutine.Stop();
    bannerTween.Kill();
    // Ends the clear and the end flashes, which run on this component; the fill is stopped through
    // its own handle above.
    StopAllRoutines();
    CubeRemoveDict.clear();
    bIsClick = false, bIsTips = false;
}

void CubeClearControl::BeginLevel() {
    // Returns while the fill is still waiting between columns, so the guide check runs before the
    // board is complete and before it takes taps.
    GameBegin();
    GuideAndFunctionManger::Instance().CheckGuideStage();
}

void CubeClearControl::ReadClearTimings() {
    const std::shared_ptr<GeneralConfig> table =
        GameDataManager::Instance().GetGameConfigData<GeneralConfig>("GeneralConfig");
    if (!table || table->data.GeneralConfig.empty()) {
        Log::Warning("The table GeneralConfig has no row: the level keeps the default clear timings");
        return;
    }
    // Only the first row is used, and it replaces all the timings together.
    const GeneralConfig::LuckGiftDrawInfo& row = table->data.GeneralConfig.front();
    cubeClearData.lowCountClearSpeed = row.low_count_clear_speed;
    cubeClearData.normalCountClearSpeed = row.normal_count_clear_speed;
    cubeClearData.highCountClearSpeed = row.high_count_clear_speed;
    cubeClearData.effect_ScaleCreatTime = row.scale_creat_time;
    cubeClearData.effect_ExplodCreatTime = row.explod_creat_time;
    cubeClearData.effect_StarCreatTime = row.star_creat_time;
    cubeClearData.effect_RedpackCreatTime = row.redpack_creat_time;
    cubeClearData.effect_RedpackFlyWaitTime = row.redpack_fly_wait_time;
    cubeClearData.effect_RedpackFlySpeedTime = row.redpack_fly_speed_time;
}

void CubeClearControl::ClearCubeCheck(int n) {
    const double m = GetCubeClearInfo(true);
    const double count = n;
    // Four tiles with a divisor of 10 give (10 + 40) / 10 = 5; three tiles with 4 give 30 / 4 =
    // 7.5, cut to 7.
    const double share = (2.5 * count + 2.5 * count * count) / m;
    // A stage without a positive divisor has no reward to show; the clear is still handed on and posted.
    const bool usable = m > 0 && std::isfinite(share) && std::fabs(share) < static_cast<double>(INT_MAX);
    // Converting a double that an int cannot hold is undefined, so the cast is made only once the
    // range has been checked.
    const int reward = usable ? static_cast<int>(share) : 0;
    if (const auto bar = GameUIManager::Instance().GetUI<CurrencyPanelScreen>())
        bar->SetData(reward, n);
}

// A table that has not arrived is requested, and gives 0 for this clear.
double CubeClearControl::GetCubeClearInfo(bool bGetmValue) const {
    std::shared_ptr<ClearRewardConfig> table;
    const auto take = [&table](std::shared_ptr<ClearRewardConfig> cached) { table = std::move(cached); };
    GameDataManager::Instance().GetGameConfig<ClearRewardConfig>("ClearRewardConfig", take, nullptr);
    double value = 0;
    if (!table)
        return value;
    // The search goes on after a match, so later rows override earlier ones: with [1,10] and then
    // [5,20], stage 7 takes its value from the second.
    for (const ClearRewardConfig::ClearRewardInfo& row : table->data.ClearRewardConfig)
        if (GetClearValue(row.level_area))
            value = bGetmValue ? row.m_value : row.n_value;
    return value;
}

bool CubeClearControl::GetClearValue(const std::string& level_area) const {
    if (level_area.empty())
        return false;
    const std::vector<std::string> ends = GetEcpmAreaValue(level_area);
    const std::optional<double> low = ends.size() == 2 ? ParseDouble(ends[0]) : std::nullopt;
    const std::optional<double> high = ends.size() == 2 ? ParseDouble(ends[1]) : std::nullopt;
    // Both ends must be present and numeric. "[1,10]" covers stages 1 to 10, while "[5]" splits
    // into one part and is reported as malformed.
    if (!low || !high) {
        Log::Warning("The stage range '{0}' is not written [a,b]: it covers no stage", level_area);
        return false;
    }
    const double stage = Stage();
    return *low <= stage && stage <= *high;
}

// Drops the first and last characters without looking at them, so only their position marks them
// as brackets. The length check keeps size() - 2 from wrapping round on shorter texts.
std::vector<std::string> CubeClearControl::GetEcpmAreaValue(const std::string& level_area) {
    std::vector<std::string> parts;
    if (level_area.size() < 2)
        return parts;
    for (const std::string_view part : Split(std::string_view(level_area).substr(1, level_area.size() - 2), ','))
        parts.emplace_back(part);
    return parts;
}

void CubeClearControl::GameOver() {
    for (int x = xColumn - 1; x >= 0; --x)
        for (int rowIndex = yRow - 1; rowIndex >= 0; --rowIndex) {
            const Ref<GameCubeCollect> tile = At({x, rowIndex + 1});
            const Ref<ClipPlayer> animation = tile ? tile->Object().GetComponent<ClipPlayer>() : nullptr;
            // The flashes run side by side, one routine per tile. A tile without a ClipPlayer
            // stays until DeleteOldCube takes it.
            if (animation)
                StartRoutine(AnimationOver(animation, x, rowIndex));
        }
    bIsClick = false, bIsTips = false;
    nTime = 0;
    // From here StartGame is accepted again, even while the banner grows; StopLevel then cancels
    // what remains of this end.
    bRestGame = false;
    PlayGameOverAni();
}

Routine CubeClearControl::AnimationOver(Ref<ClipPlayer> animation, int x, int rowIndex) {
    animation->Play();
    const WaitForEndOfAnim flash(animation);
    co_await WaitFor(flash);
    EndAction(x, rowIndex);
}

// Looks the tile up again because time has passed since the flash began; the cell is emptied
// whether or not a tile was found.
void CubeClearControl::EndAction(int x, int rowIndex) {
    if (const Ref<GameCubeCollect> tile = At({x, rowIndex + 1}))
        tile->Object().Destroy();
    SetCell({x, rowIndex + 1}, nullptr);
}

void CubeClearControl::PlayGameOverAni() {
    // Lets the next level report its own first clear.
    bClickCube = false;
    TaAPIHelper::Track(SdkEventConst::STAR_DESTORY, {{SdkUserConst::LEVEL_ID, Stage()}});
    AudioMgr::Instance().PlaySound("levelPass");
    const Ref<SceneObject> banner = PassBanner();
    if (!banner) {
        // Without the hub the level still ends after the banner's time.
        endTimer = Scheduler::DaleyScheduler(1, {this, &CubeClearControl::OnBannerShown});
        return;
    }
    banner->SetActive(true);
    // The banner starts at scale 0 so that the tween grows it from nothing; its handle lets
    // StopLevel stop it before OnBannerShown runs.
    banner->transform.SetLocalScale(0);
    bannerTween = TweenScale(*banner, 1, 1).OnComplete({this, &CubeClearControl::OnBannerShown});
}

void CubeClearControl::OnBannerShown() {
    LoadRedPanel();
    DeleteOldCube();
}

Ref<SceneObject> CubeClearControl::PassBanner() {
    const auto hub = GameUIManager::Instance().GetUI<MainPanelScreen>();
    const Ref<MainPanelCtrl> view = hub ? hub->View<MainPanelCtrl>() : nullptr;
    return view ? view->Pass : nullptr;
}

void CubeClearControl::LoadRedPanel() {
    if (const Ref<SceneObject> banner = PassBanner())
        banner->SetActive(false);
    PassGate gate;
    const std::string productId = SdkMain::Instance().sdkConfig.product_id;
    if (const std::optional<int> product = ParseInt(productId))
        gate.product_id = *product;
    else
        Log::Warning("The product id '{0}' is not a number: the stage verification carries 0", productId);
    const PlayerGameData& player = GameDataManager::Instance().Userdata;
    gate.stage_num = player.stage_num;
    gate.acc_source = player.acc_source;
    if (gate.stage_num <= 5)
        PushTrack(gate.stage_num);
    PostVerifyStage(gate);
    const int stage = Stage();
    // Tracked as soon as the request has been handed over, without waiting for the reply, so a
    // refused stage is counted as ended too.
    TaAPIHelper::Track(SdkEventConst::LEVEL_END, {{SdkUserConst::LEVEL_ID, stage}});
    TaAPIHelper::Track(SdkEventConst::LEVEL_OVER, {{SdkUserConst::LEVEL_ID, stage},
                                                   {SdkUserConst::LEVEL_NAME, "关卡结束" + std::to_string(stage)}});
}

// The reply is read as it stands, and the red packet takes its "data". A verification that fails, or that the
// backend refuses, asks the player to send it again or to start the game again.
void CubeClearControl::PostVerifyStage(PassGate gate) {
    // The gate is captured by value, because the reply comes after this call has returned and a
    // resend needs the same data.
    const auto opened = [this, gate](const Json& reply) {
        const Json* status = reply.IsObject() ? reply.Find("status") : nullptr;
        // The status may be the number 200 or the text "200". ToString gives a text with its
        // quotes, which is why they are part of the comparison.
        const bool passed =
            status && (status->IsNumber() ? status->AsDouble() == 200 : status->ToString() == "\"200\"");
        const Json* data = reply.IsObject() ? reply.Find("data") : nullptr;
        if (!passed || !data || !data->IsObject()) {
            OnVerifyFailed(gate, "the reply refuses the stage: " + reply.ToString());
            return;
        }
        // A packet whose fields do not fit is a failed verification, not a lost level.
        std::optional<RedpacketData::RedpacketInfo> info;
        try {
            info = FromJson<RedpacketData::RedpacketInfo>(*data);
        } catch (const JsonError& error) {
            OnVerifyFailed(gate, std::string("the red packet does not fit: ") + error.what());
            return;
        }
        // The game layer closes only after the packet has been read successfully; on a failure it
        // stays, with the dialog opened over it.
        UIRegister::Instance().CloseUI(EUIType::Game);
        GameUIManager::Instance().OpenUI<RedPacketPanelScreen>(
            std::make_shared<RedPacketParam>(info->create_time, info->reward, info->actual_reward));
    };
    const auto failed = [this, gate](const std::string& reason) { OnVerifyFailed(gate, reason); };
    NetTool::PostAsync<PassGate, Json>(NetToolConst::RED_SHOW, gate, Weak(opened), Weak(failed));
}

// Offers two ways on: the first callback posts the same gate again, the second calls InItGame. A
// resend that fails returns here, so the dialog can come back any number of times.
void CubeClearControl::OnVerifyFailed(PassGate gate, const std::string& reason) {
    Log::Warning("The stage verification failed: {0}", reason);
    GameUIManager::Instance().OpenUI<BreakOffPanelScreen>(std::make_shared<BreakOffPanelScreenParameter>(
        std::string(verifyFailedText), Weak([this, gate] { PostVerifyStage(gate); }),
        [] { GameManager::Instance().InItGame(); }));
}

// The stage number goes into both the event name and the property key: stage 3 sends
// "user_first_level_pass_3" with the value 0.
void CubeClearControl::PushTrack(int stage) {
    const std::string name = Format(SdkUserConst::USER_FIRST_LEVEL_PASS, stage);
    TaAPIHelper::Track(name, {{"user_first_level_pass_" + std::to_string(stage), 0}});
}

// Removes objects only. The handles in Cubes stay until GameBegin replaces them, and Layout reads
// tiles that are gone as empty.
void CubeClearControl::DeleteOldCube() {
    if (!obj_Cube)
        return;
    for (const std::unique_ptr<SceneObject>& child : obj_Cube->Children())
        child->Destroy();
}
