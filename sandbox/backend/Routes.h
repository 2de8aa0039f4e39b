#pragma once

#include "sandbox/backend/Session.h"

#include <span>

/// Who may call an endpoint: anyone (the tables are served before login), a player logging in (who is made
/// when new), or a player who has logged in.
enum class Access { Anyone, Joining, Player };

/// One endpoint of the backend. Its handler runs inside the request's transaction and returns the reply body;
/// it throws `Refusal` to answer with an error and change nothing.
struct Route {
    std::string_view method, path;
    Json (*handler)(Session&);
    Access access = Access::Player;
};

/// Every endpoint, for the server to dispatch on.
std::span<const Route> Routes();

// The handlers, grouped by what they serve.

Json ServeTable(Session& session);
Json Login(Session& session);
Json UpdateEcpm(Session& session);
Json PlayerStages(Session& session);
Json UpdateScore(Session& session);
Json ClearReward(Session& session);
Json VerifyStage(Session& session);
Json ReceiveStage(Session& session);

Json DailyRedPacketState(Session& session);
Json DailyRedPacketClaim(Session& session);
Json DailyRedPacketClaimWithoutToken(Session& session);
Json DailyBoxState(Session& session);
Json DailyBoxDraw(Session& session);
Json DailyBoxPage(Session& session);
Json LevelTasks(Session& session);
Json LevelTaskClaim(Session& session);
Json DailyTasks(Session& session);
Json DailyTaskClaim(Session& session);
Json RedBagOffer(Session& session);
Json RedBagClaim(Session& session);
Json SurpriseState(Session& session);
Json SurpriseClaim(Session& session);

Json WithdrawList(Session& session);
Json AutoWithdraw(Session& session);
Json LuckyDraw(Session& session);
Json GoldLadder(Session& session);
Json GoldReturn(Session& session);
Json WithdrawLogs(Session& session);
Json BulletChat(Session& session);
