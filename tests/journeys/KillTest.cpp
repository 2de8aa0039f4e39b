#include "engine/storage/Preferences.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "sandbox/backend/Ledger.h"
#include "tests/journeys/JourneyFixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>

namespace {

/// The key that the child counts its own saves under, beside what the game saves.
constexpr const char* savesKey = "hard_run_saves";

/// What a child had confirmed before it was killed: a save of the preferences that returned, and a stage that
/// the backend's reply reported.
struct Confirmed {
    int saves = 0;
    int stage = 0;
    int64_t uid = 0;
};

class KillTest : public HardRunTest {
protected:
    KillTest() { skipsTutorial = true; }

    /// Runs the game in a child process that plays, saves and claims, and kills it after it has reported
    /// `reports` lines. The child writes one line per step: "save N", "stage UID N" or "step".
    void PlayAndKill(int reports) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            PlayForever(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        FILE* lines = fdopen(pipeEnds[0], "r");
        char line[128];
        for (int read = 0; read < reports && std::fgets(line, sizeof line, lines); ++read)
            Note(line);
        kill(child, SIGKILL);
        // What the child reported before it died counts as confirmed too.
        while (std::fgets(line, sizeof line, lines))
            Note(line);
        std::fclose(lines);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with status " << WEXITSTATUS(status);
    }

    /// Loads what the killed child left, as the next start would.
    void ExpectConfirmedKept() {
        {
            const Preferences preferences(DataFolder());
            EXPECT_GE(preferences.GetInt(savesKey), confirmed.saves);
        }
        EXPECT_EQ(log.Count("is damaged"), 0);
        if (confirmed.uid == 0)
            return;
        Ledger ledger(DataFolder() + "/sandbox/sandbox-ledger.sqlite");
        const std::optional<Player> player = ledger.FindPlayer(confirmed.uid);
        ASSERT_TRUE(player);
        EXPECT_GE(player->stage, confirmed.stage);
    }

    Confirmed confirmed;

private:
    void Note(const char* line) {
        long long uid = 0;
        int number = 0;
        if (std::sscanf(line, "save %d", &number) == 1)
            confirmed.saves = number;
        else if (std::sscanf(line, "stage %lld %d", &uid, &number) == 2)
            confirmed = {confirmed.saves, number, uid};
    }

    /// The child's part: plays levels on the shared data folder until it is killed. Each save of the
    /// preferences and each stage are reported once they are confirmed.
    [[noreturn]] void PlayForever(int output) {
        FILE* report = fdopen(output, "w");
        std::setvbuf(report, nullptr, _IOLBF, 0);
        Relaunch();
        int saves = Preferences::Get().GetInt(savesKey);
        const auto step = [&](const std::string& command) {
            Run(command);
            Preferences::Get().SetInt(savesKey, ++saves);
            Preferences::Get().Save();
            std::fprintf(report, "save %d\n", saves);
        };
        for (;;) {
            WaitForBoard(60);
            CloseWhatCoversTheBoard();
            for (std::optional<Tile> tile = TileOfAGroup(Tiles()); tile; tile = TileOfAGroup(Tiles())) {
                step("tap " + std::to_string(std::lround(tile->x)) + " " + std::to_string(std::lround(tile->y)));
                step("wait 0.5");
                step("wait 2");
            }
            step("wait 3");
            // The level's red packet is claimed, which refreshes the record; without it, the record is asked for.
            if (CanTap("btn_NormalClame"))
                step("tap btn_NormalClame");
            else
                GetGameDataControl::Instance().UpdatePlayerData();
            step("wait 2");
            const PlayerGameData& record = GameDataManager::Instance().Userdata;
            std::fprintf(report, "stage %d %d\n", record.uid, record.stage_num);
        }
    }
};

} // namespace

TEST_F(KillTest, AKillWhileSavingOrClaimingLosesNothingThatWasConfirmed) {
    const int kills = IsLongRun() ? 200 : 3;
    std::mt19937 random(11);
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        PlayAndKill(std::uniform_int_distribution<int>(1, 150)(random));
        ExpectConfirmedKept();
    }
    EXPECT_GT(confirmed.saves, 0);

    // The game starts on what the kills left and plays on from the confirmed stage.
    Launch();
    ASSERT_EQ(WaitForBoard(60).size(), 64);
    EXPECT_GE(GameDataManager::Instance().Userdata.stage_num, confirmed.stage);
    ClearBoardPastPopUps();
    EXPECT_TRUE(Tiles().empty());
    Run("quit");
}
