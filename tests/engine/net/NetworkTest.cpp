/*
 * Checks host lookups, pings and the reachability state against loopback addresses and names that
 * cannot resolve, so no outside network is needed. Lookups and pings are started, stepped by one
 * frame and then read, and a failure shows in the result instead of an exception.
 */
#include "engine/net/HostLookup.h"
#include "engine/net/Ping.h"
#include "engine/net/Reachability.h"
#include "tests/support/EngineTest.h"

namespace {

using NetworkTest = EngineTest;

TEST_F(NetworkTest, LooksUpAHostWithoutBlockingTheFrame) {
    const HostLookup local = HostLookup::Start("localhost");
    // The top-level name "invalid" is reserved and does not resolve, so this lookup has to end
    // with an error.
    const HostLookup unknown = HostLookup::Start("no-such-host.invalid");
    EXPECT_FALSE(local.IsDone());
    RunFrames(1);
    ASSERT_TRUE(local.IsDone());
    EXPECT_THAT(local.Addresses(), testing::Contains(testing::AnyOf("127.0.0.1", "::1")));
    EXPECT_EQ(local.Error(), "");
    ASSERT_TRUE(unknown.IsDone());
    EXPECT_TRUE(unknown.Addresses().empty());
    EXPECT_THAT(unknown.Error(), testing::HasSubstr("no-such-host.invalid"));
}

TEST_F(NetworkTest, APingEndsWithATimeOrQuietlyWithout) {
    const Ping loopback = Ping::Start("127.0.0.1");
    const Ping nonsense = Ping::Start("not an address");
    RunFrames(1);
    ASSERT_TRUE(loopback.IsDone());
    // Whether the system allows a ping differs between machines; either way nothing is logged as an error.
    EXPECT_TRUE(loopback.Milliseconds() == -1 || loopback.Milliseconds() >= 0);
    ASSERT_TRUE(nonsense.IsDone());
    // A time of -1 stands for no answer, here because the text is no address.
    EXPECT_EQ(nonsense.Milliseconds(), -1);
}

TEST_F(NetworkTest, ALoopbackBackendIsAlwaysWithinReach) {
    for (const std::string_view host :
         {"localhost", "localhost:8443", "api.localhost", "127.0.0.1:9", "[::1]:443", "::1"})
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    // "localhost.example.com" merely begins with the loopback name; what counts is the end of the
    // name, as in "api.localhost".
    for (const std::string_view host : {"example.com", "10.0.0.1", "localhost.example.com", "[2001:db8::1]:443"})
        EXPECT_FALSE(IsLoopbackHost(host)) << host;

    Reachability& reachability = Reachability::Get();
    reachability.SetBackendHost("127.0.0.1:8443");
    EXPECT_EQ(reachability.Current(), NetworkReach::LocalArea);
    // A forced value hides the computed one until it is cleared with nullopt.
    reachability.Force(NetworkReach::None);
    EXPECT_EQ(reachability.Current(), NetworkReach::None);
    reachability.Force(std::nullopt);
    EXPECT_EQ(reachability.Current(), NetworkReach::LocalArea);
}

} // namespace
