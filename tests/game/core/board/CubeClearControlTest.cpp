/*
 * Plays the tile board in stepped game time and checks its fill, clears, hints, level end, effects
 * and guide. A test usually fills the board, paints known kinds over the random ones, taps a cell
 * and runs the engine to just before and just after an expected moment. What the board does is
 * observed through recorded sounds, score posts read from the log, analytics events and the clear
 * event. The second fixture adds the tile table and the open hub, which the clear effects and
 * flying packets need. Expected times are built from whole frames, so most checks allow a slack of
 * a frame or two.
 */
#include "game/core/board/CubeClearControl.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "framework/core/PoolManager.h"
#include "framework/core/SoundPlayer.h"
#include "framework/ui/FlyUnit.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/board/ClearConfigData.h"
#include "game/core/board/CubeAnimationController.h"
#include "game/core/board/CubeItem.h"
#include "game/core/board/FlyAnimationController.h"
#include "game/core/board/GameCubeCollect.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "game/screens/hub/UIEffectPanel.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "game/screens/tutorial/GuidePanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/bridge/FakeSdk.h"
#include "tests/game/screens/ClaimBackend.h"
#include "tests/support/SoundLog.h"

#include <cmath>
#include <regex>

namespace {

constexpr double frame = Engine::steppedFrameSeconds;

/// A wait lasts whole frames.
double Frames(double seconds) {
    // Rounds up to the frame in which a wait ends. The small subtraction keeps an exact multiple
    // from gaining a frame through rounding errors: with a frame of 0.02 s, 0.05 becomes 0.06,
    // while 0.1 stays 0.1 even if the division gives 5.0000001.
    return std::ceil(seconds / frame - 1e-6) * frame;
}

/// Each score that the game posts, with the game time at which it went out.
class ScorePosts final : LogSink {
public:
    // The name is the posted score as text, for example "80", so tests compare it with a string.
    struct Post {
        std::string name;
        double time;
    };

    ScorePosts() { Log::Attach(*this); }
    // The log keeps a reference to this sink, so it has to be detached before the object goes.
    ~ScorePosts() override { Log::Detach(*this); }

    std::vector<Post> posts;

private:
    void Write(LogLevel /*level*/, std::string_view line) override {
        // Built once, as the sink sees each log line. The group catches the number after "source",
        // with an optional minus sign.
        static const std::regex score(NetToolConst::UPDATE_SCORE + "--\tPost:\\{\"source\":(-?\\d+)");
        std::cmatch found;
        // The search gets both ends of the view, since a string_view need not end in a null
        // character.
        if (std::regex_search(line.data(), line.data() + line.size(), found, score))
            posts.push_back({found[1].str(), Time::Get().GameTime()});
    }
};

/// A board from the game's template, against a backend that takes the scores and refuses the rest, with the
/// analytics, the sounds and the score posts that the board makes recorded. It stands on the UI root because the
/// level's end asks the backend to verify the stage, and shows a dialog when it cannot.
class CubeClearControlTest : public ClaimBackend, public ScreenTest<> {
protected:
    using Call = SoundLog::Sound;

    CubeClearControlTest() : ClaimBackend({{NetToolConst::UPDATE_SCORE, R"({"status":200})"}}) {
        Connect();
        // Stage 3 is what the level events report later as level_id 3.
        GameDataManager::Instance().Userdata.stage_num = 3;
        Game::EventManager::OnCubeClearAni.AddEventListener([this](int count) { cleared.push_back(count); });
        // Loaded sounds play at once, so that each is heard when the board asks for it.
        for (const char* name : {"starDown", "clearStar", "levelPass"})
            SoundPlayer::Instance().GetAudioClip(name, {});
        RunFrames(2);
    }

    static double Now() { return Time::Get().GameTime(); }

    /// Fills the board and lets every tile land.
    void Fill() {
        // Three seconds cover the fill and the last landing; after one second the fill of a full
        // board still runs. GameBegin can be called again on the same board, which tests with
        // several cases rely on.
        board->GameBegin();
        engine.RunFor(3);
    }

    /// Gives the tiles the kinds of a pattern: rows from the top, R, P, B or Y a tile.
    void Paint(const std::vector<std::string>& rows) {
        const std::string letters = ".RPBY";
        for (int y = 1; y <= board->yRow; ++y)
            for (int x = 0; x < board->xColumn; ++x)
                if (const Ref<GameCubeCollect> tile = board->At({x, y})) {
                    // The index of the letter is cast to the kind, so R becomes 1 and Y becomes 4,
                    // and the string must keep the order of the enum. Rows count from 0 but cells
                    // from 1, hence y - 1. Init follows the change of the type, not the other way
                    // round.
                    tile->type = static_cast<CubeType>(letters.find(rows[y - 1][x]));
                    tile->Object().GetComponent<CubeAnimationController>()->Init();
                }
    }

    /// A pointer that comes over the tile and is released there.
    void Tap(CubeCell cell) {
        // The events go straight to the tile's trigger, without a camera or a hit test. The cell
        // must hold a tile.
        const Ref<EventTrigger> trigger = board->At(cell)->Object().GetComponent<EventTrigger>();
        PointerEventData pointer;
        trigger->OnPointerEnter(pointer);
        trigger->OnPointerUp(pointer);
    }

    std::vector<Call> Sounds(const std::string& name) const { return sounds.Of(name); }

    // Members are built in the order of declaration: board is taken from boardObject, and scores
    // refers into scorePosts, so neither pair may be swapped.
    Ref<SceneObject> boardObject = Assets::Get().Instantiate("CubeClearControl");
    Ref<CubeClearControl> board = boardObject->GetComponent<CubeClearControl>();
    std::shared_ptr<FakeSdk> sdk = FakeSdk::Attach();
    SoundLog sounds;
    ScorePosts scorePosts;
    std::vector<ScorePosts::Post>& scores = scorePosts.posts;
    std::vector<int> cleared;
};

// Red tiles down the columns from the top left; elsewhere yellow and blue alternate, but for a purple pair at the
// bottom.
std::vector<std::string> WithRed(int count) {
    std::vector<std::string> rows;
    for (int y = 0; y < 8; ++y) {
        std::string row;
        for (int x = 0; x < 8; ++x)
            row += x * 8 + y < count ? 'R' : (x + y) % 2 ? 'B' : 'Y';
        rows.push_back(row);
    }
    // Cells (5, 8) and (6, 8) of the board. The pair is still a group after the red tiles have
    // gone, so the level does not end in the middle of a test.
    rows[7][5] = rows[7][6] = 'P';
    return rows;
}

} // namespace

TEST_F(CubeClearControlTest, FillsEveryCellWithTheLevelsTwoKindsAndThenTakesTaps) {
    board->GameBegin();
    EXPECT_FALSE(board->bIsClick);
    // Both events are expected at once, before any frame has run.
    EXPECT_EQ(sdk->EventTexts(), (std::vector<std::string>{R"(level_start {"level_id":3})",
                                                           R"(level_begins {"level_id":3,"level_name":"关卡开始3"})"}));
    engine.RunFor(1);
    EXPECT_FALSE(board->bIsClick) << "the fill still runs";
    engine.RunFor(2);
    EXPECT_TRUE(board->bIsClick);
    EXPECT_NE(board->cubeTypes[0], board->cubeTypes[1]);
    for (int x = 0; x < 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const Ref<GameCubeCollect> tile = board->At({x, y});
            ASSERT_TRUE(tile) << x << "," << y;
            EXPECT_EQ(tile->x, x);
            EXPECT_EQ(tile->y, y);
            EXPECT_TRUE(tile->type == board->cubeTypes[0] || tile->type == board->cubeTypes[1]);
            const Vec3 cell = board->CorrectPosition(x, y);
            EXPECT_NEAR(glm::distance(tile->GetTransform().Position(), cell), 0, 1e-4f);
        }
    }
    // The cells' positions fit a camera of orthographic size 5.
    EXPECT_NEAR(board->CorrectPosition(0, 1).x, -1.9212f, 1e-3f);
    // The right side comes to about -3.808.
    EXPECT_NEAR(board->CorrectPosition(7, 8).y, -1.3f + 8 / 4.32f - 0.545f * 8, 1e-3f);
    // 64 tiles hold six full tens, so the sound comes six times and not at the first tile.
    EXPECT_EQ(Sounds("starDown").size(), 6) << "once every tenth tile";
    // The kinds are random, so a fill may happen to leave no group. Only then may the level's end
    // already have sounded.
    EXPECT_TRUE(Sounds("levelPass").empty() || !board->Layout().HasGroup());
}

TEST_F(CubeClearControlTest, ClearsTileByTileAndCompletesWhenTheLastTileLeaves) {
    struct Case {
        int count;
        double interval;
        std::vector<int> soundTiles;
        int score;
    };
    // The score is five times the square of the count: 4 gives 80, 5 gives 125 and 15 gives 1125.
    // Larger groups clear at shorter intervals and sound on fewer of their tiles.
    const Case cases[] = {{4, 0.1, {0, 2}, 80}, {5, 0.06, {0, 3}, 125}, {15, 0.02, {0, 4, 8, 12}, 1125}};
    for (const Case& test : cases) {
        Fill();
        Paint(WithRed(test.count));
        // A tile of the purple pair. The reference is kept because the tile can change its cell
        // when columns move, and its position is read from it later.
        const Ref<GameCubeCollect> other = board->At({5, 8});
        // Emptied after the fill, so that only what the tap causes is counted.
        sounds.Clear(), scores.clear();
        Tap({0, 1});
        const double start = Now();
        const double step = Frames(test.interval);
        EXPECT_FALSE(board->bIsClick);
        ASSERT_EQ(board->CubeRemoveDict.size(), test.count);

        // A tap on another group before the clear completes is refused.
        engine.RunFor(step * (test.count - 1) + 0.3);
        ASSERT_TRUE(other);
        Tap({other->x, other->y});
        EXPECT_EQ(board->At({other->x, other->y}), other);
        EXPECT_TRUE(scores.empty());
        engine.RunFor(0.2);

        const std::vector<Call> clearSounds = Sounds("clearStar");
        ASSERT_EQ(clearSounds.size(), test.soundTiles.size()) << test.count;
        for (size_t index = 0; index < clearSounds.size(); ++index)
            EXPECT_NEAR(clearSounds[index].time - start, test.soundTiles[index] * step, 1e-4) << test.count;
        // Without a clear effect the last tile leaves 0.4 s after its clear began.
        ASSERT_EQ(scores.size(), 1) << test.count;
        EXPECT_EQ(scores[0].name, std::to_string(test.score));
        EXPECT_NEAR(scores[0].time - start, (test.count - 1) * step + 0.4, 1.5 * frame) << test.count;
        EXPECT_TRUE(board->bIsClick);
        EXPECT_TRUE(board->CubeRemoveDict.empty());
        EXPECT_EQ(cleared.back(), test.count);
        EXPECT_FALSE(board->At({0, 1})) << "the red tiles have gone";
    }
    const std::vector<std::string> tracked = sdk->EventTexts();
    EXPECT_EQ(tracked[2], R"(clear_star {"star_tap":3})") << "the first clear is reported once";
    // The first round gives two level events and one clear_star; the two later rounds add only
    // their two level events each, seven in all.
    EXPECT_EQ(tracked.size(), 3 + 2 * 2);
    EXPECT_EQ(log.Count(R"(埋点 事件clear_star:{"star_tap":3})"), 1);
    // The backend has taken every score.
    EXPECT_THAT(Bodies(), testing::SizeIs(3));
}

TEST_F(CubeClearControlTest, RefusesATapOnATileWithoutANeighbourOfItsKind) {
    Fill();
    // Without red tiles, the neighbours of cell (3, 3) are all of the other colour, so its group
    // would be a single tile.
    Paint(WithRed(0));
    Tap({3, 3});
    engine.RunFor(1);
    EXPECT_TRUE(board->bIsClick);
    EXPECT_TRUE(board->At({3, 3}));
    EXPECT_TRUE(Sounds("clearStar").empty());
}

TEST_F(CubeClearControlTest, EndsTheLevelASecondAfterNoGroupIsLeft) {
    // A board that the fill leaves without a group.
    board->xColumn = 1, board->yRow = 1;
    const double begun = Now();
    board->GameBegin();
    engine.RunFor(1);
    ASSERT_TRUE(board->bIsClick);
    engine.RunFor(1.5);
    ASSERT_EQ(Sounds("levelPass").size(), 1);
    EXPECT_NEAR(Sounds("levelPass")[0].time - begun, Frames(board->FillTime - 0.07) + 1, 1.5 * frame);

    // A board cleared to nothing.
    sounds.Clear();
    board->xColumn = 2;
    Fill();
    // Two tiles of different kinds end the level by themselves during the fill, so a sound from
    // that must be dropped before the real check.
    sounds.Clear();
    Paint({"RR"});
    Tap({0, 1});
    const double tapped = Now();
    engine.RunFor(2);
    ASSERT_EQ(Sounds("levelPass").size(), 1);
    // Both tiles have gone 0.2 s after the tap.
    EXPECT_NEAR(Sounds("levelPass")[0].time - tapped, 0.2 + 1, 1.5 * frame);
    EXPECT_FALSE(board->Layout().HasGroup());
    // The backend refuses the stage check at the level's end, which leaves connection errors in
    // the log; they are expected here and taken out.
    log.TakeErrors("连接失败");
}

TEST_F(CubeClearControlTest, HintsTheLargestGroupOnceTheBoardIsIdle) {
    Fill();
    std::vector<std::string> rows = WithRed(2);
    // Board cells (3, 5) to (3, 7), a group of three next to the purple pair of two at the bottom.
    // The two red tiles are there for the first clear.
    rows[4][3] = rows[5][3] = rows[6][3] = 'P';
    Paint(rows);
    engine.RunFor(5);
    EXPECT_TRUE(board->CubeRemoveTipsDict.empty()) << "no hint before the level's first clear";

    Tap({0, 1});
    engine.RunFor(0.6);
    ASSERT_EQ(scores.size(), 1);
    const double completed = scores[0].time;
    // RunFor takes a duration, so the target time is reduced by the current one. The hint is
    // absent 2.45 s after completion and present at 2.55 s.
    engine.RunFor(completed + 2.45 - Now());
    EXPECT_TRUE(board->CubeRemoveTipsDict.empty());
    engine.RunFor(0.1);
    std::vector<CubeCell> hinted;
    for (const Ref<GameCubeCollect>& tile : board->CubeRemoveTipsDict)
        hinted.push_back({tile->x, tile->y});
    EXPECT_EQ(hinted, (std::vector<CubeCell>{{3, 5}, {3, 6}, {3, 7}})) << "three beat two";
}

namespace {

/// The same board with the tile table, a clear effect for red tiles only, and the hub open with its effect layer.
class CubeClearEffectTest : public CubeClearControlTest {
protected:
    CubeClearEffectTest() {
        for (const char* name : {"fox", "whale", "owl", "chick", "frog"})
            table->data.ClearConfig.push_back({.is_use = 1, .spirit_name = name});
        // Put in at index 1, so that a lookup by plain row number would be off by one for the
        // kinds after the first. The table must be read through its rows in use.
        table->data.ClearConfig.insert(table->data.ClearConfig.begin() + 1, {.is_use = 0, .spirit_name = "unused"});
        table->data.ClearConfig[0].clear_effect = "Boom";
        GameDataManager::Instance().configDic["ClearConfig"] = table;
        // The object serves as the template of the effect pool and stays inactive itself, so only
        // the copies count as playing.
        boom->SetActive(false);
        manager.OpenUI<MainPanelScreen>();
        // The frames give the hub and its effect layer time to open; the next lines need both.
        RunFrames(30);
        const auto effects = manager.GetUI<UIEffectPanel>();
        effects->desEffectAnimalList["Boom"] = boom;
        effectView = &effects->View<UIEffectPanelCtrl>()->Object();
        Game::EventManager::OnRedpackFlyToCurrencyCB.AddEventListener([this] { landings.push_back(Now()); });
    }

    std::shared_ptr<ClearConfigData> table = std::make_shared<ClearConfigData>();
    Ref<SceneObject> boom = SceneObject::Create("Boom");
    Ref<SceneObject> effectView;
    std::vector<double> landings;
};

} // namespace

TEST_F(CubeClearEffectTest, AClearEffectDelaysTheStarsTheRedPacketAndTheCompletion) {
    struct Case {
        char kind;
        double effectTime;
    };
    // Red has the effect "Boom"; purple, whose row comes after one that is not in use, has none.
    const Case cases[] = {{'R', 0.3}, {'P', 0}};
    for (const Case& test : cases) {
        Fill();
        std::vector<std::string> rows = WithRed(0);
        rows[0][0] = rows[1][0] = test.kind;
        Paint(rows);
        const Ref<GameCubeCollect> last = board->At({0, 2});
        const Ref<ParticleSystem> stars =
            last->Object().FindDescendant("starEffect/burst")->GetComponent<ParticleSystem>();
        scores.clear();
        Tap({0, 1});
        // The second tile begins one interval after the tap, and the later moments are measured
        // from it.
        const double lastStart = Now() + Frames(0.1);
        engine.RunFor(Frames(0.1) + 0.1);
        EXPECT_FALSE(last->Object().FindDescendant("obj_Cube")->ActiveSelf()) << "hidden after 0.05 s";
        int playing = 0;
        for (const auto& child : effectView->Children())
            playing += child->name == "Boom" && child->ActiveSelf();
        // About 0.1 s into the last tile's effect and 0.2 s into the first one's, both red effects
        // of 0.3 s are still running.
        EXPECT_EQ(playing, test.effectTime > 0 ? 2 : 0) << test.kind;
        // One frame past the moment when the stars start, 0.2 s after the effect has ended, and
        // well before the score goes out.
        engine.RunFor(lastStart + test.effectTime + 0.2 + frame - Now());
        EXPECT_TRUE(stars->IsPlaying()) << test.kind;
        EXPECT_TRUE(scores.empty());
        engine.RunFor(lastStart + test.effectTime + 0.4 + 2 * frame - Now());
        ASSERT_EQ(scores.size(), 1) << test.kind;
        EXPECT_NEAR(scores[0].time - lastStart, test.effectTime + 0.4, 1.5 * frame) << test.kind;
        // A reference to a destroyed component turns false, so the check needs no lookup by cell.
        EXPECT_FALSE(last) << "the tile is destroyed as its red packet sets off";
        EXPECT_EQ(PoolManager::Instance().RegisterGoPool(boom).Count(), 2) << "the effects are back in their pool";
        engine.RunFor(1);
        EXPECT_EQ(scores.size(), 1) << "the completion runs once";
    }
}

TEST_F(CubeClearEffectTest, EachTileSendsARedPacketThatLandsOnTheHub) {
    Fill();
    Paint(WithRed(4));
    Tap({0, 1});
    const double start = Now();
    engine.RunFor(2.3);
    EXPECT_TRUE(landings.empty());
    // 3.8 s after the tap. The first packet lands at about 2.5 s and the fourth at about 2.8 s,
    // three intervals later.
    engine.RunFor(1.5);
    ASSERT_EQ(landings.size(), 4);
    // The first tile's packet sets off 0.7 s after its clear began, waits 0.6 s and flies for 1.2 s.
    EXPECT_NEAR(landings[0] - start, 0.7 + 0.6 + 1.2, 3 * frame);
    EXPECT_NEAR(landings[3] - landings[0], 3 * Frames(0.1), 2 * frame);
    // The red tiles are destroyed by now, so the packet template, which is the key of the pool, is
    // read from a tile that has stayed.
    const Ref<SceneObject> flyUnit = board->At({1, 8})->Object().GetComponent<CubeAnimationController>()->flyUnit;
    EXPECT_EQ(PoolManager::Instance().RegisterGoPool(flyUnit, "Flyunit").Count(), 4) << "back in their pool";
}

TEST_F(CubeClearEffectTest, ALineFlyShowsTheUnitAndSendsItStraightToItsEndWithoutWaitingForIt) {
    const Ref<SceneObject> unit = SceneObject::Create("unit", effectView);
    unit->SetActive(false);
    const Ref<FlyUnit> flight = unit->AddComponent<FlyUnit>();
    const Vec3 start(-2, 1, 0), end(3, -4, 0);
    const RoutineHandle routine = board->StartRoutine(
        FlyAnimationController::ShowLineFly(3, unit, effectView, 0.5f, start, end, [] { FAIL() << "not used"; }));
    // Checked before any frame has run: the routine shows and places the unit as soon as it is
    // started.
    EXPECT_TRUE(unit->ActiveSelf());
    EXPECT_LT(glm::distance(unit->transform.Position(), start), 1e-4f);
    RunFrames(2);
    EXPECT_TRUE(routine.IsDone()) << "the routine does not wait for the flight";
    // With the two frames above, this stops one frame short of the landing; the three frames
    // further down go past it.
    engine.RunFor(flight->MaxFlyTime - 3 * frame);
    ASSERT_TRUE(unit);
    EXPECT_GT(glm::distance(unit->transform.Position(), end), 0.1f);
    engine.RunFor(3 * frame);
    EXPECT_FALSE(unit) << "the unit is gone once it has landed";
    EXPECT_TRUE(landings.empty()) << "a line fly is not a red packet";
}

TEST_F(CubeClearEffectTest, TilesShowTheSpriteOfTheirKindBehindFallingTiles) {
    // The sprites are loaded before the fill, so that they are there when the tiles are made.
    board->LoadAssets_Sprites();
    RunFrames(2);
    // Six rows less the one that is not in use.
    EXPECT_EQ(board->cubeSprite.size(), 5);
    Fill();
    // The names are those of the first four rows in use; "unused" must not appear for any kind.
    const std::map<CubeType, std::string> names{
        {CubeType::Red, "fox"}, {CubeType::Blue, "whale"}, {CubeType::Purple, "owl"}, {CubeType::Yellow, "chick"}};
    for (int x = 0; x < 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const Ref<GameCubeCollect> tile = board->At({x, y});
            const Ref<SpriteRenderer> sprite = tile->obj_Cube->GetComponent<SpriteRenderer>();
            const std::string address = "Art/CubeItemSprites/" + names.at(tile->type) + ".png";
            EXPECT_EQ(sprite->sprite, board->cubeSprite.at(address)) << x << "," << y;
            EXPECT_EQ(sprite->sortingOrder, -1) << "landed";
        }
    }
}

TEST_F(CubeClearEffectTest, TheGuideShowsCopiesOfTheHintedGroupThatClearItWhenTapped) {
    Fill();
    Paint(WithRed(3));
    // The step is set before the panel opens, and the panel then builds the copies. The three red
    // tiles outnumber the purple pair, so they are the hinted group.
    GuideAndFunctionManger::Instance().guideStage = GuideStage::Step102;
    GameUIManager::Instance().OpenUI<GuidePanelScreen>();
    const Ref<GuidePanelCtrl> guide = GameUIManager::Instance().GetUI<GuidePanelScreen>()->View<GuidePanelCtrl>();
    const Ref<SceneObject> copies = guide->obj_Parent;
    // Waits for the copies for at most 30 frames. The counter hides the frame length of the same
    // name inside the loop.
    for (int frame = 0; frame < 30 && copies->ChildCount() == 0; ++frame)
        RunFrames(1);
    ASSERT_EQ(copies->ChildCount(), 3);
    // Closes the board to ordinary taps, so the clear below can only come through the guide's
    // copy.
    board->bIsClick = false;

    EXPECT_TRUE(guide->obj_GuideTips->ActiveSelf());
    EXPECT_EQ(guide->obj_GuideTips->transform.AnchoredPosition(), Vec2(-36, 354));
    EXPECT_EQ(guide->Txt_Tips->text, board->documentConfig[0]);
    // The finger starts at the last copy and bobs a few units from there.
    const Vec2 finger = copies->Child(2)->transform.AnchoredPosition() + Vec2(40, -50);
    EXPECT_TRUE(guide->GuideTips->ActiveSelf());
    // The slack of 9 units leaves room for the bobbing, whichever frame the check falls on.
    EXPECT_NEAR(glm::distance(guide->GuideTips->transform.AnchoredPosition(), finger), 0, 9);
    const Ref<CubeItem> copy = copies->Child(0)->GetComponent<CubeItem>();
    EXPECT_EQ(copy->gameCube, board->At({0, 1}));
    EXPECT_EQ(copies->Child(0)->Child(0)->GetComponent<Image>()->sprite,
              board->At({0, 1})->obj_Cube->GetComponent<SpriteRenderer>()->sprite);

    PointerEventData pointer;
    // A release without an enter before it must change neither the board nor the stored step.
    copy->OnPointerUp(pointer);
    EXPECT_TRUE(board->CubeRemoveDict.empty()) << "an unarmed copy takes no tap";
    EXPECT_EQ(Preferences::Get().GetInt("FreshGuideConfig102"), 0);
    copy->OnPointerEnter(pointer);
    copy->OnPointerUp(pointer);
    EXPECT_EQ(board->CubeRemoveDict.size(), 3) << "the guide clears even while the board takes no taps";
    EXPECT_EQ(Preferences::Get().GetInt("FreshGuideConfig102"), 1) << "the clear step is over";
    EXPECT_THAT(sdk->EventTexts(), testing::Contains(R"(freshman_step_1 {"freshman_sop":0})"));
}

TEST_F(CubeClearControlTest, ARealTapOnAGroupClearsIt) {
    // The tap is turned from a world position into a screen point, which takes a camera; this one
    // has the size that the cell positions fit.
    const Ref<Camera> camera =
        Build(R"(<Node name="cam" tag="MainCamera" position="0 0 -10"><Camera orthographicSize="5"/></Node>)")
            ->GetComponent<Camera>();
    Fill();
    Paint(WithRed(3));
    const Vec2 screen = camera->WorldToScreenPoint(board->At({0, 2})->GetTransform().Position());
    // Press and release are put in different frames, so that the engine sees both. Unlike Tap,
    // this goes through the input and the hit test.
    Input::Get().PressPointer(screen);
    RunFrames(1);
    Input::Get().ReleasePointer(screen);
    RunFrames(1);
    EXPECT_EQ(board->CubeRemoveDict.size(), 3);
    EXPECT_FALSE(board->bIsClick);
}

TEST_F(CubeClearControlTest, TilesThatFallAndShiftInOneSettleRestOnTheirCells) {
    Fill();
    // All of column 0 and the bottom of column 1: column 1 falls one row and then moves into column 0.
    std::vector<std::string> rows = WithRed(8);
    // Cell (1, 8) touches the red column, so all nine tiles clear as one group.
    rows[7][1] = 'R';
    Paint(rows);
    const Ref<GameCubeCollect> moved = board->At({1, 1});
    Tap({0, 1});
    engine.RunFor(2);
    // From (1, 1) the tile falls to (1, 2) and then moves left to (0, 2), both in the same settle.
    EXPECT_EQ(board->At({0, 2}), moved);
    for (int x = 0; x < 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            // Cells without a tile are skipped; each tile that is left must agree with its cell in
            // its own coordinates and in its position.
            if (const Ref<GameCubeCollect> tile = board->At({x, y})) {
                EXPECT_EQ(tile->x, x);
                EXPECT_EQ(tile->y, y);
                EXPECT_NEAR(glm::distance(tile->GetTransform().Position(), board->CorrectPosition(x, y)), 0, 1e-4f)
                    << x << "," << y;
            }
        }
    }
    EXPECT_FALSE(board->At({7, 8})) << "the last column has moved left";
}
