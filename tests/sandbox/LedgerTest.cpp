/*
 * Checks the ledger against a database file in a temporary folder. A transaction whose body throws
 * must leave neither its credit nor its claim behind, while the credit of a transaction that
 * returned must still be there after the process that made it was killed.
 */
#include "sandbox/backend/Ledger.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

TEST(SandboxLedger, KeepsAllOrNothingOfATransaction) {
    const TemporaryFolder folder;
    Ledger ledger(folder / "ledger.sqlite");
    ledger.Transaction([&] { ledger.Credit(7, Pot::Cash, 300, "stage 1 passed", 0); });
    EXPECT_THROW(ledger.Transaction([&] {
        ledger.Credit(7, Pot::Cash, 500, "half done", 0);
        ledger.Claim(7, "stage_receive", "1", "2030-01-15");
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    EXPECT_EQ(ledger.Balance(7, Pot::Cash), 300);
    EXPECT_FALSE(ledger.HasClaim(7, "stage_receive", "1"));

    ledger.Transaction([&] { ledger.Withdraw({.uid = 7, .withdrawId = 1, .type = "read_packet", .amount = 300}); });
    EXPECT_EQ(ledger.Balance(7, Pot::Cash), 0);
    EXPECT_EQ(ledger.Withdrawals(7).size(), 1u);
}

TEST(SandboxLedger, KeepsAConfirmedCreditWhenTheProcessIsKilled) {
    const TemporaryFolder folder;
    const std::string path = folder / "ledger.sqlite";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened after the fork, so that no SQLite connection is carried from the parent into the
        // child.
        Ledger ledger(path);
        ledger.Transaction([&] { ledger.Credit(7, Pot::Cash, 70, "stage 1 passed", 0); });
        // SIGKILL cannot be caught: no destructor or exit handler runs, so the parent finds just
        // what was on file once Transaction had returned.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Ledger(path).Balance(7, Pot::Cash), 70);
}
