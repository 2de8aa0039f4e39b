/*
 * Carries one player's request through its handler: typed reads of the body, the token check, and
 * the ledger entries made in the player's name. The readers go through Field, which refuses a
 * missing key before any type is looked at. Payments, counts and balances share the uid, time and
 * day fixed at construction, so a request that runs across midnight still counts for one day.
 */
#include "sandbox/backend/Session.h"

#include "engine/base/Clock.h"
#include "engine/base/Crypto.h"
#include "sandbox/backend/Refusal.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double tokenLifetimeSeconds = 600;

std::string DayOf(double time) {
    const DateTime date = DateTime::FromUnixTime(time);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

Refusal BadToken(const std::string& why) {
    return Refusal(401, "The request token is refused: " + why);
}

} // namespace

// The state and the body are kept by reference, so both must outlive the session.
Session::Session(BackendState& state, int64_t uid, const Json& body, double now)
    : state(state), uid(uid), body(body), now(now), day(DayOf(now)) {}

const Json& Session::Field(std::string_view key) const {
    const Json* value = body.Find(key);
    if (!value)
        throw Refusal(400, "The field \"" + std::string(key) + "\" is missing");
    return *value;
}

int64_t Session::Int(std::string_view key) const {
    try {
        return Field(key).AsInt64();
    } catch (const JsonError&) {
        throw Refusal(400, "The field \"" + std::string(key) + "\" is not a whole number");
    }
}

bool Session::Bool(std::string_view key) const {
    const Json& value = Field(key);
    if (!value.IsBool())
        throw Refusal(400, "The field \"" + std::string(key) + "\" is not true or false");
    return value.AsBool();
}

std::string Session::Text(std::string_view key) const {
    const Json& value = Field(key);
    if (!value.IsString())
        throw Refusal(400, "The field \"" + std::string(key) + "\" is not a text");
    return value.AsString();
}

// Infinities and NaN are refused too, so callers can compare and calculate with the result.
double Session::Number(std::string_view key) const {
    const Json& value = Field(key);
    if (!value.IsNumber() || !std::isfinite(value.AsDouble()))
        throw Refusal(400, "The field \"" + std::string(key) + "\" is not a number");
    return value.AsDouble();
}

void Session::CheckToken() const {
    const std::string token = Text("st");
    const auto cipher = Base64Decode(token);
    if (!cipher || cipher->empty())
        throw BadToken("it is not Base64");
    const auto plain = AesEcbDecrypt(*cipher, state.tokenKey);
    if (!plain)
        throw BadToken("it does not decrypt under the shared key");
    // Declared outside the try block because the owner and the age are checked after it.
    int64_t tokenUid = 0;
    double time = 0;
    try {
        const Json record = Json::Parse(*plain);
        tokenUid = record["uid"].AsInt64();
        time = static_cast<double>(record["time"].AsInt64());
    } catch (const JsonError&) {
        throw BadToken("it does not hold a uid and a time");
    }
    if (tokenUid != uid)
        throw BadToken("it belongs to another player");
    // The distance counts both ways: with now at 1000, times from 400 to 1600 pass and 399 or 1601
    // is stale.
    if (std::abs(now - time) > tokenLifetimeSeconds)
        throw BadToken("it is stale");
}

void Session::Require(bool condition, const std::string& message) {
    if (!condition)
        throw Refusal(409, message);
}

// A zero amount leaves no entry in the ledger.
void Session::Pay(Pot pot, int64_t amount, std::string_view reason) {
    if (amount != 0)
        state.ledger.Credit(uid, pot, amount, reason, now);
}

// The raised total is the claim's key, so each video gets a key of its own: from 4 watched, the
// claim is "5". VideosToday counts these claims by day, so the increment must come first.
void Session::CountVideo() {
    ++player.adsWatched;
    state.ledger.Claim(uid, "video", std::to_string(player.adsWatched), day);
}

int64_t Session::VideosToday() const {
    return state.ledger.CountClaims(uid, "video", day);
}

Json Success(Json data) {
    return Json::Object{{"status", 200}, {"message", ""}, {"data", std::move(data)}};
}
