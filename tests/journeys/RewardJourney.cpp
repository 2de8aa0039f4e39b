#include "tests/journeys/RewardJourney.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "sandbox/backend/Economy.h"
#include "sandbox/backend/Ledger.h"

#include <numeric>

void RewardJourney::StartAt(int64_t stage, int64_t cash, int64_t gold, std::string settings) {
    skipsTutorial = true;
    // Replies then settle frame by frame, so that each wait below is game time however busy the machine is.
    steppedFrom = 1894708800;
    CreatePrivateFolder(DataFolder());
    CreatePrivateFolder(DataFolder() + "/sandbox");
    {
        // The backend's own ledger, as earlier play would have left it.
        Ledger ledger(DataFolder() + "/sandbox/sandbox-ledger.sqlite");
        Player player;
        player.uid = uid;
        player.stage = stage;
        ledger.SavePlayer(player);
        for (int64_t passed = 1; passed < stage; ++passed)
            ledger.Claim(uid, "verify", std::to_string(passed), "2000-01-01");
        if (hasTakenTheSurprise)
            ledger.Claim(uid, "surprise", std::to_string(stage), "2000-01-01");
        if (cash)
            ledger.Credit(uid, Pot::Cash, cash, "earlier play", 0);
        if (gold)
            ledger.Credit(uid, Pot::Gold, gold, "earlier play", 0);
    }
    Launch("main", std::move(settings), seed);
}

std::vector<SandboxEntry> RewardJourney::EntriesSince(size_t from) {
    std::vector<SandboxEntry> all = Entries();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}

int64_t RewardJourney::Sum(const std::vector<SandboxEntry>& entries, const std::string& pot) {
    return std::accumulate(entries.begin(), entries.end(), int64_t{0}, [&pot](int64_t sum, const SandboxEntry& entry) {
        return entry.pot == pot ? sum + entry.amount : sum;
    });
}

void RewardJourney::TapWhenReady(const std::string& name, int seconds) {
    for (int waited = 0; waited < seconds && !CanTap(name); ++waited)
        Run("wait 1");
    ASSERT_TRUE(CanTap(name)) << name << " never became tappable";
    // A screen opens with a short animation and binds some buttons only when its data has arrived.
    Run("wait 1");
    Run("tap " + name);
}

void RewardJourney::WatchTheAd() {
    Run("wait 0.5");
    ASSERT_TRUE(Find("SandboxRewardedAd")) << "a rewarded ad shows";
    Run("wait 3.5");
    TapWhenReady("btn_SandboxConfirm");
    Run("wait 1.5");
}

void RewardJourney::CloseTheAdEarly() {
    Run("wait 0.5");
    ASSERT_TRUE(Find("SandboxRewardedAd")) << "a rewarded ad shows";
    Run("wait 1");
    Run("tap btn_SandboxClose");
    Run("wait 2");
}

void RewardJourney::WaitUntilPlaying() {
    ASSERT_EQ(WaitForBoard(60).size(), 64);
    // The feature entries are filled by the player record's refresh, which follows the board.
    for (int waited = 0; waited < 20 && TextOf("Txt_DayCount") == "0/10"; ++waited)
        Run("wait 1");
    Run("wait 1");
}

std::string RewardJourney::YuanText(int64_t thousandths) {
    return Format("{0}", ToYuan(thousandths));
}
