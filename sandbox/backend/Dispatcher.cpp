/*
 * Turns a method, path, user id and body into a reply: the route is looked up, the body parsed, a
 * Session built, and the route's handler run, inside a ledger transaction unless the route is open
 * to anyone. Helpers signal a bad request by throwing Refusal, and Dispatch alone turns exceptions
 * into error replies. RunForPlayer shares the transactional part but lets exceptions reach its
 * caller.
 */
#include "sandbox/backend/Dispatcher.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "sandbox/backend/Refusal.h"
#include "sandbox/backend/Routes.h"

#include <algorithm>

namespace {

HttpReply ErrorReply(int status, const std::string& message) {
    return {status, Json(Json::Object{{"status", status}, {"message", message}, {"data", nullptr}}).ToString()};
}

// Method and path must both match exactly, and the first match wins; null when there is none.
const Route* FindRoute(std::string_view method, std::string_view path) {
    for (const Route& route : Routes())
        if (route.method == method && route.path == path)
            return &route;
    return nullptr;
}

// At most 18 digits are let through, and the largest such number fits in 64 bits, so stoll cannot
// overflow. Signs and spaces are refused too.
int64_t ParseUserId(std::string_view text) {
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw Refusal(401, "The userId header is missing or not a number");
    return std::stoll(std::string(text));
}

Json ParseBody(std::string_view method, std::string_view body) {
    if (method == "GET")
        return Json::Object{};
    try {
        Json parsed = Json::Parse(body);
        if (parsed.IsObject())
            return parsed;
    } catch (const JsonError&) {
    }
    // Reached both by text that does not parse, through the empty catch, and by valid JSON of
    // another kind, such as an array.
    throw Refusal(400, "The body is not a JSON object");
}

// Loads the player, or makes a new one when the route lets a player join; then runs the work and keeps the
// player's changes, all in one transaction.
void RunSession(BackendState& state, Session& session, Access access, const std::function<void(Session&)>& work) {
    state.ledger.Transaction([&] {
        if (auto player = state.ledger.FindPlayer(session.uid))
            session.player = *player;
        else if (access == Access::Joining)
            session.player = Player{.uid = session.uid};
        else
            throw Refusal(401, "The player " + std::to_string(session.uid) + " has not logged in");
        // The work edits session.player in place and the save follows it, so a throw skips the
        // save and rolls back whatever the work wrote to the ledger.
        work(session);
        state.ledger.SavePlayer(session.player);
    });
}

} // namespace

HttpReply Dispatch(BackendState& state, const Clock& clock, std::string_view method, std::string_view path,
                   std::string_view userId, std::string_view body) {
    try {
        const Route* route = FindRoute(method, path);
        if (!route)
            throw Refusal(404, "There is no endpoint " + std::string(method) + " " + std::string(path));
        const Json request = ParseBody(method, body);
        // These routes run as uid 0: the userId header is not even parsed, no player is loaded or
        // saved, and no transaction is opened here.
        if (route->access == Access::Anyone) {
            Session session(state, 0, request, clock.Now());
            return {200, route->handler(session).ToString()};
        }
        Session session(state, ParseUserId(userId), request, clock.Now());
        Json reply;
        // RunSession returns only after the commit, so a 200 reply is never built for changes that
        // were not kept.
        RunSession(state, session, route->access, [&](Session& each) { reply = route->handler(each); });
        return {200, reply.ToString()};
    } catch (const Refusal& refusal) {
        Log::Info("The sandbox backend refused {0} {1}: {2}", method, path, refusal.what());
        return ErrorReply(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        Log::Error("The sandbox backend failed on {0} {1}: {2}", method, path, error.what());
        return ErrorReply(500, "The backend failed: " + std::string(error.what()));
    }
}

// Passing Access::Player means that an unknown uid is refused rather than created.
void RunForPlayer(BackendState& state, const Clock& clock, int64_t uid, const std::function<void(Session&)>& work) {
    const Json body = Json::Object{};
    Session session(state, uid, body, clock.Now());
    RunSession(state, session, Access::Player, work);
}
