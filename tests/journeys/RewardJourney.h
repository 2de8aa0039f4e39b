#pragma once

#include "tests/journeys/JourneyFixture.h"

#include <cstdint>
#include <string>
#include <vector>

/// A player who has come some way into the game and now takes its rewards by taps, each checked against what
/// the local backend booked in its ledger.
class RewardJourney : public JourneyTest {
protected:
    /// The account SDK's stand-in always signs in as this player.
    static constexpr int64_t uid = 1000001;

    /// Starts the game for a player in `stage`, with the tutorial done and the balances from earlier play
    /// (cash in thousandths of a yuan, gold in ingots) already in the ledger.
    void StartAt(int64_t stage, int64_t cash = 0, int64_t gold = 0, std::string settings = "");

    /// Whether the player took the surprise red packet of the starting stage earlier, so that it does not cover
    /// the board at the start.
    bool hasTakenTheSurprise = false;

    /// The engine's seed for the run, which decides among other things what the lucky wheel draws.
    int seed = 7;

    /// The ledger's entries for the player.
    std::vector<SandboxEntry> Entries() { return Game().Sandbox()->Entries(uid); }

    /// The entries booked after the first `from`.
    std::vector<SandboxEntry> EntriesSince(size_t from);

    /// The sum of the entries of `pot` among `entries`.
    static int64_t Sum(const std::vector<SandboxEntry>& entries, const std::string& pot);

    /// Waits until the object can be tapped, and a second more, and taps it; fails the test when it never can be.
    void TapWhenReady(const std::string& name, int seconds = 20);

    /// Watches the rewarded ad on show to its end and closes it.
    void WatchTheAd();

    /// Closes the rewarded ad on show before its reward is verified.
    void CloseTheAdEarly();

    /// Waits for the board to be dealt and for the player record to have arrived.
    void WaitUntilPlaying();

    /// Yuan as the game writes them, from thousandths: 50 gives "0.05".
    static std::string YuanText(int64_t thousandths);

    /// The settings that make every ad fail to load.
    static constexpr const char* noFill = R"({"sandbox":{"ads":"no_fill"}})";
};
