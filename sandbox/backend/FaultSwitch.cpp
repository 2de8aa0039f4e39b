/*
 * Keeps one configured fault and bends replies to match it. Take decides under the mutex whether a
 * request is hit and numbers the hit; Spoil, which touches no shared state, then applies the fault
 * to a reply, using that number as the seed for garbling. Hold blocks on the condition variable
 * while the fault is Hang, and Set and Release wake it.
 */
#include "sandbox/backend/FaultSwitch.h"

#include "engine/base/Json.h"

#include <optional>

namespace {

// Every leaf of the value becomes one of another kind: numbers and booleans become texts, texts become numbers,
// and an empty array or object becomes a number.
Json Mistyped(const Json& value) {
    if (value.IsArray()) {
        if (value.AsArray().empty())
            return 7;
        Json::Array items;
        for (const Json& item : value.AsArray())
            items.push_back(Mistyped(item));
        return items;
    }
    if (value.IsObject()) {
        if (value.AsObject().empty())
            return 7;
        Json::Object members;
        for (const Json::Member& member : value.AsObject())
            members.push_back({member.key, Mistyped(member.value)});
        return members;
    }
    if (value.IsString())
        return 7;
    // Numbers, booleans and null all end here.
    return "seven";
}

// An empty optional means that the present data is mistyped; a filled one replaces it, even with
// null. The other members stay, and a body that is not JSON comes back as it was.
std::string WithData(const std::string& body, const std::optional<Json>& data) {
    try {
        Json reply = Json::Parse(body);
        const Json* old = reply.Find("data");
        reply.Set("data", data ? *data : Mistyped(old ? *old : Json()));
        return reply.ToString();
    } catch (const JsonError&) {
        return body;
    }
}

// Flips the lowest bit of bytes chosen by a small generator, so that digits stay digits and most signs become
// other signs.
std::string Garbled(std::string body, uint32_t seed) {
    // The same seed and body give the same damage, so a hit can be repeated; unsigned arithmetic
    // wraps by definition.
    uint32_t state = seed * 2654435761u + 1;
    for (char& c : body) {
        state = state * 1664525u + 1013904223u;
        // The top eight bits are below 6 in 6 of 256 cases, so about one byte in 43 changes: '4'
        // becomes '5', and a double quote becomes '#'.
        if (state >> 24 < 6)
            c = static_cast<char>(c ^ 1);
    }
    return body;
}

} // namespace

void FaultSwitch::Set(std::string faultyPath, SandboxFault newFault) {
    {
        const std::lock_guard lock(mutex);
        path = std::move(faultyPath);
        fault = newFault;
        hits = 0;
    }
    // Notified on every change, because a switch to any fault other than Hang also frees the
    // waiting replies.
    healed.notify_all();
}

int FaultSwitch::Hits() const {
    const std::lock_guard lock(mutex);
    return hits;
}

std::pair<SandboxFault, int> FaultSwitch::Take(std::string_view requestPath) {
    const std::lock_guard lock(mutex);
    // An empty path matches every request. A request that is not met leaves the count alone.
    if (fault == SandboxFault::None || (!path.empty() && path != requestPath))
        return {SandboxFault::None, hits};
    return {fault, ++hits};
}

HttpReply FaultSwitch::Spoil(SandboxFault fault, HttpReply reply, int hit) {
    switch (fault) {
    case SandboxFault::None:
    case SandboxFault::Hang:
        break;
    case SandboxFault::ServerError:
        reply = {500, "Internal Server Error"};
        break;
    case SandboxFault::Empty:
        reply.body.clear();
        break;
    case SandboxFault::HalfBody:
        // Rounds down: 11 bytes leave 5, and a single byte leaves none.
        reply.body.resize(reply.body.size() / 2);
        break;
    case SandboxFault::WrongTypes:
        reply.body = WithData(reply.body, std::nullopt);
        break;
    case SandboxFault::NullData:
        reply.body = WithData(reply.body, Json());
        break;
    case SandboxFault::Garbled:
        reply.body = Garbled(std::move(reply.body), static_cast<uint32_t>(hit));
        break;
    }
    return reply;
}

void FaultSwitch::Hold() {
    std::unique_lock lock(mutex);
    // The condition is tested before the first wait and after each wake-up, so stray wake-ups do
    // no harm and a call after the release returns at once.
    healed.wait(lock, [this] { return isReleased || fault != SandboxFault::Hang; });
}

void FaultSwitch::Release() {
    {
        const std::lock_guard lock(mutex);
        // Nothing here sets this back, so a later Hang no longer holds anything.
        isReleased = true;
    }
    healed.notify_all();
}
